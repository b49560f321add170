/*
 * Adds venom and a strike effect to the land boss's fight. The aim is stored first by
 * SetVenomTarget; the spit animation's event later makes SpitVenom copy the template at the mouth
 * and launch it at that stored point. Both effects hang on animation events, so their names must
 * match hitAction and spitAction.
 */
#include "dinosaurs/dilophosaurus.hpp"

#include "dinosaurs/big_ankylosaurus.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/small_ankylosaurus.hpp"
#include "dinosaurs/venom.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"

#include <utility>

namespace dino {

Dilophosaurus::Dilophosaurus() { UseProfile(*LandBossProfileOf("Dilophosaurus")); }

void Dilophosaurus::Describe(engine::Fields<Dilophosaurus>& f) {
  DescribeLandBoss(f);
  // Its strike is the peck.
  f.Add("peck", &Dilophosaurus::crash).Add("spit", &Dilophosaurus::spit).Add("runYell", &Dilophosaurus::runYell);
  f.Add("sign", &Dilophosaurus::sign).Add("jump", &Dilophosaurus::jump);
  f.Add("venom", &Dilophosaurus::venom).Add("mouth", &Dilophosaurus::mouth);
  f.Add("hitAction", &Dilophosaurus::hitAction).Add("spitAction", &Dilophosaurus::spitAction);
  f.Add("hitAnim", &Dilophosaurus::hitAnim).Add("hitSkeleton1", &Dilophosaurus::hitSkeleton1);
  f.Add("hitSkeleton2", &Dilophosaurus::hitSkeleton2).Add("attackSupDistance", &Dilophosaurus::attackSupDistance);
  f.Add("repel", &Dilophosaurus::repel);
}

void Dilophosaurus::OnPlayerContact(engine::GameObject* vehicle) {
  LandBoss::OnPlayerContact(vehicle);
  engine::Log::Info("RushAttack");
}

// Each new aim replaces the last one whole, so a callback still waiting for its ball is dropped
// unrun.
void Dilophosaurus::SetVenomTarget(engine::Vec3 point, std::function<void()> onLanded, bool atDinosaur) {
  venomTarget_ = point;
  venomLanded_ = std::move(onLanded);
  venomAtDinosaur_ = atDinosaur;
}

float Dilophosaurus::VenomFlyTime() {
  // A negative value means not read yet; after the first call the stored time is returned and no
  // further copy is made.
  if (venomFlyTime_ >= 0) return venomFlyTime_;
  // Venom's default stays, and is kept for later calls, when the template gives no copy or the
  // copy has no Venom.
  venomFlyTime_ = Venom{}.flyTime;
  // A copy that never shows tells what the template's own settings say.
  if (engine::GameObject* probe = engine::Instantiate(venom)) {
    probe->SetActive(false);
    if (const Venom* ball = probe->GetComponent<Venom>()) venomFlyTime_ = ball->flyTime;
    engine::Destroy(probe);
  }
  return venomFlyTime_;
}

void Dilophosaurus::ScarePrey() {
  if (prey) PlayOn(&prey->gameObject(), profile.clips.preyQuake);
}

SupporterController* Dilophosaurus::AcceptSupporter(SupporterController* candidate) {
  return dynamic_cast<BigAnkylosaurus*>(candidate);
}

void Dilophosaurus::OnAnimationEvent(const engine::AnimationEvent& e) {
  LandBoss::OnAnimationEvent(e);
  if (e.name == spitAction) {
    SpitVenom();
  } else if (e.name == hitAction) {
    // AttackRoutine flips targetPlayer when the strike is done, so the event has to come before
    // that to pick the side being struck.
    engine::SkeletonAnimation* effect = targetPlayer ? hitSkeleton1.get() : hitSkeleton2.get();
    if (effect) effect->SetAnimation(0, hitAnim, false);
  }
}

void Dilophosaurus::SpitVenom() {
  // Without a mouth the ball leaves from the boss's own position and rotation.
  const engine::Transform& from = mouth ? mouth->transform() : transform();
  engine::GameObject* ball = engine::Instantiate(venom, from.position(), from.rotation());
  Venom* v = ball ? ball->GetComponent<Venom>() : nullptr;
  if (!v) {
    engine::Log::Warning("Dilophosaurus '" + gameObject().name() + "' has no venom to spit");
    return;
  }
  // Each aim's callback serves one ball: a later spit without a new aim flies at the same point and
  // runs nothing, so a hit reaction never plays twice.
  v->Launch(venomTarget_, std::exchange(venomLanded_, {}), venomAtDinosaur_);
}

}  // namespace dino
