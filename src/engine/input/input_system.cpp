#include "engine/input/input_system.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/input/gesture_detectors.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/instances.hpp"
#include "engine/platform/platform.hpp"
#include "engine/time/time.hpp"

namespace engine {

InputSystem* InputSystem::Get() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::OnEvent(const SDL_Event& e) {
  const Vec2 screen(static_cast<float>(Platform::screenWidth()), static_cast<float>(Platform::screenHeight()));
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Down
                         : e.type == SDL_FINGERUP ? TouchPhase::Up
                                                  : TouchPhase::Move;
      Inject({phase, {e.tfinger.x * screen.x, e.tfinger.y * screen.y}, static_cast<std::int64_t>(e.tfinger.fingerId)});
      break;
    }
    // SDL also reports touches as mouse events; those are already handled above.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Inject({e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Down : TouchPhase::Up,
              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, kMouseFinger});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
      Inject({TouchPhase::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, kMouseFinger});
      break;
    default:
      break;
  }
}

void InputSystem::BeginFrame() {
  movedThisFrame_ = false;
  bool downThisFrame = false;
  while (!queue_.empty()) {
    TouchSample s = queue_.front();
    queue_.pop_front();
    // Moves that follow one another within a frame count as one.
    if (s.phase == TouchPhase::Move)
      while (!queue_.empty() && queue_.front().phase == TouchPhase::Move && queue_.front().fingerId == s.fingerId) {
        s = queue_.front();
        queue_.pop_front();
      }
    if (s.phase == TouchPhase::Down && !primary_) downThisFrame = true;
    Process(s);
  }
  if (primary_ && !movedThisFrame_ && !downThisFrame) {
    primary_->previous = primary_->position;
    primary_->now = Time::realtime;
    Dispatch(TouchPhase::Move, true);
  }
}

void InputSystem::Process(const TouchSample& s) {
  if (s.phase == TouchPhase::Down) {
    if (primary_) return;  // one primary finger
    TouchState t;
    t.position = t.previous = t.start = s.position;
    t.startTime = t.now = Time::realtime;
    t.fingerId = s.fingerId;
    t.startedOverUI = t.overUI = IsOverUI(s.position);
    primary_ = t;
    if (TouchReceiver* ui = Receiver()) ui->OnTouchSample(TouchPhase::Down, *primary_);
    Dispatch(TouchPhase::Down, false);
    return;
  }
  if (!primary_ || primary_->fingerId != s.fingerId) return;
  primary_->now = Time::realtime;
  // A finger that lifts somewhere else first moves there.
  if (s.position != primary_->position) {
    primary_->previous = primary_->position;
    primary_->position = s.position;
    primary_->overUI = IsOverUI(s.position);
    movedThisFrame_ = true;
    if (TouchReceiver* ui = Receiver()) ui->OnTouchSample(TouchPhase::Move, *primary_);
    Dispatch(TouchPhase::Move, false);
  }
  if (s.phase == TouchPhase::Up) {
    primary_->previous = primary_->position;
    if (TouchReceiver* ui = Receiver()) ui->OnTouchSample(TouchPhase::Up, *primary_);
    Dispatch(TouchPhase::Up, false);
    primary_.reset();
  }
}

void InputSystem::Dispatch(TouchPhase phase, bool still) {
  if (!primary_ || GesturesSwitchedOff()) return;
  const TouchState t = *primary_;
  auto list = detectors_;  // a handler may enable or disable detectors
  for (auto& h : list) {
    GestureDetector* d = h.get();
    if (!d || !d->isActiveAndEnabled()) continue;
    if (d->ignoreOverUI && t.startedOverUI) continue;
    if (still) d->OnFingerStill(t);
    else if (phase == TouchPhase::Down) d->OnFingerDown(t);
    else if (phase == TouchPhase::Move) d->OnFingerMove(t);
    else d->OnFingerUp(t);
  }
}

void InputSystem::OnSceneUnloading(Scene&) {
  // A touch held across a scene load belongs to the old scene's detectors.
  primary_.reset();
  queue_.clear();
}

bool InputSystem::IsOverUI(Vec2 p) const {
  TouchReceiver* ui = Receiver();
  return ui && ui->IsOverUI(p);
}

TouchReceiver* InputSystem::Receiver() const {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<TouchReceiver>() : nullptr;
}

bool InputSystem::GesturesSwitchedOff() const {
  GestureInput* g = Instances<GestureInput>::FirstInLoadedScenes(true);
  return g && !g->isActiveAndEnabled();
}

void InputSystem::Register(GestureDetector* d) {
  Unregister(d);
  detectors_.emplace_back(d);
}

void InputSystem::Unregister(GestureDetector* d) {
  std::erase_if(detectors_, [d](const engine::Handle<GestureDetector>& h) { return !h || h.get() == d; });
}

}  // namespace engine
