/*
 * Gives the supporter its voices and animations on top of the moves of SupporterController, and
 * runs its charge as a routine. Several overrides let the base class act first, then set one
 * animation and queue the next behind it. The charge can outlive the object, so it holds a handle
 * and looks the object up again after each wait. HearSmash adds an animation event handler when
 * the charge begins, which shows the hit effect and sounds the steps; OnDestroy takes it off
 * again.
 */
#include "dinosaurs/big_pachycephalosaur.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

const std::vector<std::string> kPainVoices = {"vo_zhong8_dizzy01", "vo_zhong8_dizzy02", "vo_zhong8_dizzy03"};
const std::vector<std::string> kSteps = {"gxl2_grass_footstep01", "gxl2_grass_footstep02", "gxl2_grass_footstep03",
                                         "gxl2_grass_footstep04"};
constexpr const char* kDizzyLoop = "vo_ci8_dizzy_stay_01";

}  // namespace

void BigPachycephalosaur::Describe(engine::Fields<BigPachycephalosaur>& f) {
  DescribeSupporter(f);
  f.Add("idle", &BigPachycephalosaur::idle).Add("run", &BigPachycephalosaur::run);
  f.Add("yell", &BigPachycephalosaur::yell).Add("yun", &BigPachycephalosaur::yun);
  f.Add("strike", &BigPachycephalosaur::strike).Add("runStrike", &BigPachycephalosaur::runStrike);
  f.Add("beAttacked", &BigPachycephalosaur::beAttacked).Add("power", &BigPachycephalosaur::power);
  f.Add("hitAction", &BigPachycephalosaur::hitAction).Add("hitAnim", &BigPachycephalosaur::hitAnim);
  f.Add("hitSkeleton", &BigPachycephalosaur::hitSkeleton);
}

void BigPachycephalosaur::OnInit() {
  SupporterController::OnInit();
  HearFootstepsOn("down", kSteps);
}

void BigPachycephalosaur::EnterPursuit(engine::Vec3 target, float) { RunInAfterYell(target, "zhong8_yell_out", run); }

void BigPachycephalosaur::StopRunning() {
  SupporterController::StopRunning();
  SetAnimation(idle, true);
}

void BigPachycephalosaur::Hop(float duration) {
  SupporterController::Hop(duration);
  // A recovery begun by Act is cancelled before the hop sets its own animations. The run loops and
  // has no end of its own, so idle is queued with the hop's duration as its delay.
  CancelRecovery();
  SetAnimation(run, true);
  AddAnimation(idle, true, duration);
}

void BigPachycephalosaur::KnockBack(float distance) {
  SupporterController::KnockBack(distance);
  PlayOn(&gameObject(), PickOne(kPainVoices));
  // The reaction plays once and the looping yun follows it, staying until something sets another
  // animation, such as the recovery to idle that Act starts.
  SetAnimation(beAttacked, false);
  AddAnimation(yun, true);
}

// The dizzy loop on its own source ends with the recovery.
void BigPachycephalosaur::Act() {
  if (auto* own = GetComponent<engine::AudioSource>()) own->Stop();
  StartRecovery(idle);
}

void BigPachycephalosaur::OnEndBattle() {
  PlayOn(&gameObject(), "vo_zhong8_victory");
  SetAnimation(yell, false);
  AddAnimation(idle, true);
}

void BigPachycephalosaur::OnDestroy() {
  SupporterController::OnDestroy();
  // The handler is removed from the skeleton it was added to, which is why that handle is kept
  // beside the id. If no charge ever ran, smashSource_ is empty and there is nothing to remove.
  if (auto* s = smashSource_.get()) s->RemoveEventHandler(smashHandler_);
}

// Hands a handle to the static routine instead of running as a member, since a member coroutine
// would keep a bare this across its waits. The stones are moved into a by-value parameter, so the
// coroutine's own frame holds the list.
engine::Routine BigPachycephalosaur::SmashStones(std::vector<engine::Handle<engine::Rigidbody2D>> stones) {
  return Smash(engine::Handle<BigPachycephalosaur>(this), std::move(stones));
}

// The level runs this routine, so the supporter may be gone after any wait.
engine::Routine BigPachycephalosaur::Smash(engine::Handle<BigPachycephalosaur> self,
                                           std::vector<engine::Handle<engine::Rigidbody2D>> stones) {
  BigPachycephalosaur* me = self.get();
  if (!me) co_return;
  // Comes before the animation starts, so that the handler is in place for its first events.
  me->HearSmash();
  me->SupporterController::Show();
  PlayShared("zhong8_yell");
  me->SetAnimation(me->runStrike, true);
  LevelHub* g = Hub();
  const engine::Vec3 at = me->transform().position();
  // The car's x is read once, so the charge does not follow a car that moves on. Without a hub the
  // target is its own x, and it plays the charge on the spot.
  const float x = g ? g->GetVehiclePosition().x : at.x;
  // Its own depth, not 0: in our perspective view a change of depth would change its size.
  engine::tweens::Move(&me->gameObject(), {x, at.y, at.z}, 2).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (BigPachycephalosaur* s = self.get()) {
      s->SetAnimation(s->strike, false);
      s->AddAnimation(s->yun, true);
    }
  });
  // The run takes 2 s, which leaves the strike animation 0.5 s before the stones fly.
  co_await engine::Seconds{2.5};
  if (!(me = self.get())) co_return;
  for (const auto& handle : stones) {
    engine::Rigidbody2D* stone = handle.get();
    if (!stone) continue;
    stone->SetConstraints(engine::kConstraintsNone);
    // The integer range leaves out its upper bound, so r is -1 or 0. With a power of 1000 the
    // force is (1000, -1000) or (1000, 0): always to the right and never upwards.
    const float r = static_cast<float>(engine::Random::Range(-1, 1));
    stone->AddForce(engine::Vec2{1, r} * static_cast<float>(me->power));
    engine::Destroy(&stone->gameObject(), 1.5f);
  }
  PlayShared("dt_03_05");
  if (PlayerController* player = g ? g->PlayerAs<PlayerController>() : nullptr) player->ReactCheer();
  co_await engine::Seconds{0.5};
  if (!(me = self.get())) co_return;
  PlayOn(&me->gameObject(), "zhong8_attack");
  // Nothing is awaited here, so the stage changes right after this call and not after the 2.7 s.
  me->StartDizzyLoopLater(2.7f, kDizzyLoop);
  if ((g = Hub())) g->SetStage(LevelStage::Exploration);
}

void BigPachycephalosaur::HearSmash() {
  engine::SkeletonAnimation* s = skeleton.get();
  // A source already set means the handler is in place; a second charge must not add another, or
  // each event would be answered twice.
  if (!s || smashSource_) return;
  engine::Handle<BigPachycephalosaur> self(this);
  smashHandler_ = s->OnEvent([self](const engine::AnimationEvent& e) {
    BigPachycephalosaur* me = self.get();
    if (!me) return;
    if (e.name == me->hitAction) {
      if (engine::SkeletonAnimation* effect = me->hitSkeleton.get()) effect->SetAnimation(0, me->hitAnim, false);
    } else if (e.name == "down") {
      PlayOn(&me->gameObject(), PickOne(kSteps));
    }
  });
  smashSource_ = s;
}

}  // namespace dino
