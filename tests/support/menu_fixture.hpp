#pragma once
#include <string>

#include "engine/object/game_object.hpp"
#include "support/engine_fixture.hpp"

namespace testing_support {

/// Plays the menu scenes headless and touches them only through the touch input, at the screen
/// points where their buttons and icons are drawn.
class MenuTest : public EngineTest {
protected:
  /// Loads a scene between frames and runs its first frame.
  void Open(const std::string& scene);
  /// Steps frames until the active scene is `scene`; false after maxFrames.
  bool RunUntilScene(const std::string& scene, int maxFrames = 1200);
  std::string Active() { return eng().scenes().active().name(); }

  /// The object at a path of names from a root object of the active scene ("UI/Play/Pic").
  static engine::GameObject* At(const std::string& path);
  /// Where a UI object (under the scene's UI root) or a world object (through the main camera) is on
  /// the screen, in pixels.
  static engine::Vec2 ScreenOfUI(engine::GameObject* o);
  static engine::Vec2 ScreenOfWorld(engine::GameObject* o);

  void Tap(engine::Vec2 screen);
  void TapUI(const std::string& path) { Tap(ScreenOfUI(At(path))); }
  /// A sideways drag of `frames` moves of dx pixels each.
  void Drag(engine::Vec2 from, float dx, int frames);

  std::string Stored(const std::string& key);
};

}  // namespace testing_support
