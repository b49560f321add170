#include "dinosaurs/baryonyx.hpp"

#include "dinosaurs/big_stegosaurus.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/small_stegosaurus.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

namespace {

// Linear, in physics steps, so that the bodies follow the move.
void MoveByLinear(engine::GameObject* object, engine::Vec3 delta, float seconds) {
  engine::tweens::Move(object, object->transform().position() + delta, seconds)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::TweenClock::Fixed);
}

}  // namespace

Baryonyx::Baryonyx() { UseProfile(*LandBossProfileOf("Baryonyx")); }

void Baryonyx::Describe(engine::Fields<Baryonyx>& f) {
  DescribeLandBoss(f);
  // Its strike is the beat of its clawed arms.
  f.Add("beat", &Baryonyx::crash).Add("gasp", &Baryonyx::gasp).Add("jump", &Baryonyx::jump);
  f.Add("repel", &Baryonyx::repel);
}

void Baryonyx::PreyDizzyVoice() {
  if (prey) PlayOn(&prey->gameObject(), "vo_jian_dizzy");
}

void Baryonyx::ScarePrey() {
  auto* young = dynamic_cast<SmallStegosaurus*>(prey.get());
  if (!young) return;
  young->SetAnimation(young->quake, false);
  young->AddAnimation(young->dizzy, true);
  // A second return starts the voices over rather than stacking a second dizzy cry.
  if (preyVoices_) StopRoutine(preyVoices_);
  preyVoices_ = StartRoutine(PreyVoices());
}

engine::Routine Baryonyx::PreyVoices() {
  engine::AudioSource* quake = prey ? PlayOn(&prey->gameObject(), profile.clips.preyQuake) : nullptr;
  // A missing clip gives no source: the dizzy cry follows at once.
  if (quake) co_await engine::Seconds{quake->clipLength()};
  preyVoices_ = {};
  PreyDizzyVoice();
}

SupporterController* Baryonyx::AcceptSupporter(SupporterController* candidate) {
  return dynamic_cast<BigStegosaurus*>(candidate);
}

engine::Routine Baryonyx::Appear() { return Entrance(engine::Handle<Baryonyx>(this)); }

// The level script owns this routine: after every wait the boss, the hub and the camera are looked
// up again, and the entrance ends quietly when the boss is gone.
engine::Routine Baryonyx::Entrance(engine::Handle<Baryonyx> self) {
  auto camera = []() -> CameraController* {
    LevelHub* g = Hub();
    return g ? g->CameraAs<CameraController>() : nullptr;
  };
  auto vehicle = []() -> dino::Vehicle* {
    LevelHub* g = Hub();
    return g ? g->VehicleAs<dino::Vehicle>() : nullptr;
  };
  Baryonyx* boss = self.get();
  if (!boss) co_return;
  // The level made the boss a camera target at the ambush; which index it got is the level's business.
  if (CameraController* c = camera()) c->SetTargetInfluence(c->TargetIndex(&boss->gameObject()), 1, 1, 0, 2);
  boss->SetAnimation(boss->run, true);
  if (dino::Vehicle* v = vehicle()) {
    engine::Vec3 to = boss->transform().position();
    to.x = v->transform().position().x + 6;
    engine::tweens::Move(&boss->gameObject(), to, 1.2f).SetEase(engine::Ease::Linear).SetClock(engine::TweenClock::Fixed);
  }
  co_await engine::Seconds{1.2};
  if (!(boss = self.get())) co_return;
  boss->SetAnimation(boss->crash, false);
  boss->AddAnimation(boss->yell, false);
  co_await engine::Seconds{0.5};
  if (!(boss = self.get())) co_return;
  boss->PlayOnSelf(boss->profile.clips.strikeCar);
  if (LevelHub* g = Hub())
    if (PlayerController* p = g->PlayerAs<PlayerController>()) p->FrightenDriver();
  if (CameraController* c = camera()) c->Shake(true);
  if (dino::Vehicle* v = vehicle()) MoveByLinear(&v->gameObject(), {-2.5f, 0, 0}, 1);
  co_await engine::Seconds{0.6};
  if (!(boss = self.get())) co_return;
  // The strong shake gives way to a short light one under the roar.
  if (CameraController* c = camera()) {
    c->Shake(false);
    c->TimedShake();
  }
  boss->PlayOnSelf(boss->profile.clips.roar);
  co_await engine::Seconds{1.6};
  if (!(boss = self.get())) co_return;
  boss->SetAnimation(boss->run, true);
  if (CameraController* c = camera()) c->SetTargetInfluence(c->TargetIndex(&boss->gameObject()), 0, 0, 0, 2);
  MoveByLinear(&boss->gameObject(), {15, 1, 0}, 1.5f);
  boss->Face(false);
  co_await engine::Seconds{1.5};
  if (!(boss = self.get())) co_return;
  boss->MoveAlongPath(3, false, "");
  if (LevelHub* g = Hub()) g->SetStage(LevelStage::Exploration);
}

}  // namespace dino
