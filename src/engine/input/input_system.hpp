#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "engine/input/touch.hpp"
#include "engine/object/handle.hpp"
#include "engine/scene/engine.hpp"

namespace engine {

class GestureDetector;

/// Turns SDL touch and left-mouse events into samples of one primary finger and hands them, at the
/// input point of the frame (BeginFrame), first to the UI and then to every enabled gesture detector.
/// Fingers that go down while the primary one is held are ignored.
class InputSystem final : public EngineSystem {
public:
  static InputSystem* Get();

  void OnEvent(const SDL_Event& e) override;
  void BeginFrame() override;
  void OnSceneUnloading(Scene&) override;

  /// Queues a touch as if SDL had reported it; it is handled at the next frame's input point. Tests and
  /// the built-in player touch the screen through this.
  void Inject(TouchSample sample) { queue_.push_back(sample); }
  void InjectDown(Vec2 p, std::int64_t finger = 0) { Inject({TouchPhase::Down, p, finger}); }
  void InjectMove(Vec2 p, std::int64_t finger = 0) { Inject({TouchPhase::Move, p, finger}); }
  void InjectUp(Vec2 p, std::int64_t finger = 0) { Inject({TouchPhase::Up, p, finger}); }

  /// Whether the point lies over an interactive UI widget (false without a UI).
  bool IsOverUI(Vec2 screenPoint) const;
  /// The primary finger while it is down.
  const std::optional<TouchState>& primary() const { return primary_; }

  void Register(GestureDetector* detector);
  void Unregister(GestureDetector* detector);

private:
  void Process(const TouchSample& sample);
  void Dispatch(TouchPhase phase, bool still);
  TouchReceiver* Receiver() const;
  bool GesturesSwitchedOff() const;

  std::deque<TouchSample> queue_;
  std::optional<TouchState> primary_;
  bool movedThisFrame_ = false;
  std::vector<Handle<GestureDetector>> detectors_;
};

}  // namespace engine
