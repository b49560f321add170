#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace dino {

/// A rock of the sea levels held in place above the route: it drops when the submarine passes under
/// it or when a level script drops it. Landing on the submarine or an obstacle it fades and goes; a
/// big rock bursts into its pieces and, on the player itself, briefly knocks the submarine down.
class FallingRocks : public engine::Component {
public:
  bool big = false;
  std::vector<std::string> _CrackClips{"dt_08_02_crack01", "dt_08_02_crack02", "dt_08_02_crack03"};
  static constexpr float kFadeTime = 8;
  static constexpr float kLife = 9;
  static constexpr float kKnockLimitY = -7.5f;  ///< a submarine deeper than this is not pushed further down

  static void Describe(engine::Fields<FallingRocks>& f) { f.Add("big", &FallingRocks::big); }

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  /// Lets it fall, with one of its crack clips.
  void Drop();
  bool falling() const { return _Falling; }
  bool landed() const { return landed_; }

private:
  void Land(engine::GameObject& other);
  engine::Routine KnockDownRoutine();

  bool _Falling = false;
  bool landed_ = false;
  engine::Handle<engine::Rigidbody2D> _Body;
  std::vector<engine::Handle<engine::Rigidbody2D>> _Pieces;
  engine::Handle<engine::Collider2D> _Collider;
};

}  // namespace dino
