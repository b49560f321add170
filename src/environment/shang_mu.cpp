/*
 * Makes a log rise and bob after its first contact with the "Obstacle" layer. The collision starts
 * a short delay, then Rise lifts the log by tween, and the end of that tween starts the endless
 * bob.
 */
#include "environment/shang_mu.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void ShangMu::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (triggered_ || !collision.gameObject) return;
  if (collision.gameObject->layer() != engine::Layers::NameToLayer("Obstacle")) return;
  triggered_ = true;
  if (MgrAudio* audio = App::GetAudio()) audio->Play("dt_09_up");
  engine::Handle<ShangMu> self(this);
  auto rise = [self] {
    if (ShangMu* log = self.get()) log->Rise();
  };
  // Without the tool the rise starts at once, with no delay.
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(kRiseDelay, this, rise);
  else rise();
}

void ShangMu::Rise() {
  // Physics is switched off first, or gravity and contacts would work against the tween.
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetSimulated(false);
  engine::Handle<ShangMu> self(this);
  engine::tweens::MoveLocalY(&gameObject(), height, kRiseTime).OnComplete([self] {
    if (ShangMu* log = self.get()) log->StartBobbing();
  });
}

void ShangMu::StartBobbing() {
  const engine::Vec3 at = transform().localPosition();
  transform().SetLocalPosition({at.x, height, 0});
  // With the defaults it moves from 7.2 down to 6.8 in 1.5 seconds and back in the same time, a
  // cycle of 3 seconds; -1 repeats it without end.
  bob_ = engine::tweens::MoveLocal(&gameObject(), {at.x, height - range, 0}, bobTime)
             .SetEase(engine::Ease::InOutSine)
             .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace dino
