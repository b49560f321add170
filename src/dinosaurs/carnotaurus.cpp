/*
 * Adds to LandBoss what is particular to this boss: its profile, its clips and its dealings with
 * the prey and the supporter. Work specific to one kind of prey or supporter goes through a
 * dynamic_cast, so another kind is left alone or turned down. Animation events pass through the
 * base class first, and the one named by hitAction then starts a hit effect.
 */
#include "dinosaurs/carnotaurus.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/big_pachycephalosaur.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/small_pachycephalosaur.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/log/log.hpp"

namespace dino {

namespace {

const std::vector<std::string> kJumps = {"xl_dino_jump01", "xl_dino_jump02", "xl_dino_jump03"};

}  // namespace

Carnotaurus::Carnotaurus() { UseProfile(*LandBossProfileOf("Carnotaurus")); }

void Carnotaurus::Describe(engine::Fields<Carnotaurus>& f) {
  DescribeLandBoss(f);
  // Some keys differ from their members: "strike" fills crash, "sigh" fills sign and "repelTime"
  // fills strikeCount. Content is matched by key, so renaming a member must leave its key as it
  // is.
  f.Add("jump", &Carnotaurus::jump).Add("stomp", &Carnotaurus::stomp).Add("strike", &Carnotaurus::crash);
  f.Add("sigh", &Carnotaurus::sign).Add("hitAction", &Carnotaurus::hitAction).Add("repel", &Carnotaurus::repel);
  f.Add("repelTime", &Carnotaurus::strikeCount).Add("hitAnim", &Carnotaurus::hitAnim);
  f.Add("hitSkeleton1", &Carnotaurus::hitSkeleton1).Add("hitSkeleton2", &Carnotaurus::hitSkeleton2);
}

void Carnotaurus::OnPlayerContact(engine::GameObject* vehicle) {
  LandBoss::OnPlayerContact(vehicle);
  engine::Log::Info("陆地恐龙的战斗逻辑更改");
}

void Carnotaurus::Roar() {
  PlayOn(prey ? &prey->gameObject() : nullptr, profile.clips.roar);
  SetAnimation(yell, false);
  AddAnimation(idle, true);
}

void Carnotaurus::Stomp() {
  // The stomp loops until another animation is set.
  SetAnimation(stomp, true);
  Face(true);
}

void Carnotaurus::PlayJumpSound() {
  PlayOnSelf(PickOne(kJumps), inBattle ? 0.5f : 1.0f, inBattle ? 0.9f : 1.0f);
}

void Carnotaurus::PreyStandVoice() {
  if (prey) PlayOn(&prey->gameObject(), "vo_zhong_stand02");
}

// Back at its place: the prey covers its dome, and a second later gets up with a cry.
void Carnotaurus::ScarePrey() {
  auto* p = dynamic_cast<SmallPachycephalosaur*>(prey.get());
  if (!p) return;
  p->SetAnimation(p->protecthead, false);
  p->AddAnimation(p->quake, true);
  // The boss may be destroyed within the second, so the delayed call holds a handle and checks it.
  engine::Handle<Carnotaurus> self(this);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(1, this, [self] {
      if (Carnotaurus* boss = self.get()) boss->PreyStandVoice();
    });
}

SupporterController* Carnotaurus::AcceptSupporter(SupporterController* candidate) {
  // Gives nullptr for any other kind of supporter, and for a null candidate.
  return dynamic_cast<BigPachycephalosaur*>(candidate);
}

void Carnotaurus::OnAnimationEvent(const engine::AnimationEvent& e) {
  LandBoss::OnAnimationEvent(e);
  if (e.name != hitAction) return;
  // The effect depends on whom the boss is striking at that moment: hitSkeleton1 for the player,
  // hitSkeleton2 otherwise.
  engine::SkeletonAnimation* effect = targetPlayer ? hitSkeleton1.get() : hitSkeleton2.get();
  if (effect) effect->SetAnimation(0, hitAnim, false);
}

}  // namespace dino
