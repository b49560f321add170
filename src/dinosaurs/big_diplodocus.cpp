#include "dinosaurs/big_diplodocus.hpp"

#include "dinosaurs/creature_sounds.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

namespace {

const std::vector<std::string> kPainVoices = {"vo_liang8_dizzy01", "vo_liang8_dizzy02", "vo_liang8_dizzy03"};
const std::vector<std::string> kWalkSteps = {"xl4_footstep01", "xl4_footstep02", "xl4_footstep03", "xl4_footstep04"};
const std::vector<std::string> kRunSteps = {"xl4_footsteprun01", "xl4_footsteprun02", "xl4_footsteprun03",
                                            "xl4_footsteprun04"};

engine::Rigidbody2D* BodyOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Rigidbody2D>() : nullptr; }

}  // namespace

void BigDiplodocus::Describe(engine::Fields<BigDiplodocus>& f) {
  DescribeSupporter(f);
  f.Add("idle", &BigDiplodocus::idle).Add("walk", &BigDiplodocus::walk).Add("drag", &BigDiplodocus::drag);
  f.Add("tired", &BigDiplodocus::tired).Add("happy", &BigDiplodocus::happy).Add("hurt", &BigDiplodocus::hurt);
  f.Add("run", &BigDiplodocus::run).Add("moveDistance", &BigDiplodocus::moveDistance).Add("mouth", &BigDiplodocus::mouth);
}

void BigDiplodocus::OnInit() {
  SupporterController::OnInit();
  HearFootsteps(kWalkSteps, kRunSteps);
}

void BigDiplodocus::EnterPursuit(engine::Vec3 target, float) {
  RunInAfterYell(target, "vo_liang8_yell_out", run);
  transform().SetLocalScale({scaleSize, scaleSize, 1});
}

void BigDiplodocus::StopRunning() {
  SupporterController::StopRunning();
  SetAnimation(idle, true);
}

void BigDiplodocus::Hop(float duration) {
  SupporterController::Hop(duration);
  CancelRecovery();
  SetAnimation(walk, true);
  AddAnimation(idle, true, duration);
}

void BigDiplodocus::KnockBack(float distance) {
  SupporterController::KnockBack(distance);
  PlayShared(PickOne(kPainVoices));
  SetAnimation(hurt, false);
  AddAnimation(tired, true);
}

// Its tired sigh goes on until the next clip on its source replaces it.
void BigDiplodocus::Act() { StartRecovery(idle); }

void BigDiplodocus::OnEndBattle() {
  SetAnimation(happy, true);
  PlayOn(&gameObject(), "vo_liang8_victory");
}

void BigDiplodocus::WalkToVehicle(engine::GameObject* target) {
  SupporterController::Show();
  SetAnimation(walk, true);
  engine::Handle<BigDiplodocus> self(this);
  engine::Handle<engine::GameObject> held(target);
  const engine::Vec3 at = transform().position();
  engine::tweens::Move(&gameObject(), {at.x - static_cast<float>(moveDistance), at.y, at.z}, 2)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, held] {
        BigDiplodocus* me = self.get();
        if (!me) return;
        me->draggedBody = held;
        me->SetAnimation(me->drag, false);
      });
}

void BigDiplodocus::CarryVehicle(engine::GameObject* wall) {
  PlayShared("vo_liang8_drag");
  wall_ = wall;
  // Each carry sets its load down once, however long its tween runs.
  dragTimer = 0;
  released_ = false;
  carrying_ = true;
  engine::GameObject* load = draggedBody.get();
  if (load) {
    formerParent_ = load->parent();
    if (engine::Rigidbody2D* body = BodyOf(load)) {
      formerConstraints_ = body->constraints();
      body->SetConstraints(engine::kFreezeAll);
    }
    // Its wheels are bodies of their own: held with it, or they would hang behind on their joints.
    heldParts_.clear();
    for (engine::Rigidbody2D* part : load->GetComponentsInChildren<engine::Rigidbody2D>(true)) {
      if (&part->gameObject() == load) continue;
      heldParts_.push_back({part, part->constraints()});
      part->SetConstraints(engine::kFreezeAll);
      part->SetVelocity({0, 0});
    }
    if (engine::GameObject* m = mouth.get()) {
      // Held upright and at its own size whichever way the carrier faces: the mouth undoes the
      // carrier's own scale before the car goes into it.
      const engine::Vec3 outer = m->parent() ? m->parent()->transform().lossyScale() : engine::Vec3{1, 1, 1};
      m->transform().SetLocalScale({outer.x != 0 ? 1 / outer.x : 1, outer.y != 0 ? 1 / outer.y : 1, 1});
      m->transform().SetLocalRotation(0);
      load->SetParent(m, true);
      // The head lifts it clear of the mud and the bank beyond.
      mouthRest_ = m->transform().localPosition();
      engine::tweens::MoveY(m, m->transform().position().y + kLift, 0.4f).SetEase(engine::Ease::OutQuad);
    }
  }
  engine::Handle<BigDiplodocus> self(this);
  const engine::Vec3 at = transform().position();
  engine::tweens::Move(&gameObject(), {at.x + static_cast<float>(moveDistance), at.y, at.z}, kCarryTime)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([self] {
        BigDiplodocus* me = self.get();
        if (!me) return;
        me->dragTimer += engine::Time::delta;
        if (me->dragTimer >= kReleaseAt) me->Release();
      })
      .OnComplete([self] {
        BigDiplodocus* me = self.get();
        if (!me) return;
        // A carry whose last frame fell short of the release by rounding still sets the car down.
        me->Release();
        me->carrying_ = false;
        // Held by x while it was set down; the car drives again from here.
        if (engine::Rigidbody2D* body = BodyOf(me->draggedBody.get())) body->SetConstraints(me->formerConstraints_);
        for (const HeldPart& held : me->heldParts_)
          if (engine::Rigidbody2D* part = held.body.get()) part->SetConstraints(held.constraints);
        me->heldParts_.clear();
        if (engine::GameObject* m = me->mouth.get()) m->transform().SetLocalPosition(me->mouthRest_);
        if (LevelHub* g = Hub()) g->SetStage(LevelStage::Exploration);
        me->SetAnimation(me->tired, true);
        PlayOn(&me->gameObject(), "vo_liang8_tired", 1, 1, true);
      });
}

void BigDiplodocus::Release() {
  if (released_) return;
  released_ = true;
  dragTimer = -100;
  if (engine::GameObject* load = draggedBody.get()) {
    load->SetParent(formerParent_.get(), true);
    if (engine::Rigidbody2D* body = BodyOf(load)) body->SetConstraints(engine::kFreezePositionX);
  }
  if (engine::GameObject* w = wall_.get()) w->SetActive(true);
}

}  // namespace dino

