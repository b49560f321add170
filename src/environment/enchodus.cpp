/*
 * Moves a fish through a four-state machine, one fixed step at a time. Idle patrols between two
 * bounds. Chase steers in arcs towards a point near the vehicle, and on reaching it hands over to
 * move, which swims level to and fro past the vehicle until the gap grows and chase resumes. Leave
 * runs left until the object is destroyed. The facing is kept only in the sign of the x scale,
 * which both swimming and steering read back.
 */
#include "environment/enchodus.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {
namespace {
engine::Vec2 RightOf(const engine::Transform& t) { return t.right(); }
// A vector shorter than about 1e-6 has no usable direction, so the old rotation stays.
void PointRight(engine::Transform& t, engine::Vec2 d) {
  if (d.SqrLength() > 1e-12f) t.SetRotation(std::atan2(d.y, d.x) * engine::kRadToDeg);
}
}  // namespace

// The size is taken without its sign, so a fish placed facing left with x scale -2 gets 2 here and
// keeps its facing until Face is called.
void Enchodus::Start() { baseScale_ = std::fabs(transform().localScale().x); }

void Enchodus::Face(bool right) { transform().SetLocalScale({right ? baseScale_ : -baseScale_, baseScale_, 1}); }

void Enchodus::Swim(float distance) { transform().Translate({facingRight() ? distance : -distance, 0, 0}); }

void Enchodus::Chase() {
  state_ = EnchodusState::chase;
  const engine::Vec2 r = InsideUnitCircle();
  offset_ = {r.x, r.y, 0};
  // Cleared first, so that a missing hub, player or vehicle leaves no target from an earlier
  // chase. The fish then stays in chase without moving.
  target_ = {};
  if (LevelHub* hub = LevelHub::Current())
    if (PlayerController* player = hub->PlayerAs<PlayerController>())
      if (Vehicle* v = player->GetVehicle()) target_ = &v->gameObject();
}

void Enchodus::Leave() {
  state_ = EnchodusState::leave;
  // The straightening tween from ChaseStep must stop before the rotation is set, or it would go on
  // writing its own angles.
  rotation_.Kill();
  transform().SetRotation(0);
  Face(false);
}

void Enchodus::FixedUpdate() {
  const float t = engine::Time::fixedDelta;
  switch (state_) {
    case EnchodusState::idle: {
      // Patrol runs at half speed: 3.5 units a second for a speed of 7.
      Swim(static_cast<float>(speed) * t / 2);
      const float x = transform().position().x;
      // The facing is set, not flipped, so a fish that is still past the bound on the next step
      // keeps heading back instead of jittering.
      if (x >= static_cast<float>(right)) Face(false);
      else if (x <= static_cast<float>(left)) Face(true);
      break;
    }
    case EnchodusState::move: {
      engine::GameObject* target = target_.get();
      if (!target) {
        // With the vehicle gone it falls back to patrolling its bounds.
        state_ = EnchodusState::idle;
        break;
      }
      Swim(static_cast<float>(speed) * t / 2);
      const engine::Vec3 aim = target->transform().position();
      const float x = transform().position().x;
      // With the vehicle at x 10 it turns left at 13 and right at 7; in between it keeps its
      // facing.
      if (x >= aim.x + kTurnAround) Face(false);
      else if (x <= aim.x - kTurnAround) Face(true);
      // Measured in x and y from the vehicle itself, without offset_: 3 across and 4 up makes 5
      // and starts a new chase.
      if ((aim - transform().position()).xy().Length() >= kRechase) state_ = EnchodusState::chase;
      break;
    }
    case EnchodusState::chase: ChaseStep(t); break;
    case EnchodusState::leave:
      transform().Translate({-static_cast<float>(speed) * t, 0, 0});
      // The test is for x at or below end, so a fish told to leave from there is destroyed on its
      // first step.
      if (transform().position().x <= static_cast<float>(end)) engine::Destroy(&gameObject());
      break;
  }
}

void Enchodus::ChaseStep(float t) {
  // Counted before the target check, so the bites go on even when there is nothing to chase.
  biteTimer_ += t;
  if (biteTimer_ >= 1) {
    biteTimer_ = 0;
    const int draw = engine::Random::Range(0, 5);  // three bites in five seconds, about
    // Draws 0, 1 and 2 pick a clip from the default list and higher ones are silent; the size test
    // also covers a shorter or empty list.
    if (draw < static_cast<int>(biteClips.size()))
      if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(biteClips[static_cast<std::size_t>(draw)], 1, 1, false);
  }
  engine::GameObject* target = target_.get();
  if (!target) return;
  const engine::Vec3 aim = target->transform().position() + offset_;
  // A chase may resume while the fish is still being straightened; the tween has to rest or it
  // would fight the steering.
  if (rotation_.IsActive()) rotation_.Pause();
  const engine::Vec2 d = (aim - transform().position()).xy();
  if (d.Length() <= kReach) {
    state_ = EnchodusState::move;
    // The move state swims without steering, so the tilt left over from the chase is eased out
    // here over half a second.
    rotation_ = engine::tweens::Rotate(&gameObject(), 0, 0.5f);
    return;
  }
  steerTimer_ += t;
  if (steerTimer_ >= kSteerEvery) {
    steerTimer_ = 0;
    const engine::Vec2 now = RightOf(transform());
    // It turns a tenth of the way at a time, so it swims in wide arcs, head first either way.
    if (d.x > 0) {
      // The offset d is not normalized, so a far aim turns the fish harder. From (1, 0), an aim at
      // (4, 3) blends to (1.3, 0.3), about 13 degrees; an aim at (0.4, 0.3) gives (0.94, 0.03),
      // under 2 degrees.
      PointRight(transform(), engine::Vec2::Lerp(now, d, kSteerShare));
      Face(true);
    } else {
      // Facing left, the fish travels against its right axis, so that axis is turned towards the
      // point opposite the aim.
      PointRight(transform(), engine::Vec2::Lerp(now, -d, kSteerShare));
      Face(false);
    }
  }
  // Normalized, so the pace is the full speed at whatever angle it swims.
  const engine::Vec2 along = RightOf(transform()).Normalized() * (static_cast<float>(speed) * t);
  const engine::Vec3 step{along.x, along.y, 0};
  transform().Translate(facingRight() ? step : step * -1.0f);
}

}  // namespace dino
