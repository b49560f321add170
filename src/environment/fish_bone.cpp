/*
 * Answers the submarine's touch with sound and a single closing of the jaw. Collisions rattle
 * every time, while both the collision and the trigger path lead to CloseJaw, guarded by the
 * shared triggered_ flag.
 */
#include "environment/fish_bone.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"

namespace dino {
namespace {
void Play(const std::string& clip) {
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(clip, false, 1, 1, nullptr, false);
}
}  // namespace

void FishBone::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other || !IsPlayerTag(other->tag(), false)) return;
  GameHelper::PlayRandomClip(clips, 1, 1);
  // The height is that of the object that bumped it. With the limit at -18, a bump at -18 or -17
  // closes the jaw and one at -19 does not.
  if (!triggered_ && other->transform().position().y >= static_cast<float>(heihtLimit)) CloseJaw();
}

void FishBone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!triggered_ && IsPlayerCollider(other)) CloseJaw();
}

void FishBone::CloseJaw() {
  // Set before the tween starts, so contacts during the three seconds of closing cannot restart
  // it.
  triggered_ = true;
  Play("dt_10_04");
  // Without a chin the first sound still plays and the flag stays set, but the closing sound is
  // never reached.
  if (engine::GameObject* jaw = chin.get())
    engine::tweens::Rotate(jaw, kCloseAngle, kCloseTime).OnComplete([] { Play("dt_10_04_close"); });
}

}  // namespace dino
