#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

// Small rules the sea props share.

/// The player's vehicle carries the tag "Player"; some props take any tag that contains it.
inline bool IsPlayerTag(const std::string& tag, bool exact) {
  return exact ? tag == "Player" : tag.find("Player") != std::string::npos;
}
inline bool IsPlayerCollider(const engine::Collider2D& c, bool exact = false) {
  return IsPlayerTag(c.gameObject().tag(), exact);
}

/// Fades a sprite's tint to clear over seconds; an empty tween for no sprite.
inline engine::Tween FadeSpriteOut(engine::SpriteRenderer* sprite, float seconds, engine::Ease ease) {
  if (!sprite) return {};
  engine::Color to = sprite->color;
  to.a = 0;
  return engine::tweens::Value(
             sprite, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; }, to, seconds)
      .SetEase(ease);
}

/// A point drawn evenly inside the unit circle.
inline engine::Vec2 InsideUnitCircle() {
  const float angle = engine::Random::Range(0.0f, 6.2831853f);
  const float r = std::sqrt(engine::Random::Range(0.0f, 1.0f));
  return {r * std::cos(angle), r * std::sin(angle)};
}

/// Every sprite of the object and its children.
inline std::vector<engine::SpriteRenderer*> SpritesOf(engine::GameObject& object) {
  return object.GetComponentsInChildren<engine::SpriteRenderer>(true);
}

/// A stone that hangs until it falls, before its first frame: its own body, held still unless it
/// is already falling, and for a big one every other body in it as a piece, out of the simulation.
inline void HoldHangingStone(engine::Component& stone, bool big, bool falling, engine::Handle<engine::Rigidbody2D>& body,
                             std::vector<engine::Handle<engine::Rigidbody2D>>& pieces) {
  body = stone.GetComponent<engine::Rigidbody2D>();
  if (big) {
    for (engine::Rigidbody2D* piece : stone.GetComponentsInChildren<engine::Rigidbody2D>(true)) {
      if (piece == body.get()) continue;
      piece->SetSimulated(false);
      pieces.emplace_back(piece);
    }
  }
  if (engine::Rigidbody2D* b = body.get(); b && !falling) b->SetConstraints(engine::kFreezeAll);
}

/// A big hanging stone bursting where it lands: its pieces fall free and all its sprites fade.
inline void BurstHangingStone(engine::GameObject& stone, const std::vector<engine::Handle<engine::Rigidbody2D>>& pieces,
                              float fadeSeconds) {
  for (auto& piece : pieces)
    if (engine::Rigidbody2D* p = piece.get()) p->SetSimulated(true);
  for (engine::SpriteRenderer* s : SpritesOf(stone)) FadeSpriteOut(s, fadeSeconds, engine::Ease::InQuart);
}

}  // namespace dino
