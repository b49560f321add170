#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/routine.hpp"

namespace engine {
struct AnimationEvent;
}

namespace dino {

/// A sea-floor volcano: the submarine that swims over it loses control while the volcano erupts in
/// beats of its animation; the big beat carries the submarine up to the end point, the small one
/// frightens its driver. Leaving its trigger hands control back. It erupts once.
class Volcano : public engine::Component {
public:
  std::string idle, eruption;
  engine::Handle<engine::GameObject> end;
  engine::Handle<engine::SkeletonAnimation> skeleton;
  std::vector<engine::Handle<engine::ParticleSystem>> smallSmoke;
  std::vector<engine::Handle<engine::ParticleSystem>> bigSmoke;
  engine::Handle<engine::ParticleSystem> smallParticle;
  engine::Handle<engine::ParticleSystem> bigParticle;
  engine::Handle<engine::ParticleSystem> thickSmoke;
  static constexpr float kCarryTime = 2.5f;
  static constexpr float kSmokeRate = 20;

  static void Describe(engine::Fields<Volcano>& f) {
    f.Add("idle", &Volcano::idle).Add("eruption", &Volcano::eruption).Add("end", &Volcano::end);
    f.Add("skeleton", &Volcano::skeleton).Add("smallSmoke", &Volcano::smallSmoke).Add("bigSmoke", &Volcano::bigSmoke);
    f.Add("smallParticle", &Volcano::smallParticle).Add("bigParticle", &Volcano::bigParticle);
    f.Add("thickSmoke", &Volcano::thickSmoke);
  }

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  /// One beat of the eruption, at each animation event whose name contains "action".
  void OnAnimationEvent(const engine::AnimationEvent& e);

  bool triggered() const { return triggered_; }
  bool bigBeat() const { return bigBeat_; }

private:
  engine::Routine ConfirmLeaving(engine::Handle<engine::Collider2D> vehicle);
  void BigBeat();
  void SmallBeat();
  bool triggered_ = false;
  bool bigBeat_ = true;
  engine::Handle<engine::GameObject> entered_;
  int eventHandler_ = -1;
  engine::Handle<engine::SkeletonAnimation> eventSource_;
};

}  // namespace dino
