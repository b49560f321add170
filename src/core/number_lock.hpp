#pragma once
#include <functional>

namespace dino {

/// The grown-ups' gate as the core services open it: the view of the "Lock/NumLockView" template
/// (a menu screen) implements it.
class NumberLock {
public:
  virtual ~NumberLock() = default;
  /// onPass runs on the right answer, onCancel when the gate is closed; either may be empty.
  virtual void SetCallbacks(std::function<void()> onPass, std::function<void()> onCancel) = 0;
};

}  // namespace dino
