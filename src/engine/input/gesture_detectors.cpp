/*
 * Turns touch callbacks into gesture messages for the game object that carries the detector. A
 * detector is registered with the input system while enabled; its callbacks decide whether a touch
 * counts, and Send packs the touch state into a TouchGesture. The tap and drag recognizers carry
 * state from finger down through move to up, so the order of these calls matters.
 */
#include "engine/input/gesture_detectors.hpp"

#include "engine/content/component_registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/instances.hpp"

namespace engine {

// Known without a search: the input asks about the switch at every touch.
GestureInput::GestureInput() { Instances<GestureInput>::Add(this); }
GestureInput::~GestureInput() { Instances<GestureInput>::Remove(this); }

void GestureDetector::OnEnable() {
  if (InputSystem* in = InputSystem::Get()) in->Register(this);
}

void GestureDetector::OnDisable() {
  if (InputSystem* in = InputSystem::Get()) in->Unregister(this);
}

void GestureDetector::Send(const std::string& message, GesturePhase phase, const TouchState& t, Vec2 delta) {
  // An empty name turns a message off, so a motion detector can report moves without also
  // reporting still fingers.
  if (message.empty()) return;
  TouchGesture g;
  g.phase = phase;
  g.position = t.position;
  g.startPosition = t.start;
  g.delta = delta;
  g.duration = static_cast<float>(t.now - t.startTime);
  g.fingerId = t.fingerId;
  g.startedOverUI = t.startedOverUI;
  g.overUI = t.overUI;
  gameObject().SendMessage(message, std::any(g));
}

void FingerDownDetector::OnFingerDown(const TouchState& t) { Send(message, GesturePhase::Down, t, {}); }

void FingerMotionDetector::OnFingerMove(const TouchState& t) {
  Send(moveMessage, GesturePhase::Move, t, t.position - t.previous);
}

void FingerMotionDetector::OnFingerStill(const TouchState& t) { Send(stillMessage, GesturePhase::Still, t, {}); }

void FingerUpDetector::OnFingerUp(const TouchState& t) {
  Send(message, GesturePhase::Up, t, t.position - t.previous);
}

void TapRecognizer::OnFingerDown(const TouchState&) { candidate_ = true; }

void TapRecognizer::OnFingerMove(const TouchState& t) {
  // Going out of tolerance once rules out the tap for the rest of the touch, even if the finger
  // comes back.
  if ((t.position - t.start).Length() >= moveTolerance) candidate_ = false;
}

void TapRecognizer::OnFingerUp(const TouchState& t) {
  // Applies the distance test to the release position too, which may differ from that of the last
  // move.
  OnFingerMove(t);
  bool tap = candidate_ && t.now - t.startTime <= maxDuration;
  candidate_ = false;
  if (tap) Send(message, GesturePhase::Tap, t, {});
}

void DragRecognizer::OnFingerDown(const TouchState& t) {
  armed_ = true;
  dragging_ = false;
  last_ = t.position;
}

void DragRecognizer::OnFingerMove(const TouchState& t) {
  if (!armed_) return;  // enabled in the middle of a touch: wait for the next one
  if (!dragging_) {
    if ((t.position - t.start).Length() < threshold) return;
    dragging_ = true;
    last_ = t.position;
    // The first delta covers the whole way from the touch's start, so the deltas of a drag add up
    // to its full travel. With a threshold of 10, a finger going from 0 to 12, 15 and released at
    // 16 sends 12, 3 and 1.
    Send(message, GesturePhase::DragStart, t, t.position - t.start);
    return;
  }
  Vec2 d = t.position - last_;
  last_ = t.position;
  Send(message, GesturePhase::DragMove, t, d);
}

// A release before the threshold was reached sends nothing but still disarms, so later moves are
// ignored until the next finger down.
void DragRecognizer::OnFingerUp(const TouchState& t) {
  if (dragging_) {
    Vec2 d = t.position - last_;
    dragging_ = false;
    Send(message, GesturePhase::DragEnd, t, d);
  }
  armed_ = false;
}

void RegisterInputComponentTypes(ComponentRegistry& r) {
  r.Register<DragRecognizer>("DragRecognizer");
  r.Register<FingerDownDetector>("FingerDownDetector");
  r.Register<FingerMotionDetector>("FingerMotionDetector");
  r.Register<FingerUpDetector>("FingerUpDetector");
  r.Register<GestureInput>("GestureInput");
  r.Register<TapRecognizer>("TapRecognizer");
}

}  // namespace engine
