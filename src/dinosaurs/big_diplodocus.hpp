#pragma once
#include <string>
#include <vector>

#include "dinosaurs/supporter_controller.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

/// The supporter of the fourth level. Its deed is the rescue: it walks to the car, takes it in its
/// mouth, carries it a stretch to the right and sets it down behind a barrier.
class BigDiplodocus : public SupporterController {
public:
  std::string idle, walk, drag, tired, happy, hurt, run;
  int moveDistance = 5;  ///< units it walks to the car, and carries it back
  engine::Handle<engine::GameObject> mouth;
  engine::Handle<engine::GameObject> draggedBody;  ///< what it holds in its mouth
  float dragTimer = 0;  ///< seconds into the carry; the car is set down at 1.5
  static constexpr float kReleaseAt = 1.5f;
  static constexpr float kCarryTime = 1.5f;
  static constexpr float kLift = 1.2f;  ///< world units the head raises what it carries

  static void Describe(engine::Fields<BigDiplodocus>& f);

  void OnInit() override;
  /// Waits for its yell, not for the delay given; faces right.
  void EnterPursuit(engine::Vec3 target, float delay) override;
  void StopRunning() override;
  void Hop(float duration) override;
  void KnockBack(float distance) override;
  void Act() override;
  void OnEndBattle() override;

  /// Shows itself and walks moveDistance to the left in 2 s, then grips the target in its mouth.
  void WalkToVehicle(engine::GameObject* target);
  /// Takes what it gripped into its mouth (keeping its place in the world, held still) and carries
  /// it moveDistance to the right in 1.5 s; sets it down once, switches the wall on, and at the end
  /// hands control back with Exploration, tired.
  void CarryVehicle(engine::GameObject* wall);
  bool carrying() const { return carrying_; }

private:
  void Release();

  bool carrying_ = false;
  bool released_ = false;
  engine::Handle<engine::GameObject> wall_;
  engine::Handle<engine::GameObject> formerParent_;
  engine::RigidbodyConstraints2D formerConstraints_ = engine::kConstraintsNone;
  struct HeldPart {
    engine::Handle<engine::Rigidbody2D> body;
    engine::RigidbodyConstraints2D constraints;
  };
  std::vector<HeldPart> heldParts_;
  engine::Vec3 mouthRest_{};
};

}  // namespace dino
