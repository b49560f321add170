/*
 * Brings down a stack of cones the first time the target touches the trigger, by switching on
 * physics simulation for each linked body, then switches its own trigger off.
 */
#include "environment/cone.hpp"

#include "core/game_helper.hpp"
#include "core/sound_names.hpp"
#include "engine/physics/collider2d.hpp"

namespace dino {

void Cone::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* wanted = target.get();
  // An unset or vanished target leaves the stack waiting, with fallen_ still false.
  if (fallen_ || !wanted) return;
  engine::Rigidbody2D* body = other.attachedRigidbody();
  // The target may carry its collider on a child object, so the object that owns the attached body
  // counts as well.
  bool itself = &other.gameObject() == wanted || (body && &body->gameObject() == wanted);
  if (!itself) return;
  fallen_ = true;
  for (auto& cone : cones)
    if (auto* b = cone.get()) b->SetSimulated(true);
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
  GameHelper::PlayRandomClip({SoundNames::dt_stb_crack01, SoundNames::dt_stb_crack02, SoundNames::dt_stb_crack03});
}

}  // namespace dino
