/*
 * Moves a shot each frame along a line or an arc, steers it to the boss if it is guided, and
 * closes with an explosion and a sound. Awake records the launch point, stage and boss that the
 * later flight relies on. Collision, lifetime and leaving the view all go through End, while
 * OnDestroy covers a removal from outside. They share ended_, which keeps the effects from being
 * left twice.
 */
#include "vehicles/bullet.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "vehicles/shot_target.hpp"

namespace dino {

namespace {

// "water" with "dino" gives skill_water_dino01 to skill_water_dino03.
std::vector<std::string> Three(const std::string& element, const char* kind) {
  std::vector<std::string> out;
  for (int i = 1; i <= 3; ++i) out.push_back("skill_" + element + "_" + kind + "0" + std::to_string(i));
  return out;
}

float Heading(engine::Vec2 v) { return std::atan2(v.y, v.x) * engine::kRadToDeg; }

}  // namespace

// The elements must stand in BulletType order, as PlayImpactSound finds a list by number: fire,
// type 5, owns lists 10 and 11.
Bullet::Bullet() {
  for (const char* element : {"water", "ele", "holy", "mis", "wind", "fire"}) {
    clips.push_back(Three(element, "dino"));
    clips.push_back(Three(element, "er"));
  }
}

void Bullet::Awake() {
  age = 0;
  if (LevelHub* game = Hub()) {
    // Read once, so a shot fired before the pursuit flies its arc without the pursuit shift even
    // if the stage changes meanwhile.
    stage = game->GetStage();
    boss = game->BossObject();
  }
  engine::Vec3 p = transform().position();
  startX = p.x;
  startY = p.y;
}

void Bullet::Update() {
  if (ended_) return;
  float dt = engine::Time::delta;
  if (ballistic == BallisticType::parabola) FlyParabola(dt);
  else FlyStraight(dt);
  // Age grows after the move, so the first frame of an arc is evaluated at startX itself.
  age += dt;
  if (age >= liftTime) End(false);
}

void Bullet::StartHomingSound() {
  // Guided flight calls this on each steered frame; the flag limits it to one sound per shot.
  if (homingSoundPlayed) return;
  homingSoundPlayed = true;
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound("skill_follow", false, 1, 1, nullptr, false);
}

bool Bullet::TurnToBoss(float factor) {
  engine::GameObject* b = boss.get();
  if (!b) return false;
  engine::Vec3 to = b->transform().position() - transform().position();
  if (std::fabs(to.x) < 1e-5f && std::fabs(to.y) < 1e-5f) return true;  // on the boss: keep the heading
  float now = transform().rotation();
  // Wrapping avoids the long way round: from 170 to -170 degrees is a turn of 20, not -340. With a
  // factor of 0.15 one call then turns by 3 degrees, and the next by 0.15 of what is left.
  float turn = engine::math::WrapDegrees(Heading({to.x, to.y}) - now);
  transform().SetRotation(now + turn * factor);
  return true;
}

void Bullet::FlyStraight(float dt) {
  // A guided straight shot keeps its launch heading for the first 0.15 s before it starts to
  // steer.
  if (isGuide && age >= 0.15f && boss) {
    StartHomingSound();
    TurnToBoss(0.15f);
  }
  engine::Vec2 r = transform().right();
  transform().Translate({r.x * speed * dt, r.y * speed * dt, 0});
}

void Bullet::FlyParabola(float dt) {
  if (isGuide && boss) {  // a homing shot leaves its arc at once; with no boss it keeps to the arc
    StartHomingSound();
    TurnToBoss(0.1f);
    engine::Vec2 r = transform().right();
    transform().Translate({r.x * speed * dt, r.y * speed * dt, 0});
    return;
  }
  engine::Vec2 from{startX, startY}, to{TargetX, TargetY};
  // The place on the arc is computed from age rather than added up, and x advances at half of
  // speed: with speed 10 the shot is 2 units past startX after 0.4 s.
  float x = startX + speed * 0.5f * age;
  engine::Vec2 p = GameHelper::ParabolaPoint(from, to, x);
  engine::Vec2 ahead = GameHelper::ParabolaPoint(from, to, x + speed * 0.5f * dt);
  // Start and target are fixed world points, so in the pursuit the whole arc is carried forward by
  // the distance covered since launch.
  float shift = 0;
  if (stage == LevelStage::Pursuit)
    if (LevelHub* game = Hub()) shift = game->PursuitSpeed() * age;
  transform().SetPosition({p.x + shift, p.y, 0});
  engine::Vec2 facing = ahead - p;
  // When both points coincide, as with a zero time step, the old rotation stays; atan2 of a zero
  // vector would snap it to 0.
  if (facing.SqrLength() > 1e-12f) transform().SetRotation(Heading(facing));
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (ended_) return;
  static const int enemy = engine::Layers::NameToLayer("Enemy");
  static const int obstacle = engine::Layers::NameToLayer("Obstacle");
  engine::GameObject& touched = other.gameObject();
  int layer = touched.layer();
  if (layer != enemy && layer != obstacle) return;
  // PlayImpactSound reads this later. A shot that ends without a collision keeps the initial true
  // and so draws from the same list as a hit.
  hit = layer == enemy;
  // A breakable stone answers the message; other obstacles have no handler for it.
  if (!hit) touched.SendMessage("Break");
  if (hit && isAnaesthesia) {
    if (ShotTarget* target = touched.GetComponentInParent<ShotTarget>()) target->OnAnaesthetised();
    else engine::Log::Warning("The anaesthetic struck no boss; nothing slowed");
  }
  End(hit);
}

void Bullet::OnBecameInvisible() {
  if (!ended_) End(false);
}

void Bullet::End(bool reportHit) {
  // Set before anything else, so that OnDestroy, which follows from the Destroy below, does not
  // leave the effects again and later triggers are ignored.
  ended_ = true;
  if (LevelHub* game = Hub()) game->OnBulletFinished(reportHit, &gameObject());
  LeaveEffects();
  engine::Destroy(&gameObject());
}

void Bullet::OnDestroy() {
  // Cleared with the spawned shots: it still explodes. Not when the scene itself is closing, where
  // the hub has already gone and nothing may be created any more.
  if (!ended_ && Hub()) LeaveEffects();
  ended_ = true;
}

void Bullet::LeaveEffects() {
  engine::Vec3 at = transform().position();
  if (!baozha.empty())
    if (engine::GameObject* boom = engine::Instantiate(baozha, at, 0)) {
      engine::Vec3 scale = transform().localScale();
      // The shot's scale goes to the direct children of the explosion, while its root keeps its
      // own.
      for (std::size_t i = 0; i < boom->childCount(); ++i) boom->child(i)->transform().SetLocalScale(scale);
      engine::Destroy(boom, 2.5f);
    }
  PlayImpactSound();
}

void Bullet::PlayImpactSound() {
  MgrAudio* audio = App::GetAudio();
  if (!audio) return;
  if (engine::AudioSource* follow = audio->FindSource("skill_follow")) follow->Stop();
  int k = static_cast<int>(type);
  if (k < 0 || k > 5) return;
  // Holy, type 2, takes list 4 when hit is true and list 5 after an obstacle.
  const auto& list = clips[static_cast<std::size_t>(2 * k + (hit ? 0 : 1))];
  if (list.empty()) return;
  const std::string& clip = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  audio->PlaySound(clip, false, 1, isHuge ? 0.8f : 1.0f, nullptr, false);
}

}  // namespace dino
