#include "environment/screw_anim.hpp"

#include "core/level_hub.hpp"
#include "engine/log/log.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "vehicles/submarine.hpp"

namespace dino {

void ScrewAnim::Start() {
  points_.clear();
  for (auto& p : paths)
    if (engine::GameObject* o = p.get()) points_.push_back(o->transform().position());
}

void ScrewAnim::OnEnable() {
  SetAnimationName();
  StartLaunch();
}

void ScrewAnim::SetAnimationName() {
  if (engine::GameObject* s = spray.get()) s->SetActive(true);
}

void ScrewAnim::StartLaunch() {
  if (launched_) return;
  if (points_.empty()) Start();
  engine::GameObject* player = engine::FindWithTag("Player");
  Submarine* sub = player ? player->GetComponent<Submarine>() : nullptr;
  if (!sub) {
    engine::Log::Warning("ScrewAnim '" + gameObject().name() + "' has no submarine to launch");
    return;
  }
  launched_ = true;
  LevelHub* hub = LevelHub::Current();
  const float seconds = static_cast<float>(hub ? hub->StartTime() : 5);
  sub->Launch(seconds);
  std::vector<engine::Vec3> points{player->transform().position()};
  points.insert(points.end(), points_.begin(), points_.end());
  engine::tweens::Path(player, points, seconds, {10, false})
      .SetEase(engine::Ease::InOutCubic)
      .SetClock(engine::TweenClock::Late);
}

}  // namespace dino
