#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/ui_button.hpp"

namespace dino {

/// The game's logo screen: the logo appears, and after six seconds (or a press of the button, which
/// is live from the second second) the title screen follows.
class StartTitle : public engine::Component {
public:
  std::string animName = "1";
  engine::Handle<engine::SkeletonAnimation> small, big;  ///< the logo for narrow and for wide screens
  engine::Handle<engine::UIButton> button;

  static void Describe(engine::Fields<StartTitle>& f) {
    f.Add("animName", &StartTitle::animName).Add("small", &StartTitle::small).Add("big", &StartTitle::big);
    f.Add("button", &StartTitle::button);
  }

  static constexpr const char* kNextScene = "title";

  void Start() override;

private:
  engine::Routine LogoRoutine();
  static void LoadTitle(float delay);
};

}  // namespace dino
