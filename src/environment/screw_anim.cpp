/*
 * Sends the submarine on its opening dive, once, when the component is enabled. OnEnable shows the
 * spray and starts the launch, which gives one duration both to Submarine::Launch and to a path
 * tween from the player's present position through the recorded points. With water set, the
 * tween's update callback also makes the splash.
 */
#include "environment/screw_anim.hpp"

#include <memory>

#include "core/level_hub.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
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
  // Enabling can come before Start, when no points are read yet. Start clears the list first, so a
  // second run does not double the path.
  if (points_.empty()) Start();
  engine::GameObject* player = engine::FindWithTag("Player");
  Submarine* sub = player ? player->GetComponent<Submarine>() : nullptr;
  if (!sub) {
    engine::Log::Warning("ScrewAnim '" + gameObject().name() + "' has no submarine to launch");
    return;
  }
  // Set only once a submarine is found, so a failed attempt can be repeated by a later call.
  launched_ = true;
  LevelHub* hub = LevelHub::Current();
  const float seconds = static_cast<float>(hub ? hub->StartTime() : 5);
  sub->Launch(seconds);
  std::vector<engine::Vec3> points{player->transform().position()};
  points.insert(points.end(), points_.begin(), points_.end());
  engine::Tween dive = engine::tweens::Path(player, points, seconds, {10, false})
                           .SetEase(engine::Ease::InOutCubic)
                           .SetClock(engine::TweenClock::Late);
  if (water.get()) SplashWhenUnder(dive, player);
}

void ScrewAnim::SplashWhenUnder(engine::Tween& dive, engine::GameObject* player) {
  // The dive switches the submarine's body off, so the water's own triggers never see it go in: the
  // splash is made here, once, when the hull has sunk a hull's depth below where it rode at the start.
  constexpr float kHullDepth = 1;
  engine::Handle<Water> sea(water);
  engine::Handle<engine::GameObject> sub(player);
  const float startY = player->transform().position().y;
  // Shared pointers, so that copies of the callback work on the same last position and the same
  // done flag.
  auto last = std::make_shared<engine::Vec3>(player->transform().position());
  auto done = std::make_shared<bool>(false);
  dive.OnUpdate([sea, sub, startY, last, done] {
    engine::GameObject* p = sub.get();
    Water* w = sea.get();
    if (*done || !p || !w) return;
    const engine::Vec3 at = p->transform().position();
    const engine::Vec3 step = at - *last;
    *last = at;
    // From a start at y 3 the splash comes at the first update with y at 2 or less. A zero delta
    // would break the division below, so that update is passed over and the next one tries again.
    if (at.y > startY - kHullDepth || engine::Time::delta <= 0) return;
    *done = true;
    w->Splash(w->transform().InverseTransformPoint(at).x, engine::Vec2{step.x, step.y} * (1 / engine::Time::delta));
  });
}

}  // namespace dino
