#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {
class ClipAnimator;
}

namespace dino {

/// A sea stone that rises into place ("StoneShow") and shatters into its pieces ("StoneBreak") when
/// it strikes the submarine, an obstacle or a creature, or when a shot or a bubble strikes it.
/// Stones that touch each other only crack.
class Stone : public engine::Component {
public:
  float lifeTime = 5;
  std::vector<engine::Handle<engine::Collider2D>> childColliders;  ///< the pieces
  std::vector<std::string> hitClips{"submarine_hit_stone01", "submarine_hit_stone02", "submarine_hit_stone03"};
  std::vector<std::string> crackClips{"dt_08_02_crack01", "dt_08_02_crack02", "dt_08_02_crack03"};
  static constexpr const char* kShow = "StoneShow";
  static constexpr const char* kBreak = "StoneBreak";

  static void Describe(engine::Fields<Stone>& f) {
    f.Add("lifeTime", &Stone::lifeTime).Add("childColliders", &Stone::childColliders);
  }

  void Awake() override;
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  /// Shatters now, once.
  void Break();
  bool broken() const { return broken_; }

private:
  engine::Routine ShowRoutine();

  engine::Handle<engine::ClipAnimator> anim_;
  engine::Handle<engine::Collider2D> collider_;
  engine::Handle<engine::Rigidbody2D> body_;
  bool broken_ = false;
};

/// Holds one sea stone above the route and lets it go when the submarine passes under it.
class RockGroup : public engine::Component {
public:
  engine::TemplateRef rock;
  std::vector<std::string> escapeClips{"dt_08_02_escape01", "dt_08_02_escape02", "dt_08_02_escape03"};
  static constexpr float kLifeAfterDrop = 6;

  static void Describe(engine::Fields<RockGroup>& f) { f.Add("rock", &RockGroup::rock); }

  void Start() override { SpawnRock(); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  /// Creates the held stone unless one is held: mirrored at random, not yet falling.
  void SpawnRock();
  engine::Rigidbody2D* held() const { return held_.get(); }

private:
  engine::Handle<engine::Rigidbody2D> held_;
};

}  // namespace dino
