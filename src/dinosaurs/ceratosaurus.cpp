/*
 * Gives the land boss its own prey, supporter and two scripted routines, leaving the fight itself
 * to LandBoss. Headbutt and Stampede each take the camera through the level hub, play queued
 * animations against fixed waits, send the boss along its next path and then set the stage back to
 * Exploration. Hub, camera and driver are looked up at the moment of use, so a level without one
 * of them skips that effect and goes on.
 */
#include "dinosaurs/ceratosaurus.hpp"

#include "dinosaurs/big_maiasaura.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/small_maiasaura.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

CameraController* LevelCamera() {
  LevelHub* g = LevelHub::Current();
  return g ? g->CameraAs<CameraController>() : nullptr;
}

void FrightenDriver() {
  LevelHub* g = LevelHub::Current();
  if (PlayerController* p = g ? g->PlayerAs<PlayerController>() : nullptr) p->Frighten();
}

void BackToExploring() {
  if (LevelHub* g = LevelHub::Current()) g->SetStage(LevelStage::Exploration);
}

}  // namespace

Ceratosaurus::Ceratosaurus() { UseProfile(*LandBossProfileOf("Ceratosaurus")); }

void Ceratosaurus::Describe(engine::Fields<Ceratosaurus>& f) {
  DescribeLandBoss(f);
  f.Add("jump", &Ceratosaurus::jump).Add("head", &Ceratosaurus::head).Add("stamp", &Ceratosaurus::stamp);
  f.Add("crash", &Ceratosaurus::crash).Add("gasp", &Ceratosaurus::gasp);
  f.Add("headPower", &Ceratosaurus::headPower).Add("fallTime", &Ceratosaurus::fallTime);
  f.Add("attackSupDistance", &Ceratosaurus::attackSupDistance).Add("Meteorite", &Ceratosaurus::meteorite);
  f.Add("repelDistance", &Ceratosaurus::repel);
}

// Back at its place it yells; the prey cowers with its quaking cry.
void Ceratosaurus::ScarePrey() {
  // An empty prey handle and a prey of another kind both end here, so neither animation nor cry is
  // played for them.
  auto* young = dynamic_cast<SmallMaiasaura*>(prey.get());
  if (!young) return;
  young->SetAnimation(young->scare, false);
  young->AddAnimation(young->quake, true);
  PlayOn(&young->gameObject(), profile.clips.preyQuake);
}

SupporterController* Ceratosaurus::AcceptSupporter(SupporterController* candidate) {
  return dynamic_cast<BigMaiasaura*>(candidate);
}

// The routine gets a handle instead of running as a member, so no bare pointer to the boss is kept
// across its waits.
engine::Routine Ceratosaurus::MeteorHeadbutt() { return Headbutt(engine::Handle<Ceratosaurus>(this)); }
engine::Routine Ceratosaurus::Rampage() { return Stampede(engine::Handle<Ceratosaurus>(this)); }

// The level script owns these routines: after every wait the boss is looked up again, and the
// routine ends quietly once it is gone.
engine::Routine Ceratosaurus::Headbutt(engine::Handle<Ceratosaurus> self) {
  Ceratosaurus* boss = self.get();
  if (!boss) co_return;
  boss->SetAnimation(boss->head, false);
  boss->AddAnimation(boss->idle, true);
  co_await engine::Seconds{0.6};
  if (!(boss = self.get())) co_return;
  // With the default headPower of 300 the force is (-300, 300), back along the road and upwards;
  // simulation has to be on before the push can move the rock.
  if (engine::Rigidbody2D* rock = boss->meteorite.get()) {
    rock->SetSimulated(true);
    rock->AddForce(engine::Vec2{-1, 1} * static_cast<float>(boss->headPower));
  }
  boss->PlayOnSelf("vo-head");
  co_await engine::Seconds{0.1};
  FrightenDriver();
  co_await engine::Seconds{0.3};
  if (!(boss = self.get())) co_return;
  if (CameraController* c = LevelCamera()) c->SetTargetInfluence(c->TargetIndex(&boss->gameObject()), 0, 0, 0, 2);
  boss->SetAnimation(boss->run, true);
  boss->MoveAlongPath(12, true, boss->gasp);
  co_await engine::Seconds{2};
  // This needs only the hub, so the stage changes even if the boss went during the last two
  // seconds; counted from the start that is 0.6 + 0.1 + 0.3 + 2 = 3 seconds.
  BackToExploring();
}

engine::Routine Ceratosaurus::Stampede(engine::Handle<Ceratosaurus> self) {
  Ceratosaurus* boss = self.get();
  if (!boss) co_return;
  if (CameraController* c = LevelCamera()) c->SetTargetInfluence(c->TargetIndex(&boss->gameObject()), 1, 1, 0, 0);
  boss->SetAnimation(boss->stamp, false);
  boss->AddAnimation(boss->yell, false);
  boss->AddAnimation(boss->run, true);
  co_await engine::Seconds{1.1};
  if (!(boss = self.get())) co_return;
  if (CameraController* c = LevelCamera()) c->Shake(true);
  boss->PlayOnSelf(boss->profile.clips.roar);
  co_await engine::Seconds{1};
  FrightenDriver();
  if (!(boss = self.get())) co_return;
  // The shaking lasts as long as the yell, whatever its length; without a rig, or once run has
  // taken over, the loop is passed at once.
  while (boss->skeleton && boss->CurrentAnimation() == boss->yell) {
    co_await engine::NextFrame{};
    if (!(boss = self.get())) co_return;
  }
  if (CameraController* c = LevelCamera()) c->Shake(false);
  boss->Face(false);
  boss->MoveAlongPath(6, false, "");
  co_await engine::Seconds{1};
  BackToExploring();
  if (!(boss = self.get())) co_return;
  if (CameraController* c = LevelCamera()) c->SetTargetInfluence(c->TargetIndex(&boss->gameObject()), 0, 0, 0, 0);
}

}  // namespace dino
