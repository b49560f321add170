/*
 * Runs a saucer that follows the player and a great stone that it enlarges or the player bursts. A
 * player's entry starts the following, and FixedUpdate eases the saucer along above its target.
 * FlyToStone then begins a chain in which each tween's completion starts the next step: CastRay,
 * ShineOnStone, HugeStone::Enlarge and finally FlyAway. The callbacks hold handles, so a step is
 * skipped when its saucer has gone.
 */
#include "environment/ufo.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/level_reach.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

void Show(engine::Handle<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

engine::Tween FadePitch(engine::AudioSource* source, float to, float seconds) {
  return engine::tweens::To<float>(
      source, [source] { return source->pitch; }, [source](float v) { source->pitch = v; }, to, seconds);
}

}  // namespace

void HugeStone::Start() {
  for (auto& piece : bodys)
    if (auto* b = piece.get()) b->SetSimulated(false);
}

void HugeStone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (triggered_ || !IsPlayerCollider(other)) return;
  triggered_ = true;
  PlayOnce("dt_06_05");
  const engine::Vec3 from = other.transform().position();
  for (auto& piece : bodys) {
    engine::Rigidbody2D* b = piece.get();
    if (!b) continue;
    b->SetSimulated(true);
    const engine::Vec3 d = b->transform().position() - from;
    // The offset is not normalised, so pieces further from the player are pushed harder: with a
    // power of 10, an offset of (2, 1) gives (20, 10).
    b->AddForce(engine::Vec2{d.x, d.y} * static_cast<float>(power));
    engine::Handle<engine::GameObject> held(&b->gameObject());
    engine::SpriteRenderer* sprite = b->GetComponentInChildren<engine::SpriteRenderer>();
    engine::Tween fade = FadeSpriteOut(sprite, 5, engine::Ease::Linear);
    // A piece waits 5 s, fades for 5 s and goes; one that got no fade is removed after the same 10
    // s.
    if (fade) {
      fade.SetDelay(5).OnComplete([held] {
        if (engine::GameObject* o = held.get()) engine::Destroy(o);
      });
    } else {
      engine::Destroy(&b->gameObject(), 10);
    }
  }
}

void HugeStone::Enlarge(Ufo* ufo) {
  PlayOnce("anm_stone_xiao");
  engine::Handle<Ufo> hu(ufo);
  // All this waits for the 1.5 s growth to end. The cheer and the change of stage don't depend on
  // the saucer, and happen even if it has gone.
  engine::tweens::Scale(&gameObject(), {1, 1, 1}, 1.5f).OnComplete([hu] {
    if (Ufo* u = hu.get()) u->FlyAway();
    if (PlayerController* p = HubPlayer()) p->ReactCheer();
    if (LevelHub* g = LevelHub::Current()) g->SetStage(LevelStage::Exploration);
  });
}

void Ufo::Start() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>();
  Show(ray, false);
  Show(shinning, false);
}

void Ufo::OnTriggerEnter2D(engine::Collider2D& other) {
  if (following_ || leaving_ || !IsPlayerCollider(other)) return;
  following_ = true;
  target_ = &other.gameObject();
  // FlyToStone clears following_ well before leaving_ is set, and the disabled collider keeps a
  // new entry from restarting the chase in between.
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
  if (!firstUFO)
    if (engine::GameObject* first = firstObject.get()) engine::Destroy(first);
  if (MgrAudio* audio = App::GetAudio()) {
    audio->Stop("dt_06_ufo");
    if (engine::AudioSource* hum = audio->Play("dt_06_ufoloop", true, 0, 0.8f)) {
      // Kept so that FlyToStone can raise the pitch to 1.2 and FlyAway can fade the hum out.
      hum_ = hum;
      FadeVolume(hum, 1, 1);
      FadePitch(hum, 1, 1);
    }
  }
  Show(sound, false);
  if (engine::AudioSource* s = sos.get()) s->Stop();
  if (PlayerController* p = HubPlayer()) p->FrightenDriver();
}

void Ufo::FixedUpdate() {
  if (!following_) return;
  engine::GameObject* t = target_.get();
  if (!t) {
    following_ = false;
    return;
  }
  const engine::Vec3 to = t->transform().position() + engine::Vec3{0, static_cast<float>(offset), 0};
  const engine::Vec3 at = transform().position();
  // Each step closes a share of the gap, 4% at a fixedDelta of 0.02, so the saucer trails its
  // target and slows as it nears it. The cap at 1 prevents overshooting on a long step.
  const float k = std::min(1.0f, 2 * engine::Time::fixedDelta);
  transform().SetPosition(at + (to - at) * k);
  // Only a saucer marked firstUFO leaves by itself at the boundary; another keeps following until
  // FlyToStone or FlyAway is called or its target goes.
  if (firstUFO && transform().position().x >= static_cast<float>(boundary)) {
    following_ = false;
    FlyAway();
  }
}

void Ufo::FlyToStone() {
  HugeStone* stone = hugeStone.get();
  if (!stone) return;
  // Following has to end before the tween starts, or FixedUpdate would keep pulling the saucer
  // back to the player.
  following_ = false;
  if (engine::SkeletonAnimation* s = skeleton_.get()) s->ClearTracks();
  if (engine::AudioSource* hum = hum_.get()) FadePitch(hum, 1.2f, 0.5f);
  // The goal is up and to the left of the stone, (35, 7) for one at (40, 2); the saucer keeps its
  // own z.
  const engine::Vec3 over = stone->transform().position() + engine::Vec3{-5, 5, 0};
  engine::Handle<Ufo> self(this);
  engine::tweens::Move(&gameObject(), {over.x, over.y, transform().position().z}, 1.5f).OnComplete([self] {
    if (Ufo* u = self.get()) u->CastRay();
  });
}

void Ufo::CastRay() {
  engine::GameObject* beam = ray.get();
  // Without a ray the chain goes straight on, since stopping here would leave the stone small and
  // the saucer hovering.
  if (!beam) {
    ShineOnStone();
    return;
  }
  beam->SetActive(true);
  engine::tweens::Scale(beam, {2.5f, 2.5f, 1}, 1);
  PlayOnce("anm_ufo_bo");
  engine::Handle<Ufo> self(this);
  // Moved in its parent's space, so a ray hung from the saucer stays with it if the saucer moves.
  const engine::Vec3 to = rayPos ? rayPos->transform().position() : beam->transform().position();
  const engine::Transform* parent = beam->transform().parent();
  // MoveLocal needs the goal in the parent's space; without a parent the world position serves as
  // it is. When rayPos is empty the goal is the beam's own place, and the tween merely holds back
  // the next step for a second.
  const engine::Vec3 local = parent ? parent->InverseTransformPoint(to) : to;
  engine::tweens::MoveLocal(beam, local, 1).OnComplete([self] {
    if (Ufo* u = self.get()) u->ShineOnStone();
  });
}

void Ufo::ShineOnStone() {
  Show(shinning, true);
  if (HugeStone* stone = hugeStone.get()) stone->Enlarge(this);
  if (engine::GameObject* shine = shinning.get(); shine && shinningPos)
    engine::tweens::Move(shine, shinningPos->transform().position(), 1.5f);
}

void Ufo::FlyAway() {
  // Both the boundary check and the end of Enlarge lead here, and the flag lets the climb and the
  // fades start only once.
  if (leaving_) return;
  leaving_ = true;
  following_ = false;
  if (ray) {
    Show(ray, false);
    Show(shinning, false);
  }
  if (engine::AudioSource* hum = hum_.get()) {
    FadeVolume(hum, 0, 2);
    FadePitch(hum, 0.9f, 2);
  }
  // The climb takes 5 s and the hum fades in 2, so the sound has died away before the object is
  // destroyed.
  engine::Handle<engine::GameObject> self(&gameObject());
  engine::tweens::Move(&gameObject(), transform().position() + engine::Vec3{0, 15, 0}, 5).OnComplete([self] {
    if (engine::GameObject* o = self.get()) engine::Destroy(o);
  });
}

}  // namespace dino
