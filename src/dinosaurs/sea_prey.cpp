/*
 * Starts the prey's escape to the right when the pursuit begins, loops its hiding animation, plays
 * its cries and turns it toward or away from a point.
 */
#include "dinosaurs/sea_prey.hpp"

#include <cmath>

#include "core/game_helper.hpp"
#include "dinosaurs/creature_sounds.hpp"

namespace dino {

void SeaPrey::SetStage(LevelStage newStage) {
  PreyController::SetStage(newStage);
  if (newStage != LevelStage::Pursuit) return;
  FaceRight(true);
  SetAnimation(escape, true);
}

void SeaPrey::OnHidden() { SetAnimation(HideAnimation(), true); }

void SeaPrey::Cry(bool followUp) {
  const std::string& cry = PickOne(clips.cries);
  if (cry.empty()) return;
  std::function<void()> after;
  if (followUp) {
    // The prey may be destroyed while the clip plays, so the callback goes through a Handle.
    engine::Handle<SeaPrey> self(this);
    after = [self] {
      if (SeaPrey* me = self.get()) me->AfterCry();
    };
  }
  GameHelper::PlayClipOn(&gameObject(), cry, false, clips.cryVolume, 1, std::move(after));
}

void SeaPrey::PointAt(engine::Vec3 point, bool toward) {
  const engine::Vec3 here = transform().position();
  const engine::Vec2 d = (toward ? point - here : here - point).xy();
  // A point on the prey itself gives no direction, so the rotation stays. Facing away from a point
  // straight above gives -90 degrees.
  if (d.SqrLength() > 1e-12f) transform().SetRotation(std::atan2(d.y, d.x) * engine::kRadToDeg);
}

}  // namespace dino
