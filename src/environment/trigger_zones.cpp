#include "environment/trigger_zones.hpp"

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/physics/collider2d.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

bool IsThePlayer(const engine::Collider2D& c) { return c.gameObject().tag() == "Player"; }

void Play(const std::string& clip) {
  if (MgrAudio* audio = App::GetAudio(); audio && !clip.empty()) audio->Play(clip);
}

}  // namespace

void FrightenZone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsThePlayer(other)) return;
  LevelHub* hub = LevelHub::Current();
  if (PlayerController* player = hub ? hub->PlayerAs<PlayerController>() : nullptr) player->FrightenDriver();
}

void Touchdown::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsThePlayer(other)) return;
  Play(downAudio);
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
}

void SoundTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsThePlayer(other)) Play(sandAudio);
}

}  // namespace dino
