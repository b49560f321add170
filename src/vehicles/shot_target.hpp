#pragma once

namespace dino {

/// What a player's shot does to what it strikes beyond reporting the hit: the boss answers it. The
/// shot looks for it on the struck object and its parents, so a boss's part counts as the boss.
class ShotTarget {
public:
  virtual ~ShotTarget() = default;
  /// A shot of the anaesthesia power-up struck this target.
  virtual void OnAnaesthetised() = 0;
};

}  // namespace dino
