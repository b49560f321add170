#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace dino {

class DinosaurSelect;

/// One dinosaur's button on the book's strip. A locked one greys its picture; either can be chosen.
class DinosaurBtn : public engine::Component {
public:
  int index = 0;
  std::string chineseName, englishName;
  /// The level that meets this dinosaur: until that level is in the game its figure stays a sketch.
  std::string levelName;
  engine::Handle<DinosaurSelect> ds;
  engine::Handle<engine::GameObject> lightBackground, lightFrame, lockFrame;
  engine::Handle<engine::UISprite> icon;
  engine::Color color{0.62f, 0.62f, 0.62f, 1};  ///< the grey a locked picture is tinted with

  static void Describe(engine::Fields<DinosaurBtn>& f) {
    f.Add("index", &DinosaurBtn::index).Add("chineseName", &DinosaurBtn::chineseName);
    f.Add("englishName", &DinosaurBtn::englishName).Add("levelName", &DinosaurBtn::levelName);
    f.Add("ds", &DinosaurBtn::ds).Add("lightBackground", &DinosaurBtn::lightBackground);
    f.Add("lightFrame", &DinosaurBtn::lightFrame).Add("lockFrame", &DinosaurBtn::lockFrame);
    f.Add("icon", &DinosaurBtn::icon).Add("color", &DinosaurBtn::color);
  }

  void Start() override;
  /// The level that meets this dinosaur is in the game (or none is named).
  bool LevelBuilt() const;
  void SetUnlocked(bool unlocked);
  void OnClick();

  bool isUnlocked = false;

private:
  engine::Color iconColor_{1, 1, 1, 1};
  bool iconColorKept_ = false;
};

}  // namespace dino
