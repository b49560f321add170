#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// The maker's sound-logo splash of the first scene: the jingle plays, the logo slides away and the
/// game's logo screen follows.
class SplashScreen : public engine::Component {
public:
  engine::Handle<engine::GameObject> logo;  ///< a UI widget

  static void Describe(engine::Fields<SplashScreen>& f) { f.Add("logo", &SplashScreen::logo); }

  static constexpr const char* kNextScene = "logo";

  void Start() override;

private:
  engine::Routine SplashRoutine();
};

}  // namespace dino
