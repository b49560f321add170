#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

/// A rock over the sea route, held still until the submarine passes under it or a level script drops
/// it. Once falling, what it meets (the submarine, or anything on the layer "Obstacle") makes it
/// fade and go; a big one bursts into its pieces and, when it was the submarine it hit, knocks the
/// submarine down for a moment.
class FallingRocks : public engine::Component {
public:
  bool big = false;
  std::vector<std::string> crackClips{"dt_08_02_crack01", "dt_08_02_crack02", "dt_08_02_crack03"};
  static constexpr float kFadeTime = 8;
  static constexpr float kLifeAfterContact = 9;

  static void Describe(engine::Fields<FallingRocks>& f) { f.Add("big", &FallingRocks::big); }

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  /// Starts the fall, with one of its crack clips.
  void Drop();
  bool falling() const { return falling_; }

private:
  void Hit(const engine::Collision2D& collision);
  engine::Routine KnockDownRoutine();

  engine::Handle<engine::Rigidbody2D> body_;
  std::vector<engine::Handle<engine::Rigidbody2D>> pieces_;
  bool falling_ = false;
  bool hit_ = false;
};

}  // namespace dino
