#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// The book's lock button on another screen: it opens once and leads to `_NextLevel`.
class GoDinosaur : public engine::Component {
public:
  engine::Handle<engine::GameObject> _LockSprite, _UnlockSprite;
  std::string _NextLevel = "dinosaur_book";

  static void Describe(engine::Fields<GoDinosaur>& f) {
    f.Add("_LockSprite", &GoDinosaur::_LockSprite).Add("_UnlockSprite", &GoDinosaur::_UnlockSprite);
    f.Add("_NextLevel", &GoDinosaur::_NextLevel);
  }

  void Start() override;
  void OnClicked();
  bool closed() const { return closed_; }
  bool busy() const { return busy_; }

  /// Where the book buttons sit on screens wider than 2:1.
  static constexpr float kWideX = -125;

private:
  void OnPressed(bool down);
  engine::GameObject* Visible() const { return closed_ ? _LockSprite.get() : _UnlockSprite.get(); }

  bool closed_ = true;
  bool busy_ = false;
};

/// A plain button that leads to `_NextLevel`, once.
class GoDinosaur1 : public engine::Component {
public:
  std::string _NextLevel = "dinosaur_book";

  static void Describe(engine::Fields<GoDinosaur1>& f) { f.Add("_NextLevel", &GoDinosaur1::_NextLevel); }

  void Start() override;
  void OnClicked();

private:
  bool used_ = false;
};

/// Leaves for the book (or the scene named): remembers the map camera's x and loads after 0.3 s.
void GoToBook(const std::string& scene);

}  // namespace dino
