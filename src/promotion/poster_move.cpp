/*
 * Slides a row of posters sideways and keeps it endless by carrying the poster at one end over to
 * the other after each slide. The timer in Update and the drags both lead to Step, which starts
 * the tweens and hands over to FinishStep. isMoving_ covers that whole time, so neither source can
 * start a second slide before the row is in order again.
 */
#include "promotion/poster_move.hpp"

#include <algorithm>

#include "engine/time/time.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

std::vector<engine::GameObject*> PosterMove::Posters() const {
  std::vector<engine::GameObject*> out;
  for (const auto& h : _PosterLists)
    if (auto* o = h.get()) out.push_back(o);
  return out;
}

void PosterMove::OnPosterDrag(float dx) {
  if (isMoving_) return;
  // A drag to the right steps by -1, which moves the row right, so the posters follow the finger.
  if (dx > 20) Step(-1);
  else if (dx < -20) Step(1);
}

void PosterMove::Update() {
  autoTimer_ += engine::Time::delta;
  if (autoTimer_ <= kAutoStepSeconds) return;
  autoTimer_ = 0;
  if (!isMoving_) Step(-1);
}

void PosterMove::Step(int dir) {
  autoTimer_ = 0;
  isMoving_ = true;
  auto posters = Posters();
  if (posters.size() <= 2) return;
  engine::Ease ease = engine::EaseFromName(_AniCurve).value_or(engine::Ease::OutQuad);
  for (engine::GameObject* p : posters) {
    float x = p->transform().localPosition().x - static_cast<float>(dir * MoveDis);
    engine::tweens::MoveLocalX(p, x, MoveTime).SetEase(ease);
  }
  StartRoutine(FinishStep(dir));
}

engine::Routine PosterMove::FinishStep(int dir) {
  // The extra 0.2 s lets the tweens finish, because the end posters are picked by their positions
  // at this moment.
  co_await engine::Seconds{MoveTime + 0.2};
  auto posters = Posters();
  if (posters.size() > 2) {
    auto byX = [](engine::GameObject* a, engine::GameObject* b) {
      return a->transform().localPosition().x < b->transform().localPosition().x;
    };
    auto [left, right] = std::minmax_element(posters.begin(), posters.end(), byX);
    engine::GameObject* leftmost = *left;
    engine::GameObject* rightmost = *right;
    engine::Vec3 lp = leftmost->transform().localPosition();
    engine::Vec3 rp = rightmost->transform().localPosition();
    // Posters at -532, 0 and 532 stand at -1064, -532 and 0 after a step of 1; the leftmost then
    // goes to 532.
    if (dir == 1) leftmost->transform().SetLocalPosition({rp.x + static_cast<float>(MoveDis), lp.y, lp.z});
    else rightmost->transform().SetLocalPosition({lp.x - static_cast<float>(MoveDis), rp.y, rp.z});
  }
  isMoving_ = false;
}

}  // namespace dino
