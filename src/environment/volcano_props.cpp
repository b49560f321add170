/*
 * Props of the volcano levels react here to the car and to falling lava. MagmaMaker runs two timed
 * routines side by side, one shaping the cone and one throwing blobs. A flying Magma blob turns
 * with its velocity until it touches the Obstacle layer, then becomes a puddle and later joins
 * that layer itself, so the next blobs can land on it. BurntWood, FogController and Lizi are
 * simple triggers, the first two firing once. Work that resumes after a delay goes through
 * handles, because its objects may be gone by then.
 */
#include "environment/volcano_props.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

bool OnObstacleLayer(const engine::GameObject& o) { return o.layer() == engine::Layers::NameToLayer("Obstacle"); }

void FrightenDriver() {
  LevelHub* g = LevelHub::Current();
  if (PlayerController* p = g ? g->PlayerAs<PlayerController>() : nullptr) p->FrightenDriver();
}

// A zero vector comes back unchanged instead of being divided by zero.
engine::Vec2 Normalised(engine::Vec2 v) {
  const float length = std::hypot(v.x, v.y);
  return length > 0 ? v * (1 / length) : v;
}

// The x and z scales are read at the call and kept as targets; only y changes.
engine::Tween ScaleY(engine::GameObject* o, float y, float seconds) {
  engine::Vec3 s = o->transform().localScale();
  s.y = y;
  return engine::tweens::Scale(o, s, seconds);
}

}  // namespace

// Throw's opening 0.4 s equals Squash's first two waits, so the first blobs leave just as the cone
// starts back to its normal height.
void MagmaMaker::OnTriggerEnter2D(engine::Collider2D& other) {
  if (triggered_ || !IsPlayerCollider(other, true)) return;
  triggered_ = true;
  StartRoutine(Squash(engine::Handle<MagmaMaker>(this)));
  StartRoutine(Throw(engine::Handle<MagmaMaker>(this)));
  FrightenDriver();
}

// The cone goes to 0.85 by 0.2 s, to 1.1 by 0.4 s and to 1 by 0.5 s, when the skeleton animation
// starts. The routine is static and looks its maker up again after every wait, since a raw pointer
// could dangle across a co_await.
engine::Routine MagmaMaker::Squash(engine::Handle<MagmaMaker> self) {
  MagmaMaker* m = self.get();
  engine::GameObject* cone = m ? m->volcano.get() : nullptr;
  if (cone) ScaleY(cone, 0.85f, 0.2f);
  co_await engine::Seconds{0.2};
  if (!(m = self.get())) co_return;
  if ((cone = m->volcano.get())) ScaleY(cone, 1.1f, 0.2f);
  co_await engine::Seconds{0.2};
  if (!(m = self.get())) co_return;
  if ((cone = m->volcano.get())) ScaleY(cone, 1, 0.1f);
  if (engine::ParticleSystem* p = m->par.get()) {
    p->emissionRate = 20;
    p->Play();
  }
  if (engine::ParticleSystem* s = m->smoke.get()) s->Play();
  co_await engine::Seconds{0.1};
  if (!(m = self.get())) co_return;
  if (engine::SkeletonAnimation* s = m->skeleton.get(); s && !m->anim.empty()) s->SetAnimation(0, m->anim, false);
}

// Pair i starts further out and lower and is pushed 60 less than the one before: i = 0 gives 300
// at (0.5, 0), i = 3 gives 120 at (3.5, -0.9). The push reaches zero at i = 5.
engine::Routine MagmaMaker::Throw(engine::Handle<MagmaMaker> self) {
  co_await engine::Seconds{0.4};
  for (int i = 0;; ++i) {
    MagmaMaker* m = self.get();
    if (!m || i >= m->num) co_return;
    engine::GameObject* crater = m->startPos.get();
    if (!crater) co_return;
    const engine::Vec3 at = crater->transform().position();
    const float fi = static_cast<float>(i);
    if (engine::GameObject* blob = engine::Instantiate(m->magma, at + engine::Vec3{fi + 0.5f, -0.3f * fi, 0}, 0, crater))
      if (auto* body = blob->GetComponent<engine::Rigidbody2D>())
        body->AddForce(Normalised({1, 1}) * (300 - 60 * fi));
    // The left blob uses one random r for both place and push, so the fan is uneven but
    // consistent: r = 1.25 puts it at (-1.75, -0.375) with a push of 225.
    const float r = engine::Random::Range(fi, fi + 0.5f);
    if (engine::GameObject* blob = engine::Instantiate(m->magma, at + engine::Vec3{-(r + 0.5f), -0.3f * r, 0}, 0, crater)) {
      // The left blob is mirrored in y; landing undoes this by taking absolute scales.
      blob->transform().SetLocalScale({1, -1, 1});
      if (auto* body = blob->GetComponent<engine::Rigidbody2D>()) body->AddForce(Normalised({-1, 1}) * (300 - 60 * r));
    }
    co_await engine::Seconds{0.025};
  }
}

// It cannot land on the crater it leaves: its collider wakes a second later.
void Magma::Start() {
  engine::Collider2D* c = col.get();
  if (!c) return;
  c->SetEnabled(false);
  engine::Handle<engine::Collider2D> held(c);
  auto wake = [held] {
    if (engine::Collider2D* own = held.get()) own->SetEnabled(true);
  };
  // Without the tool to delay the call, the collider is woken at once rather than left off
  // forever.
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(1, this, wake);
  else wake();
}

void Magma::FixedUpdate() {
  engine::Rigidbody2D* b = body.get();
  if (!flying_ || !b) return;
  const engine::Vec2 v = b->velocity();
  if (v.x == 0 && v.y == 0) return;
  const engine::Vec2 right = transform().right();
  const float k = engine::Time::fixedDelta;
  const engine::Vec2 turned = right + (Normalised(v) - right) * k;
  transform().SetRotation(std::atan2(turned.y, turned.x) * 57.29578f);
}

// Clearing flying_ first makes landing happen once and also stops the turning in FixedUpdate,
// which would tilt the puddle again.
void Magma::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!flying_ || !collision.gameObject || !OnObstacleLayer(*collision.gameObject)) return;
  flying_ = false;
  if (engine::GameObject* v = venom.get()) v->SetActive(false);
  if (engine::SkeletonAnimation* s = skeleton.get()) {
    s->gameObject().SetActive(true);
    s->SetAnimation(0, appear, false);
    s->AddAnimation(0, loop, true, 0);
  }
  // The puddle lies flat and right way up where it landed, whichever way the blob flew in.
  const engine::Vec3 s = transform().localScale();
  transform().SetLocalScale({std::fabs(s.x), std::fabs(s.y), s.z});
  engine::Rigidbody2D* b = body.get();
  if (b) {
    b->SetAngularVelocity(0);
    b->SetRotation(0);
    // Only y stays free, so the puddle can still sink onto the ground for half a second before
    // settle freezes it completely.
    b->SetConstraints(static_cast<engine::RigidbodyConstraints2D>(engine::kFreezePositionX | engine::kFreezeRotation));
  }
  engine::Handle<Magma> self(this);
  auto settle = [self] {
    Magma* m = self.get();
    if (!m) return;
    m->gameObject().SetLayer(engine::Layers::NameToLayer("Obstacle"));
    if (engine::Rigidbody2D* own = m->body.get()) own->SetConstraints(engine::kFreezeAll);
  };
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.5f, this, settle);
  else settle();
}

void BurntWood::OnTriggerEnter2D(engine::Collider2D& other) {
  if (triggered_ || !IsPlayerCollider(other)) return;
  triggered_ = true;
  for (auto& b : bodys)
    if (engine::Rigidbody2D* body = b.get()) body->SetConstraints(engine::kConstraintsNone);
  if (MgrAudio* audio = App::GetAudio()) audio->Play("dt_06_02");
  // The routine gets its own copy of the handles, so after its wait it needs nothing from this
  // component.
  StartRoutine(Settle(bodys));
}

// The pieces are free to move for a tenth of a second, then stay frozen wherever they have got to.
engine::Routine BurntWood::Settle(std::vector<engine::Handle<engine::Rigidbody2D>> bodys) {
  co_await engine::Seconds{0.1};
  for (auto& b : bodys)
    if (engine::Rigidbody2D* body = b.get()) body->SetConstraints(engine::kFreezeAll);
}

void FogController::Start() { ps_ = GetComponentInChildren<engine::ParticleSystem>(); }

void FogController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject) Rise(*collision.gameObject);
}

void FogController::OnTriggerEnter2D(engine::Collider2D& other) { Rise(other.gameObject()); }

// Solid and trigger contacts both end here. triggered_ is set only when there is a particle system
// to play and the other object is an obstacle, so other contacts do not use up the one shot.
void FogController::Rise(const engine::GameObject& other) {
  engine::ParticleSystem* p = ps_.get();
  if (triggered_ || !p || !OnObstacleLayer(other)) return;
  triggered_ = true;
  p->Play();
}

// There is no one-shot flag: every entry starts the particles and every exit stops them.
void Lizi::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other, true)) return;
  for (auto& s : ps)
    if (engine::ParticleSystem* p = s.get()) p->Play();
}

void Lizi::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other, true)) return;
  for (auto& s : ps)
    if (engine::ParticleSystem* p = s.get()) p->Stop();
}

}  // namespace dino
