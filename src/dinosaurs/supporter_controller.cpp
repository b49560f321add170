/*
 * Moves an adult supporter through the level by stage. SetStage drives it: the transition starts a
 * tweened run-in, the pursuit sets the running flag that Update turns into movement, and the
 * battle clears it. The battle's hops and knock-backs are relative tweens. Delayed work goes
 * through the tool or a routine, and callbacks hold handles, since the object may be gone when
 * they fire.
 */
#include "dinosaurs/supporter_controller.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "core/level_hub.hpp"

namespace dino {

void SupporterController::Start() {
  skeleton = GetComponent<engine::SkeletonAnimation>();
  // The size without the facing: a mirrored x scale of -1.5 gives 1.5.
  scaleSize = std::fabs(transform().localScale().x);
  gameObject().SetActive(isShow);
  // Drawn over the boss and the prey.
  if (auto* mesh = GetComponent<engine::Renderer>()) {
    baseSortingOrder = mesh->sortingOrder;
    mesh->sortingOrder += 10;
  }
  OnInit();
}

void SupporterController::SetStage(LevelStage newStage) {
  stage = newStage;
  LevelHub* g = Hub();
  switch (newStage) {
    case LevelStage::EnterPursuit:
      // Aims at where the vehicle will be when the transition ends, if it drives at pursuit speed:
      // at 10 units a second for 3 s, 30 units ahead.
      if (g) EnterPursuit(g->GetVehiclePosition() + engine::Vec3{g->PursuitSpeed() * g->TransitionTime(), 0, 0}, 0);
      break;
    case LevelStage::Pursuit: running = true; break;
    case LevelStage::EnterBattle: StopRunning(); break;
    case LevelStage::EndBattle: OnEndBattle(); break;
    default: break;
  }
}

void SupporterController::Show() { gameObject().SetActive(true); }

void SupporterController::EnterPursuit(engine::Vec3 target, float delay) {
  engine::Vec3 lowered = target + engine::Vec3{0, -runInDrop, 0};
  // Start 52 units behind and end 4 ahead, so the run covers 56 units.
  transform().SetPosition(lowered - engine::Vec3{52, 0, 0});
  SetTimeScale(1.2f);
  gameObject().SetActive(false);
  LevelHub* g = Hub();
  // The delay is taken out of the transition, so the arrival time stays the same: 3 s with a delay
  // of 1 leaves 2 s to run. The floor of 0 covers a longer delay.
  float seconds = std::max((g ? g->TransitionTime() : 0) - delay, 0.0f);
  engine::Handle<SupporterController> self(this);
  auto runIn = [self, lowered, seconds] {
    SupporterController* s = self.get();
    if (!s) return;
    s->gameObject().SetActive(true);
    engine::tweens::Move(&s->gameObject(), lowered + engine::Vec3{4, 0, 0}, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
          if (SupporterController* done = self.get()) done->SetTimeScale(1);
        });
  };
  // The object stays inactive until this fires. No owner is passed, so the handle check in runIn
  // covers a supporter that is gone by then.
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(std::max(delay, 0.0f), runIn);
  else runIn();
}

void SupporterController::Update() {
  LevelHub* g = Hub();
  if (running && g) transform().Translate({g->PursuitSpeed() * engine::Time::delta, 0, 0});
}

void SupporterController::Hop(float duration) {
  engine::tweens::Move(&gameObject(), {1, 0.5f, 0}, duration).SetRelative().SetEase(engine::Ease::Linear);
}

// A distance of 0 exactly undoes one Hop, 1 back and 0.5 down; a distance of 3 moves it 4 back.
void SupporterController::KnockBack(float distance) {
  engine::tweens::Move(&gameObject(), {-1 - distance, -0.5f, 0}, 0.5f).SetRelative().SetEase(engine::Ease::Linear);
}

void SupporterController::SetAnimation(const std::string& name, bool loop, int track) {
  if (auto* s = skeleton.get()) s->SetAnimation(track, name, loop);
}

void SupporterController::AddAnimation(const std::string& name, bool loop, float delay, int track) {
  if (auto* s = skeleton.get()) s->AddAnimation(track, name, loop, delay);
}

void SupporterController::OnDestroy() {
  // A handler number of -1 means that none was registered, so there is nothing to remove.
  if (auto* s = skeleton.get(); s && stepHandler_ >= 0) s->RemoveEventHandler(stepHandler_);
}

void SupporterController::HearFootsteps(std::vector<std::string> walkSteps, std::vector<std::string> runSteps) {
  auto* s = skeleton.get();
  // One handler slot serves both HearFootsteps and HearFootstepsOn: the first call that finds a
  // skeleton wins and later ones do nothing.
  if (!s || stepHandler_ >= 0) return;
  stepHandler_ = s->OnEvent([walkSteps = std::move(walkSteps), runSteps = std::move(runSteps)](
                                const engine::AnimationEvent& e) {
    if (e.name == "walk") PlayShared(PickOne(walkSteps));
    else if (e.name == "run") PlayShared(PickOne(runSteps));
  });
}

void SupporterController::HearFootstepsOn(std::string event, std::vector<std::string> steps) {
  auto* s = skeleton.get();
  if (!s || stepHandler_ >= 0) return;
  stepHandler_ = s->OnEvent([event = std::move(event), steps = std::move(steps)](const engine::AnimationEvent& e) {
    if (e.name == event) PlayShared(PickOne(steps));
  });
}

void SupporterController::RunInAfterYell(engine::Vec3 target, const std::string& yellClip,
                                         const std::string& runAnimation) {
  // The clip's length becomes the run-in delay, so a longer yell means a faster run. The qualified
  // call below keeps an EnterPursuit override that uses this helper from calling itself.
  engine::AudioSource* voice = PlayShared(yellClip);
  // No clip: the run-in starts at once, as for a silent supporter.
  SupporterController::EnterPursuit(target, voice ? voice->clipLength() : 0);
  SetAnimation(runAnimation, true);
}

void SupporterController::StartDizzyLoopLater(float delay, std::string clip) {
  engine::Handle<SupporterController> self(this);
  MgrTool* tool = App::GetTool();
  // The loop is skipped without the tool, unlike the run-in, which then starts at once.
  if (!tool) return;
  tool->DelayCall(delay, this, [self, clip = std::move(clip)] {
    if (SupporterController* me = self.get()) PlayOn(&me->gameObject(), clip, 1, 1, true);
  });
}

void SupporterController::StartRecovery(std::string idleAnimation) {
  // A second call restarts the 3 s wait instead of leaving two routines pending.
  CancelRecovery();
  recovery_ = StartRoutine(RecoveryRoutine(std::move(idleAnimation)));
}

engine::Routine SupporterController::RecoveryRoutine(std::string idleAnimation) {
  co_await engine::Seconds{3};
  // Cleared before the routine ends, so recovering() turns false and a later cancel does not stop
  // a finished routine.
  recovery_ = {};
  SetAnimation(idleAnimation, true);
}

void SupporterController::CancelRecovery() {
  if (recovery_) StopRoutine(recovery_);
  recovery_ = {};
}

void SupporterController::SetTimeScale(float scale) {
  if (auto* s = skeleton.get()) s->timeScale = scale;
}

}  // namespace dino
