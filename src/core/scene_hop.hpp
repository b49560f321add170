#pragma once
#include <string>

#include "core/mgr_level.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

template <> struct engine::EnumNames<dino::SceneLoadType> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Default", "FadeAsync", "StreamAsync", "StreamFadeAsync", "LoadingFadeAsync",
                                          "LoadingStreamFadeAsync", "LoadingCacheStreamFadeAsync",
                                          "LoadingCacheStreamFadeInAsync"};
};

namespace dino {

/// A test scene's driver: after `delay` seconds it loads `target` in `mode` and logs each step of the
/// load as it happens (start, clean-up, every scene that comes up, the veil).
class SceneHop : public engine::Component {
public:
  std::string target;
  float delay = 1;
  SceneLoadType mode = SceneLoadType::LoadingFadeAsync;

  static void Describe(engine::Fields<SceneHop>& f) {
    f.Add("target", &SceneHop::target).Add("delay", &SceneHop::delay).Add("mode", &SceneHop::mode);
  }
  void Start() override;

private:
  engine::Routine Hop();
};

/// Logs the veil and the scene each frame they change; lives in the persistent scene.
class LoadWatcher : public engine::Component {
public:
  void LateUpdate() override;

private:
  std::string scene_;
  float direction_ = 0;
};

}  // namespace dino
