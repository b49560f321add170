#pragma once
#include "engine/object/component.hpp"

namespace dino {

class BossController;

/// The anaesthetic's slow-down on a boss: 0.6 of its walking and running speeds for five seconds,
/// restored afterwards to what they were before the first dose.
class SlowDownBuff : public engine::Component {
public:
  float duration = 5;
  float elapsed = 0;
  float savedMoveSpeed = 0;
  float savedRushSpeed = 0;
  engine::Handle<BossController> boss;

  /// The dose of a shot that struck `struck` (the boss's object or one of its parts): a buff on the
  /// boss's object, or a restart of the one there. nullptr (and a log line) when no boss is there.
  static SlowDownBuff* Apply(engine::GameObject* struck);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  /// Five seconds from now; the speeds saved at the first dose stay.
  void Restart() { elapsed = 0; }

private:
  void Restore();
  bool active_ = false;
};

}  // namespace dino
