/*
 * Drives scenes the way a finger would: a path is resolved to an object, the object to a screen
 * point, and the point is injected as touch input. Each injected event is followed by one frame,
 * so the game takes it in before the next one comes. An object that is not found travels on as
 * null and becomes a default point, so the test records a failure and keeps running.
 */
#include "support/menu_fixture.hpp"

#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/ui_root.hpp"

namespace testing_support {

void MenuTest::Open(const std::string& scene) {
  eng().scenes().LoadScene(scene);
  Frames(2);  // switched in at the end of the first, started in the second
}

bool MenuTest::RunUntilScene(const std::string& scene, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (Active() == scene) return true;
    Frames(1);
  }
  // The last allowed step may have made the switch, so the name is checked once more.
  return Active() == scene;
}

engine::GameObject* MenuTest::At(const std::string& path) {
  auto slash = path.find('/');
  std::string top = path.substr(0, slash);
  for (engine::GameObject* root : engine::AllRootObjects()) {
    if (root->name() != top) continue;
    if (slash == std::string::npos) return root;
    // Roots may share a name: when one lacks the rest of the path, the search goes on to the next.
    if (engine::GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  ADD_FAILURE() << "no object " << path;
  return nullptr;
}

engine::Vec2 MenuTest::ScreenOfUI(engine::GameObject* o) {
  engine::UIRoot* root = o ? o->GetComponentInParent<engine::UIRoot>() : nullptr;
  if (!root) return {};
  // UIToScreen gets a point relative to the root: an object at (130, 40) under a root at (100, 50)
  // becomes (30, -10).
  engine::Vec3 p = o->transform().position() - root->transform().position();
  return root->UIToScreen({p.x, p.y});
}

engine::Vec2 MenuTest::ScreenOfWorld(engine::GameObject* o) {
  engine::Camera* cam = engine::Camera::Main();
  if (!o || !cam) return {};
  engine::Vec3 s = cam->WorldToScreenPoint(o->transform().position());
  return {s.x, s.y};
}

void MenuTest::Tap(engine::Vec2 screen) {
  auto* input = engine::InputSystem::Get();
  input->InjectDown(screen);
  Frames(1);
  input->InjectUp(screen);
  Frames(1);
}

void MenuTest::Drag(engine::Vec2 from, float dx, int frames) {
  auto* input = engine::InputSystem::Get();
  input->InjectDown(from);
  Frames(1);
  engine::Vec2 p = from;
  for (int i = 0; i < frames; ++i) {
    p.x += dx;
    input->InjectMove(p);
    Frames(1);
  }
  input->InjectUp(p);
  Frames(1);
}

std::string MenuTest::Stored(const std::string& key) { return engine::SettingsStore::Global().GetString(key, ""); }

}  // namespace testing_support
