#pragma once
#include <functional>
#include <string>

#include "core/mgr_level.hpp"
#include "core/scene_hop.hpp"  // the load modes' names
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A control of a test scene jumps to another scene, or runs its event instead. Nothing on release
/// builds.
class QuickTest : public engine::Component {
public:
  std::string NextLevel;
  SceneLoadType loadType = SceneLoadType::LoadingCacheStreamFadeAsync;
  std::function<void()> Event;  ///< QuickTestEvent: set by code, none by default

  static void Describe(engine::Fields<QuickTest>& f) {
    f.Add("NextLevel", &QuickTest::NextLevel).Add("loadType", &QuickTest::loadType);
  }

  void Run();
};

}  // namespace dino
