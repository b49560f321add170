/*
 * Reports the player's entry into a music zone to the BgmGroup found among its parents; without a
 * group nothing happens.
 */
#include "level/zone_bgm.hpp"

#include "core/bgm_group.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"

namespace dino {

void ZoneBgm::Awake() { group = GetComponentInParent<BgmGroup>(); }

void ZoneBgm::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (BgmGroup* g = group.get()) g->EnterZone(this);
}

}  // namespace dino
