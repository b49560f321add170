#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/input/touch.hpp"
#include "engine/object/component.hpp"

namespace engine {

/// The main switch of the gesture input: while a scene holds one and it is disabled (or its object
/// inactive), no detector sends anything. A scene without one has its gestures on.
class GestureInput final : public Component {
public:
  GestureInput();
  ~GestureInput() override;
};

/// Base of the detectors: each sends its gesture, by message name, to the components of its own object
/// (GameObject::SendMessage with a TouchGesture). An empty name sends nothing; names may change at any
/// time. With ignoreOverUI, a touch that starts over an interactive UI widget is ignored to its end.
class GestureDetector : public Component {
public:
  bool ignoreOverUI = false;

  void OnEnable() override;
  void OnDisable() override;

  virtual void OnFingerDown(const TouchState&) {}
  virtual void OnFingerMove(const TouchState&) {}
  virtual void OnFingerStill(const TouchState&) {}
  virtual void OnFingerUp(const TouchState&) {}

protected:
  template <class T> static void DescribeBase(Fields<T>& f) { f.Add("ignoreOverUI", &T::ignoreOverUI); }
  void Send(const std::string& message, GesturePhase phase, const TouchState& t, Vec2 delta);
};

class FingerDownDetector final : public GestureDetector {
public:
  std::string message;
  static void Describe(Fields<FingerDownDetector>& f) {
    DescribeBase(f);
    f.Add("message", &FingerDownDetector::message);
  }
  void OnFingerDown(const TouchState& t) override;
};

/// Sends moveMessage on each frame the finger moved and stillMessage on each frame it was held still.
class FingerMotionDetector final : public GestureDetector {
public:
  std::string moveMessage;
  std::string stillMessage;
  static void Describe(Fields<FingerMotionDetector>& f) {
    DescribeBase(f);
    f.Add("moveMessage", &FingerMotionDetector::moveMessage).Add("stillMessage", &FingerMotionDetector::stillMessage);
  }
  void OnFingerMove(const TouchState& t) override;
  void OnFingerStill(const TouchState& t) override;
};

class FingerUpDetector final : public GestureDetector {
public:
  std::string message;
  static void Describe(Fields<FingerUpDetector>& f) {
    DescribeBase(f);
    f.Add("message", &FingerUpDetector::message);
  }
  void OnFingerUp(const TouchState& t) override;
};

/// A tap: the finger lifts within maxDuration seconds (real time) of going down, having stayed less
/// than moveTolerance pixels from where it went down. With the defaults a touch is either a tap or a
/// drag, never both.
class TapRecognizer final : public GestureDetector {
public:
  std::string message;
  float maxDuration = 0.5f;
  float moveTolerance = 10.0f;
  static void Describe(Fields<TapRecognizer>& f) {
    DescribeBase(f);
    f.Add("message", &TapRecognizer::message).Add("maxDuration", &TapRecognizer::maxDuration);
    f.Add("moveTolerance", &TapRecognizer::moveTolerance);
  }
  void OnFingerDown(const TouchState& t) override;
  void OnFingerMove(const TouchState& t) override;
  void OnFingerUp(const TouchState& t) override;

private:
  bool candidate_ = false;
};

/// A drag starts once the finger is threshold pixels from where it went down (DragStart, its delta the
/// whole movement so far), then sends DragMove with the movement since the previous message on each
/// move, and DragEnd when the finger lifts. All three go under the one message name.
class DragRecognizer final : public GestureDetector {
public:
  std::string message;
  float threshold = 10.0f;
  static void Describe(Fields<DragRecognizer>& f) {
    DescribeBase(f);
    f.Add("message", &DragRecognizer::message).Add("threshold", &DragRecognizer::threshold);
  }
  void OnFingerDown(const TouchState& t) override;
  void OnFingerMove(const TouchState& t) override;
  void OnFingerUp(const TouchState& t) override;
  bool dragging() const { return dragging_; }

private:
  bool dragging_ = false;
  bool armed_ = false;
  Vec2 last_;
};

class ComponentRegistry;
void RegisterInputComponentTypes(ComponentRegistry& r);

}  // namespace engine
