/*
 * Handles falling meteors and the swarm that drops them. A Meteor flies along its direction until
 * its trigger meets an obstacle; a big one then strikes and stays, a small one lands and is
 * destroyed. MeteoricSwarm creates the big ones in Update as the car passes its points, and the
 * small ones in a routine that runs until it is stopped or the swarm is gone.
 */
#include "environment/meteors.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

const std::vector<std::string> kBigFalls = {"dt_mete01", "dt_mete03"};
const std::vector<std::string> kImpacts = {"dt_explode_mete01", "dt_explode_mete02", "dt_explode_mete03"};
constexpr float kBelowWorld = -10;
constexpr float kFrightRange = 4;

void PlayRandom(const std::vector<std::string>& names) {
  if (MgrAudio* audio = App::GetAudio()) audio->Play(names[engine::Random::Range(0, static_cast<int>(names.size()))]);
}

}  // namespace

void Meteor::Start() {
  // Crater and wave start hidden; Strike shows them.
  for (auto& part : slope)
    if (engine::GameObject* o = part.get()) o->SetActive(false);
  if (engine::GameObject* w = wave.get()) w->SetActive(false);
  if (isPreserve) PlayRandom(kBigFalls);
  else if (MgrAudio* audio = App::GetAudio()) audio->Play("dt_mete02");
}

void Meteor::FixedUpdate() {
  if (!moving_) return;
  engine::Vec3 d = direction;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Normalising makes speed true units per second whatever the length of direction: the default
  // direction at speed 12 falls about 11.5 and drifts left about 3.4 a second. A zero direction
  // leaves the meteor in place.
  if (length > 0) d = d * (1 / length);
  transform().SetPosition(transform().position() + d * (static_cast<float>(speed) * engine::Time::fixedDelta));
  // A small meteor that misses the ground is removed here, since Land never runs for it.
  if (!isPreserve && transform().position().y < kBelowWorld) engine::Destroy(&gameObject());
}

void Meteor::OnTriggerEnter2D(engine::Collider2D& other) {
  // The moving_ test makes the first contact the only one, even if the meteor touches several
  // obstacles.
  if (!moving_ || other.gameObject().layer() != engine::Layers::NameToLayer("Obstacle")) return;
  if (isPreserve) Strike();
  else Land();
}

void Meteor::Strike() {
  PlayRandom(kImpacts);
  if (!explosive.path.empty())
    if (engine::GameObject* burst = engine::Instantiate(explosive, transform().position(), 0)) engine::Destroy(burst, 2.5f);
  for (auto& p : particles)
    if (engine::ParticleSystem* s = p.get()) s->Stop();
  for (auto& part : slope)
    if (engine::GameObject* o = part.get()) o->SetActive(true);
  // The meteor sinks half a unit only after the burst was placed, so the burst stays at the point
  // of impact.
  transform().SetPosition(transform().position() + engine::Vec3{0, -0.5f, 0});
  moving_ = false;
  if (engine::GameObject* w = wave.get()) {
    w->SetActive(true);
    // The wave may be destroyed before its 0.75 s of growing is over, hence the handle.
    engine::Handle<engine::GameObject> hw(w);
    engine::tweens::Scale(w, {4, 4, 1}, 0.75f).OnComplete([hw] {
      if (engine::GameObject* o = hw.get()) o->SetActive(false);
    });
  }
  LevelHub* g = LevelHub::Current();
  if (!g || !g->VehicleObject()) return;
  const engine::Vec3 car = g->GetVehiclePosition();
  const engine::Vec3 at = transform().position();
  // Measured in the plane from the sunken position: a car 3 across and 2 down is about 3.6 away
  // and frightens the driver, one 3 across and 3 down is not close enough.
  if (std::hypot(car.x - at.x, car.y - at.y) < kFrightRange)
    if (PlayerController* p = g->PlayerAs<PlayerController>()) p->FrightenDriver();
}

// A shower meteor stops at the ground, lets its trail die and fades out; then it is gone.
void Meteor::Land() {
  moving_ = false;
  landed_ = true;
  for (auto& p : particles)
    if (engine::ParticleSystem* s = p.get()) s->Stop();
  for (engine::SpriteRenderer* sprite : SpritesOf(gameObject())) FadeSpriteOut(sprite, fadeTime, engine::Ease::Linear);
  // Uses the same time as the fade, so the object goes as its sprites reach zero.
  engine::Destroy(&gameObject(), fadeTime);
}

void MeteoricSwarm::Update() {
  LevelHub* g = LevelHub::Current();
  if (!g || g->GetStage() != LevelStage::Exploration || !g->VehicleObject()) return;
  // Points are taken strictly in list order, at most one per frame; a point the car has already
  // passed still waits for those before it.
  if (nextDrop_ >= static_cast<int>(transforms.size())) return;
  engine::GameObject* point = transforms[static_cast<std::size_t>(nextDrop_)].get();
  if (point && g->GetVehiclePosition().x < point->transform().position().x) return;
  ++nextDrop_;
  // An empty point is skipped without a drop, so it cannot block the ones after it.
  if (point) engine::Instantiate(bigMeteor, point->transform().position(), 0);
}

engine::Routine MeteoricSwarm::MeteorShower() { return Shower(engine::Handle<MeteoricSwarm>(this)); }

// Static, with the handle passed by value, so the coroutine keeps no bare pointer to the swarm.
// The handle is resolved anew after each wait, and the shower ends by itself if the swarm was
// destroyed meanwhile.
engine::Routine MeteoricSwarm::Shower(engine::Handle<MeteoricSwarm> self) {
  for (;;) {
    MeteoricSwarm* swarm = self.get();
    if (!swarm) co_return;
    engine::GameObject* a = swarm->leftDown.get();
    engine::GameObject* b = swarm->rightUp.get();
    if (a && b) {
      const engine::Vec3 low = a->transform().position();
      const engine::Vec3 high = b->transform().position();
      const engine::Vec3 at{engine::Random::Range(low.x, high.x), engine::Random::Range(low.y, high.y), 0};
      engine::Instantiate(swarm->smallMeteor, at, 0, &swarm->gameObject());
    }
    // Waits even when a corner is missing; without that the loop would spin forever within one
    // frame.
    co_await engine::Seconds{swarm->interval};
  }
}

}  // namespace dino
