/*
 * Reacts to the car's colliders passing through water triggers, and makes a surface mark pulse.
 * The trigger handlers first sort colliders by the "Player" tag or the "Wheel" layer, then switch
 * the car's or its ground checks' water state, or play clips. WaterCheck carries a wheel count, a
 * loop source and a fade from one event to the next, while the pulse restarts itself from its
 * tween's completion.
 */
#include "environment/water_zones.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "vehicles/car.hpp"
#include "vehicles/car_parts.hpp"

namespace dino {

namespace {

// Matches "Player" anywhere in the tag, so a longer tag containing it passes too.
bool TagHasPlayer(const engine::Collider2D& c) { return c.gameObject().tag().find("Player") != std::string::npos; }

bool IsWheel(const engine::Collider2D& c) { return c.gameObject().layer() == engine::Layers::NameToLayer("Wheel"); }

engine::AudioSource* Play(const std::string& clip, bool loop = false) {
  MgrAudio* audio = App::GetAudio();
  // Null for an empty clip or when there is no audio manager, so callers that use the source check
  // it first.
  return audio && !clip.empty() ? audio->Play(clip, loop) : nullptr;
}

// The car of a collider: on its own object or on the body it belongs to.
Car* CarOf(engine::Collider2D& c) {
  if (Car* car = c.GetComponent<Car>()) return car;
  engine::Rigidbody2D* body = c.attachedRigidbody();
  return body ? body->GetComponent<Car>() : nullptr;
}

}  // namespace

void WaterCheck::OnTriggerEnter2D(engine::Collider2D& other) {
  if (TagHasPlayer(other))
    if (Car* car = CarOf(other)) car->SetInWater(true);
  if (!IsWheel(other)) return;
  // Two wheels in and out take the count 0, 1, 2, 1, 0: the loop starts on the first step and
  // fades on the last.
  if (_WheelCount == 0) {
    Play(inWater1);
    _WheelCount = 1;
    // A fade still running from the last exit would otherwise go on lowering the volume.
    fade_.Kill();
    if (engine::AudioSource* loop = Play(waterLoop, true)) {
      loop->volume = 1;
      loop_ = loop;
    }
  } else {
    Play(inWater2);
    // Capped at 2, so a third entry in a row still leaves two exits to reach zero.
    _WheelCount = std::min(_WheelCount + 1, 2);
  }
}

void WaterCheck::OnTriggerExit2D(engine::Collider2D& other) {
  if (TagHasPlayer(other))
    if (Car* car = CarOf(other)) car->SetInWater(false);
  if (!IsWheel(other)) return;
  if (_WheelCount == 2) {
    _WheelCount = 1;
    Play(outWater1);
    return;
  }
  _WheelCount = 0;
  Play(outWater2);
  if (engine::AudioSource* loop = loop_.get()) fade_ = FadeVolume(loop, 0, 1);
}

engine::AudioSource* WaterCheck::loopSource() const { return loop_.get(); }

void InOutWater::OnTriggerEnter2D(engine::Collider2D& other) {
  if (TagHasPlayer(other)) GameHelper::PlayRandomClip(outOfWater);
}

void InOutWater::OnTriggerExit2D(engine::Collider2D& other) {
  if (TagHasPlayer(other)) GameHelper::PlayRandomClip(intoWater);
}

void WaterFogCheck::OnTriggerEnter2D(engine::Collider2D& other) { SetWheels(other, true); }
void WaterFogCheck::OnTriggerExit2D(engine::Collider2D& other) { SetWheels(other, false); }

void WaterFogCheck::SetWheels(engine::Collider2D& other, bool water) {
  if (!TagHasPlayer(other)) return;
  engine::Rigidbody2D* body = other.attachedRigidbody();
  // A collider may sit on a child object; starting from its body's object reaches the ground
  // checks of the whole vehicle.
  engine::GameObject& vehicle = body ? body->gameObject() : other.gameObject();
  for (GroundCheck* check : vehicle.GetComponentsInChildren<GroundCheck>(true)) check->SetInWater(water);
}

void Watermarks::Start() {
  _BaseScale = transform().localScale().x;
  Pulse(true);
}

void Watermarks::Pulse(bool out) {
  // Both targets come from the stored base, so repeated pulses don't drift: a base of 2 with wave
  // 1.05 swings between 2.1 and 2.
  const float to = out ? _BaseScale * wave : _BaseScale;
  // The callback holds a handle, not this, because the mark may be gone when the tween completes.
  engine::Handle<Watermarks> self(this);
  engine::tweens::Scale(&gameObject(), {to, to, to}, _PulseTime)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([self, out] {
        if (Watermarks* me = self.get()) me->Pulse(!out);
      });
}

}  // namespace dino
