#pragma once
#include <cstdint>

#include "engine/object/math.hpp"

namespace engine {

/// Screen points are window pixels: origin at the top left, y pointing down.
enum class TouchPhase { Down, Move, Up };

/// One raw touch of a finger or the left mouse button, as the input system queues it.
struct TouchSample {
  TouchPhase phase = TouchPhase::Down;
  Vec2 position;              ///< screen pixels
  std::int64_t fingerId = 0;  ///< SDL's finger id; kMouseFinger for the mouse
};

inline constexpr std::int64_t kMouseFinger = -1;

/// What a gesture message carries as its argument (std::any holding a TouchGesture).
enum class GesturePhase { Down, Move, Still, Up, Tap, DragStart, DragMove, DragEnd };

struct TouchGesture {
  GesturePhase phase = GesturePhase::Down;
  Vec2 position;       ///< screen pixels, now
  Vec2 startPosition;  ///< where the finger went down
  Vec2 delta;          ///< screen pixels since this detector's previous message of the touch
  float duration = 0;  ///< real seconds since the finger went down
  std::int64_t fingerId = 0;
  bool startedOverUI = false;  ///< the touch began over an interactive UI widget
  bool overUI = false;         ///< the current point lies over one
  Vec2 totalMove() const { return position - startPosition; }
};

/// The primary finger as the gesture detectors see it at one sample.
struct TouchState {
  Vec2 position;
  Vec2 previous;  ///< position at the previous sample of this touch
  Vec2 start;
  double startTime = 0;  ///< Time::realtime at the down
  double now = 0;
  std::int64_t fingerId = 0;
  bool startedOverUI = false;
  bool overUI = false;
};

/// An engine system that wants the raw primary-finger samples before the gesture detectors see them
/// (the UI, for its buttons and scroll views), and that answers the over-UI test.
class TouchReceiver {
public:
  virtual ~TouchReceiver() = default;
  virtual void OnTouchSample(TouchPhase phase, const TouchState& touch) = 0;
  virtual bool IsOverUI(Vec2 screenPoint) = 0;
};

}  // namespace engine
