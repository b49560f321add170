/*
 * Runs the splash as one coroutine started at Start: sounds in sequence, the logo's slide, then
 * the scene load, with nothing here to skip it.
 */
#include "menus/splash_screen.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void SplashScreen::Start() { StartRoutine(SplashRoutine()); }

engine::Routine SplashScreen::SplashRoutine() {
  // The maker's jingle: its parts and the pause after each.
  static constexpr struct {
    const char* clip;
    double pause;
  } kJingle[] = {{"brimvale_idea", 0.7}, {"brimvale_aha", 0.6}, {"brimvale_water", 0.5},
                 {"brimvale_new_brand", 1.5}, {"brimvale_end", 0.3}};
  // The pauses add up to 3.6 s and pass even without audio, so the timing stays the same.
  for (const auto& part : kJingle) {
    if (MgrAudio* audio = App::GetAudio()) audio->Play(part.clip);
    co_await engine::Seconds{part.pause};
  }
  if (engine::GameObject* l = logo.get()) {
    engine::Vec3 p = l->transform().localPosition();
    engine::tweens::MoveLocalY(l, p.y - 15, 0.5f);
  }
  // Matches the slide's length, so the load is requested once the logo has moved.
  co_await engine::Seconds{0.5};
  if (MgrLevel* level = App::GetLevelManager()) level->LoadScene(kNextScene, 0.1f, SceneLoadType::StreamAsync, true, true);
}

}  // namespace dino
