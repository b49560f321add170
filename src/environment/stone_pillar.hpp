#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"

namespace dino {

/// A stone pillar of the sea floor that a level script topples: it slides a little, swings over ever
/// faster and bursts into its pieces where it meets the submarine (which it shoves down and tilts)
/// or an obstacle.
class StonePillar : public engine::Component {
public:
  float speed = 0.5f;
  engine::Handle<engine::ParticleSystem> bubble;
  static constexpr float kFadeTime = 5;
  static constexpr float kPieceLife = 6;

  static void Describe(engine::Fields<StonePillar>& f) {
    f.Add("speed", &StonePillar::speed).Add("bubble", &StonePillar::bubble);
  }

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  /// Starts the fall.
  void Topple();
  bool toppling() const { return toppling_; }
  bool broken() const { return broken_; }
  float elapsed() const { return elapsed_; }

private:
  std::vector<engine::Handle<engine::Rigidbody2D>> pieces_;
  float elapsed_ = 0;
  bool toppling_ = false;
  bool broken_ = false;
};

}  // namespace dino
