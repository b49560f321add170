/*
 * Trigger handlers that turn the player's arrival in a region into zone music, ambience, a bump
 * sound or a cheer. Each handler first drops colliders whose object lacks the Player tag, then
 * fetches the group, audio manager or game it needs and skips that step when there is none.
 */
#include "level/sound_zones.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "level/bgm_group.hpp"
#include "core/mgr_audio.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "level/game_controller.hpp"
#include "vehicles/car.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {
// These zones take the exact tag; only the checkpoint chain looks further.
bool IsPlayer(const engine::Collider2D& other) { return other.gameObject().CompareTag("Player"); }
}  // namespace

void ZoneBgm::Awake() { group = GetComponentInParent<BgmGroup>(); }

void ZoneBgm::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayer(other)) return;
  if (BgmGroup* g = group.get()) g->EnterZone(this);
  // The car learns its ground even when the zone found no group.
  if (Car* car = other.gameObject().GetComponent<Car>()) car->SetOnSand(sand);
}

void ZoneSound::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayer(other)) return;
  MgrAudio* audio = App::GetAudio();
  engine::AudioSource* s = audio ? audio->PlaySound(clip, loop, 1, 1, nullptr, false) : nullptr;
  if (!s) return;
  // Silenced before the fade, so the clip rises from 0 to volume over time seconds instead of
  // starting loud.
  s->volume = 0;
  s->spatialBlend = 1;  // fully positional, heard from the zone
  s->transform().SetPosition(transform().position());
  FadeVolume(s, volume, time);
}

void ZoneSound::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayer(other)) return;
  MgrAudio* audio = App::GetAudio();
  // No source is kept from the entry: it is looked up by clip name, so zones using the same clip
  // are not told apart here.
  if (engine::AudioSource* s = audio ? audio->FindSource(clip) : nullptr) FadeVolume(s, 0, time);
}

void WallSound::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayer(other)) return;
  const auto& clips = front ? frontClips : tailClips;
  if (clips.empty()) return;
  // Relies on the integer Range leaving out its upper bound: two clips give index 0 or 1. An empty
  // list must have returned before this.
  const std::string& name = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(name, false, 1, 1, nullptr, false);
}

void CheerZone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayer(other)) return;
  GameController* game = GameController::Find();
  if (PlayerController* player = game ? game->GetPlayer() : nullptr) player->Cheer();
}

}  // namespace dino
