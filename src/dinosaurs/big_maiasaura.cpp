/*
 * Drives a supporter that walks right under its own power until a rock stops it, and that later
 * joins pursuit and battle. Show sets the walking flag, and FixedUpdate moves her while it holds.
 * Meeting an object with "Meteorite" in its name clears the flag, leaves her gasping and sets the
 * rock's pieces loose. EnterPursuit and StopRunning clear it too, so the walk does not go on
 * beneath other movement. Footsteps come from a skeleton event handler that is added once and
 * removed in OnDestroy.
 */
#include "dinosaurs/big_maiasaura.hpp"

#include <cmath>

#include "core/level_hub.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "engine/physics/physics2d.hpp"

namespace dino {

namespace {

const std::vector<std::string> kPainVoices = {"vo_ci8_dizzy01", "vo_ci8_dizzy02", "vo_ci8_dizzy03"};
const std::vector<std::string> kBattleSteps = {"gxl2_sand_footstep01", "gxl2_sand_footstep02", "gxl2_sand_footstep03",
                                               "gxl2_sand_footstep04"};
const std::vector<std::string> kRunSteps = {"gxl2_sand_footsteprun01", "gxl2_sand_footsteprun02",
                                            "gxl2_sand_footsteprun03", "gxl2_sand_footsteprun04"};
constexpr const char* kYell = "vo_ci8_yell_out";
constexpr const char* kDizzyLoop = "vo_ci8_dizzy_stay_01";

}  // namespace

void BigMaiasaura::Describe(engine::Fields<BigMaiasaura>& f) {
  DescribeSupporter(f);
  f.Add("idle", &BigMaiasaura::idle).Add("run", &BigMaiasaura::run).Add("standup", &BigMaiasaura::standup);
  f.Add("gasp", &BigMaiasaura::gasp).Add("tail", &BigMaiasaura::tail).Add("dizzy", &BigMaiasaura::dizzy);
  f.Add("beattacked", &BigMaiasaura::beattacked).Add("speed", &BigMaiasaura::speed);
}

void BigMaiasaura::OnInit() {
  SupporterController::OnInit();
  HearSteps();
}

// Its feet sound on "down": the heavier step in battle, the running one elsewhere.
void BigMaiasaura::HearSteps() {
  engine::SkeletonAnimation* s = skeleton.get();
  // A second call must not add a second handler, or each step would sound twice.
  if (!s || stepSource_) return;
  engine::Handle<BigMaiasaura> self(this);
  stepHandler_ = s->OnEvent([self](const engine::AnimationEvent& e) {
    BigMaiasaura* me = self.get();
    if (!me || e.name != "down") return;
    PlayOn(&me->gameObject(), PickOne(me->stage == LevelStage::Battle ? kBattleSteps : kRunSteps));
  });
  stepSource_ = s;
}

void BigMaiasaura::OnDestroy() {
  SupporterController::OnDestroy();
  // Removed from the skeleton it was registered on, which is remembered apart from the current
  // one.
  if (auto* s = stepSource_.get()) s->RemoveEventHandler(stepHandler_);
}

void BigMaiasaura::Show() {
  SupporterController::Show();
  walking = true;
  SetAnimation(run, true);
}

void BigMaiasaura::FixedUpdate() {
  if (!walking) return;
  engine::Vec3 at = transform().position();
  // Speed is in units per second: 2 with a step of 0.02 s moves her 0.04.
  at.x += static_cast<float>(speed) * engine::Time::fixedDelta;
  transform().SetPosition(at);
  // She looks where she walks as well as through her trigger, so a rock already lying inside it
  // stops her too.
  const float size = std::fabs(transform().localScale().y);
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x, at.y + 1.5f * size}, 1.6f * size))
    if (c && walking) OnTriggerEnter2D(*c);
}

void BigMaiasaura::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().name().find("Meteorite") == std::string::npos) return;
  walking = false;
  SetAnimation(dizzy, false);
  AddAnimation(gasp, true);
  for (engine::Rigidbody2D* piece : other.gameObject().GetComponentsInChildren<engine::Rigidbody2D>())
    piece->SetSimulated(true);
  PlayShared("dt_06_04");
  PlayOn(&gameObject(), "vo_ci8_pain");
  StartDizzyLoopLater(1, kDizzyLoop);
}

void BigMaiasaura::EnterPursuit(engine::Vec3 target, float) {
  // Cleared before the run-in begins, or FixedUpdate would go on adding its own steps to that
  // movement.
  walking = false;
  RunInAfterYell(target, kYell, run);
}

void BigMaiasaura::StopRunning() {
  SupporterController::StopRunning();
  walking = false;
  SetAnimation(idle, true);
}

void BigMaiasaura::Hop(float duration) {
  SupporterController::Hop(duration);
  CancelRecovery();
  SetAnimation(run, true);
  // The looping run gives way after the hop's duration to a single standup, which does not loop.
  AddAnimation(standup, false, duration);
}

void BigMaiasaura::KnockBack(float distance) {
  SupporterController::KnockBack(distance);
  PlayOn(&gameObject(), PickOne(kPainVoices));
  SetAnimation(beattacked, false);
  AddAnimation(gasp, true);
  StartDizzyLoopLater(0.5f, kDizzyLoop);
}

// The dizzy loop sounds on until the next clip on its own source replaces it.
void BigMaiasaura::Act() { StartRecovery(idle); }

void BigMaiasaura::OnEndBattle() {
  SetAnimation(tail, true);
  PlayOn(&gameObject(), "vo_ci8_victory");
}

engine::Routine BigMaiasaura::DisableCollidersLater(engine::Handle<engine::GameObject> object) {
  co_await engine::Seconds{0.1};
  // The object may have been destroyed during the 0.1 s wait, so its handle is resolved only now;
  // until then its colliders stay as they were.
  if (engine::GameObject* o = object.get())
    for (engine::Collider2D* c : o->GetComponentsInChildren<engine::Collider2D>()) c->SetEnabled(false);
}

}  // namespace dino
