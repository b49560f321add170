/*
 * Swaps two scenery objects when the player enters, passing over an empty handle, and shifts the
 * marker so that it stands further on if switched on again.
 */
#include "environment/switch_scenes.hpp"

#include "environment/prop_helpers.hpp"

namespace dino {

void SwitchScenes::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsPlayerCollider(other)) return;
  if (engine::GameObject* p = previous.get()) p->SetActive(false);
  if (engine::GameObject* n = next.get()) n->SetActive(true);
  transform().Translate({spacing, 0, 0});
  gameObject().SetActive(false);
}

}  // namespace dino
