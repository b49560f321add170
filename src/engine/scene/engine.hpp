#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.hpp"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Scene;

/// An engine module that takes part in the frame (physics, tweens, input, rendering, audio, net).
/// Each hook runs at its fixed point of the frame; see Engine::Step.
class EngineSystem {
public:
  virtual ~EngineSystem() = default;
  virtual void OnEvent(const SDL_Event&) {}
  virtual void BeginFrame() {}               ///< after events, before the fixed steps
  virtual void PhysicsStep(float) {}         ///< after FixedUpdate: step the world, dispatch contacts
  virtual void AfterFixedStep(float) {}      ///< after the fixed step's routines
  virtual void AfterRoutines(float) {}       ///< tweens on the frame clock
  virtual void AfterLateUpdate(float) {}     ///< late tweens, camera
  virtual void Render() {}
  virtual void EndFrame() {}                 ///< after end-of-frame routines, before deferred destroys
  virtual void OnSceneUnloading(Scene&) {}
  virtual void OnSceneLoaded(Scene&) {}
};

struct EngineConfig {
  bool headless = true;
  int width = 1280;
  int height = 720;
  std::uint32_t seed = 1;
  std::filesystem::path dataDir;   ///< empty: SDL's per-user folder (a temp folder headless tests pass)
  std::filesystem::path assetDir;  ///< empty: the built-in assets folder
  std::string title = "Dino Chase";
  int maxCatchUpSteps = 5;         ///< fixed steps after a hitch, at most
  bool installSystems = true;      ///< false: the bare loop, no modules (benchmarks of the loop itself)
};

/// Owns the scenes and the frame loop. One exists at a time; tests make their own.
class Engine {
public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  SceneManager& scenes() { return scenes_; }
  const EngineConfig& config() const { return config_; }
  bool headless() const { return config_.headless; }
  SDL_Window* window() const { return window_; }

  template <class T> T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T> T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  /// One frame: events → fixed steps (FixedUpdate, physics, fixed routines) → Update → routines →
  /// tweens → LateUpdate → render → end-of-frame routines → deferred destroys and scene switch.
  /// Headless the frame is exactly 1/60 s; in a window it is the real time since the last frame.
  void Step();
  void StepFrames(int frames);
  /// Steps until Platform::Quit or maxFrames (0: no limit).
  void Run(std::uint64_t maxFrames);
  /// Loads a scene at once (between frames), as the first scene of a run.
  bool LoadFirstScene(const std::string& name);

  static constexpr double kHeadlessFrame = 1.0 / 60.0;

private:
  void PollEvents();
  void FixedSteps(float dt);

  EngineConfig config_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  SDL_Window* window_ = nullptr;
  bool sdlStarted_ = false;
  double accumulator_ = 0;
  std::uint64_t lastCounter_ = 0;
  int unloadingHook_ = 0;
  int loadedHook_ = 0;
};

}  // namespace engine
