/*
 * Runs the scene in which a plant swallows the car, and the canopy around it. A trigger starts the
 * chewing sounds, and SwallowVehicle ends them, freezes the car's body and sends the car along a
 * tweened path. While that tween runs, RideStep hides and shows the car by its own clock; when it
 * completes, RideEnd opens the canopy, sets the stage to Exploration and plays the burst. Jungle
 * switches its two pieces on its own triggers and depends on RideEnd only for hiding the far one.
 */
#include "environment/chomper.hpp"

#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "vehicles/car.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

bool IsPlayer(const engine::Collider2D& c, bool exact) {
  const std::string& tag = c.gameObject().tag();
  // Jungle accepts a tag that merely contains "Player", while the chomper needs the exact tag.
  return exact ? tag == "Player" : tag.find("Player") != std::string::npos;
}

// The car's pictures, not the car: its body and joints go on riding the path while it is out of sight.
void ShowPictures(engine::GameObject& object, bool show) {
  for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(show);
}

void PlayClip(const std::string& name, bool loop = false) {
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(name, loop, 1, 1, nullptr, false);
}

}  // namespace

void Jungle::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayer(other, false)) return;
  if (engine::GameObject* near = shuGuan1.get()) near->SetActive(true);
}

void Jungle::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayer(other, false)) return;
  if (engine::GameObject* near = shuGuan1.get()) near->SetActive(false);
  // The far piece stays up from here until OpenCanopy hides it at the end of the ride.
  if (engine::GameObject* far = shuGuan2.get()) far->SetActive(true);
}

void Jungle::OpenCanopy() {
  if (engine::GameObject* far = shuGuan2.get()) far->SetActive(false);
}

void Chomper::Awake() { skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true); }

void Chomper::OnTriggerEnter2D(engine::Collider2D& other) {
  // triggered_ is not reset, so chewing starts once and does not resume after the swallow.
  if (triggered_ || !IsPlayer(other, true)) return;
  triggered_ = chewing_ = true;
}

void Chomper::FixedUpdate() {
  if (!chewing_) return;
  chewTimer_ += engine::Time::fixedDelta;
  // Lets one random sound through for each second of physics time.
  if (chewTimer_ < 1) return;
  chewTimer_ = 0;
  GameHelper::PlayRandomClip({"chomper_mucus1", "chomper_mucus2", "chomper_mucus3", "chomper_mucus4"});
}

void Chomper::SwallowVehicle(engine::ParticleSystem* burst) {
  chewing_ = false;
  LevelHub* hub = LevelHub::Current();
  PlayerController* player = hub ? hub->PlayerAs<PlayerController>() : nullptr;
  Car* car = player ? player->GetCar() : nullptr;
  engine::Rigidbody2D* body = car ? car->GetBody() : nullptr;
  if (!body) {
    engine::Log::Warning("Chomper '" + gameObject().name() + "' has no car to swallow");
    // With no car there is no tween and so no RideEnd; the stage has to be set here, or the level
    // would not get to Exploration through this call.
    if (hub) hub->SetStage(LevelStage::Exploration);
    return;
  }
  engine::GameObject& carObject = car->gameObject();
  // The tweens move the car from here on, so physics must not move or turn its body as well.
  body->SetConstraints(engine::kFreezeAll);
  engine::tweens::Rotate(&carObject, 0, 0.6f);
  // The path begins where the car is now, so it does not jump to the first point. Points whose
  // object is gone are left out.
  std::vector<engine::Vec3> path{carObject.transform().position()};
  for (const auto& p : paths)
    if (engine::GameObject* point = p.get()) path.push_back(point->transform().position());
  if (engine::SkeletonAnimation* s = skeleton_.get()) {
    s->SetAnimation(0, eat, false);
    s->AddAnimation(0, loop, true);
  }
  const float seconds = static_cast<float>(time);
  // The shrinking fills the first third of the ride, ending about when RideStep hides the car:
  // 0.67 s for a time of 2.
  engine::tweens::Scale(&carObject, {0.8f, 0.8f, 0.8f}, seconds / 3).SetEase(engine::Ease::InExpo);
  player->FrightenDriver();
  // Both are reset before the tween starts, since RideStep reads them from its first update.
  swallowTimer_ = 0;
  hidden_ = false;
  // The callbacks run after this method has returned, when the plant, the car or the burst may be
  // gone. Handles let them check for that, where raw pointers would dangle.
  engine::Handle<Chomper> self(this);
  engine::Handle<engine::GameObject> hc(&carObject);
  engine::Handle<engine::ParticleSystem> hb(burst);
  engine::PathOptions straight;
  straight.resolution = 10;
  straight.orient = false;
  // Straight pieces between the points: the path of a gullet, not a curve.
  engine::tweens::Path(&carObject, std::move(path), seconds, straight)
      .SetEase(engine::Ease::InOutCubic)
      .SetClock(engine::TweenClock::Fixed)
      .OnUpdate([self, hc] {
        Chomper* c = self.get();
        if (c && hc) c->RideStep(hc.get());
      })
      .OnComplete([self, hb] {
        if (Chomper* c = self.get()) c->RideEnd(hb.get());
      });
  // Counted from the swallow, not from the end of the ride: with a time of 2 the clip comes about
  // a second after RideEnd.
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(3, this, [] { PlayClip("dt_02_08"); });
}

void Chomper::RideStep(engine::GameObject* car) {
  const float seconds = static_cast<float>(time);
  // Adds one fixed step per call, which matches the tween's fixed clock. For a time of 2 the car
  // is hidden from about 0.67 s to 1.2 s.
  swallowTimer_ += engine::Time::fixedDelta;
  if (swallowTimer_ >= seconds * 3 / 5) {
    // To fire again the timer would have to climb back from -10 past 3/5 of the ride, longer than
    // the 2/5 that is left.
    swallowTimer_ = -10;  // once out, it stays out
    ShowPictures(*car, true);
    // Undoes the shrink to 0.8, which has finished by now.
    car->transform().SetLocalScale({1, 1, 1});
  } else if (swallowTimer_ >= seconds / 3 && !hidden_) {
    // Once: the gulp is one sound, not one per physics step.
    hidden_ = true;
    ShowPictures(*car, false);
    PlayClip("dt_02_06");
  }
}

void Chomper::RideEnd(engine::ParticleSystem* burst) {
  if (Jungle* j = jungle.get()) j->OpenCanopy();
  if (LevelHub* hub = LevelHub::Current()) hub->SetStage(LevelStage::Exploration);
  if (burst) burst->Play();
  PlayClip("grass_car", true);
}

}  // namespace dino
