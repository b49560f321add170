#pragma once
#include <cstdint>
#include <memory>

#include "core/buff_kind.hpp"
#include "core/level_hub.hpp"
#include "engine/object/handle.hpp"

namespace dino {

class PlayerController;

/// One power-up held by the player's vehicle. The vehicle owns it from AddBuff to RemoveBuff; the game
/// controller only keeps its kind, which comes back through OnRemove.
class VehicleBuff {
public:
  VehicleBuff(BuffKind kind, float duration, PlayerController* player);
  virtual ~VehicleBuff() = default;

  BuffKind kind;
  float duration;
  engine::Handle<PlayerController> player;
  float elapsed = 0;

  virtual void OnApply() {}
  /// Gives the kind back to the game controller's pool.
  virtual void OnRemove();
  /// Ages the power-up; at its duration it asks the player to drop it.
  void Tick(float dt);
  /// Tick's two halves: the ageing (true once the duration is reached) and the request to drop it.
  bool Advance(float dt);
  void Expire();

  /// The power-up of that kind, lasting duration seconds.
  static std::unique_ptr<VehicleBuff> Make(BuffKind kind, float duration, PlayerController* player);

protected:
  /// The running level's hub; nullptr outside a level.
  static LevelHub* Hub() { return LevelHub::Current(); }
};

class HugeBuff final : public VehicleBuff {
public:
  HugeBuff(float duration, PlayerController* player) : VehicleBuff(BuffKind::huge, duration, player) {}
  void OnApply() override;
  void OnRemove() override;
};

class DivisionBuff final : public VehicleBuff {
public:
  DivisionBuff(float duration, PlayerController* player) : VehicleBuff(BuffKind::division, duration, player) {}
  void OnApply() override;
  void OnRemove() override;
};

class GuidanceBuff final : public VehicleBuff {
public:
  GuidanceBuff(float duration, PlayerController* player) : VehicleBuff(BuffKind::guidance, duration, player) {}
  void OnApply() override;
  void OnRemove() override;
};

class AnaesthesiaBuff final : public VehicleBuff {
public:
  AnaesthesiaBuff(float duration, PlayerController* player) : VehicleBuff(BuffKind::anaesthesia, duration, player) {}
  void OnApply() override;
  void OnRemove() override;
};

}  // namespace dino
