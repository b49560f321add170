/*
 * Answers a collider whose object is tagged exactly "Player" with a fright or a sound clip, and
 * ignores longer tags that merely contain the word. The fright needs a current LevelHub with a
 * player; without one the entry passes unanswered.
 */
#include "environment/trigger_zones.hpp"

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/physics/collider2d.hpp"
#include "environment/level_reach.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

bool IsThePlayer(const engine::Collider2D& c) { return c.gameObject().tag() == "Player"; }

}  // namespace

void FrightenZone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsThePlayer(other)) return;
  LevelHub* hub = LevelHub::Current();
  if (PlayerController* player = hub ? hub->PlayerAs<PlayerController>() : nullptr) player->FrightenDriver();
}

void Touchdown::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsThePlayer(other)) return;
  PlayOnce(downAudio);
  // With its collider off the zone gets no more entries.
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
}

void SoundTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsThePlayer(other)) PlayOnce(sandAudio);
}

}  // namespace dino
