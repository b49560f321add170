#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "level/menu_views.hpp"
#include "menus/book_dino.hpp"
#include "menus/dinosaur_btn.hpp"

namespace dino {

/// The dinosaur book: a strip of dinosaur buttons and a stage where the chosen one stands as a live
/// figure (met in a level) or as a grey sketch. It opens on the last choice and strip position.
class DinosaurSelect : public engine::Component, public DinosaurBookView {
public:
  std::string open = "open", close = "close";
  engine::Handle<engine::GameObject> dinosaur, dinosaurSketch;
  std::vector<engine::Handle<engine::GameObject>> anims, sketchs;  ///< anims may hold none for a species not made yet
  engine::Handle<engine::SkeletonAnimation> bigBeam;
  std::vector<engine::Handle<engine::SkeletonAnimation>> smallBeams;
  std::vector<engine::Handle<engine::GameObject>> smallLight;
  std::vector<engine::Handle<DinosaurBtn>> dinosaurBtns;
  engine::Handle<engine::GameObject> signs;
  engine::Handle<engine::UILabel> nameText;
  engine::Handle<engine::UIScrollView> content;
  std::vector<engine::Handle<BookDino>> books;

  static void Describe(engine::Fields<DinosaurSelect>& f);

  /// The strip's far-left place, where it starts before gliding to the stored one.
  static constexpr float kStripStart = -2878;
  /// Strip units per second of that glide.
  static constexpr float kStripSpeed = 1000;
  /// The sign's local y: up out of view on any screen shape up to square, and down where the name is read.
  static constexpr float kSignTop = 600, kSignDown = 200;
  static constexpr const char* kMenuMusic[] = {"bgm_menu1", "bgm_menu2", "bgm_menu3",
                                               "bgm_menu4", "bgm_menu5", "bgm_menu6"};

  void Awake() override;
  void Start() override;

  int count() const { return static_cast<int>(anims.size()); }
  int DinosaurCount() const override { return count(); }
  int LiveCount() const override;
  void SelectDinosaur(int n);
  void SaveBookPosition();
  bool Unlocked(int i) const { return i >= 0 && i < static_cast<int>(unlocked.size()) && unlocked[static_cast<std::size_t>(i)]; }
  float StripX() const;
  /// A stored strip place the glide can start from: never left of the far-left place.
  static float UsableStripX(float stored);

  int currentIndex = -1;
  std::vector<bool> unlocked;
  engine::Tween scaleTween, signTween, stripTween;
  engine::Handle<engine::GameObject> shownHolder;

private:
  void OnTap(const std::any& arg);
  void CloseBeams();
  void OpenBeams();
  void ShowName(int n);
};

}  // namespace dino
