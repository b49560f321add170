/*
 * Moves one fish per physics step, doing nothing until the group has started up. The group's
 * target, offset and mode give a direction, KeepApart adds a push away from neighbours, and speed
 * and heading then ease toward the result. The fish moves along its own left axis, not straight at
 * the goal, so its path curves while the heading catches up.
 */
#include "environment/group_member.hpp"

#include <cmath>

#include "core/level_hub.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/time/time.hpp"

namespace dino {

void GroupMember::Start() {
  if (LevelHub* hub = LevelHub::Current()) waterHeight_ = hub->WaterHeight();
  body_ = GetComponentInChildren<engine::Rigidbody2D>(true);
}

engine::Vec2 GroupMember::KeepApart(const GroupController& group) const {
  const engine::Vec2 here = transform().position().xy();
  engine::Vec2 sum{};
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(here, group.keepDis, static_cast<unsigned>(group.mask))) {
    // Colliders on the fish itself or on its children would otherwise count as neighbours.
    if (&c->gameObject() == &gameObject() || c->gameObject().IsChildOf(&gameObject())) continue;
    const engine::Vec2 away = here - c->transform().position().xy();
    const float d = away.Length();
    if (d < 1e-6f) continue;
    // The push shrinks linearly with distance: with keepDis 2, a neighbour 0.5 away adds a push of
    // length 0.75, one 1.5 away only 0.25.
    sum = sum + away * ((1 - d / group.keepDis) / d);
  }
  if (sum.SqrLength() < 1e-12f) return {};
  return sum.Normalized() * group.keepWeight;
}

void GroupMember::FixedUpdate() {
  GroupController* group = myGroup.get();
  if (!group || !group->startUp) return;
  const float dt = engine::Time::fixedDelta;
  engine::GameObject* target = group->target.get();
  engine::Vec3 goal = (target ? target->transform().position() : transform().position()) + group->offset;
  if (goal.y > waterHeight_) goal.y = waterHeight_;
  engine::Vec2 d = (goal - transform().position()).xy();
  const float distance = d.Length();
  if (!group->gather) d = -d;
  engine::Vec2 dir = distance > 1e-6f ? d * (1 / distance) : engine::Vec2{};
  if (engine::Rigidbody2D* b = body_.get(); b && b->simulated() != group->simulated) b->SetSimulated(group->simulated);
  // Close in, the pull fades so that neighbours decide more of the heading: at distance 0.25 with
  // targetCloseDistance 1 it has length 0.25.
  if (distance < group->targetCloseDistance) dir = dir * (distance / group->targetCloseDistance);
  const engine::Vec2 steer = dir + KeepApart(*group);
  targetSpeed_ = distance < group->stopDis ? 0 : moveSpeed;
  // Closes a share of the gap, 4 % for a step of 0.02 s; the cap at 1 keeps a long step from
  // overshooting.
  speed_ += (targetSpeed_ - speed_) * std::min(1.0f, 2 * dt);
  // The fish's head is its left side: its right axis turns toward −steer.
  const engine::Vec2 right = transform().right();
  const engine::Vec2 turned = right + (-steer - right) * rotateSpeed;
  if (turned.SqrLength() > 1e-12f) transform().SetRotation(std::atan2(turned.y, turned.x) * engine::kRadToDeg);
  transform().SetLocalScale({1, steer.x > 0 ? -1.0f : 1.0f, 1});
  const engine::Vec2 left = -transform().right();
  transform().Translate(engine::Vec3{left.x, left.y, 0} * (speed_ * dt));
  // Capping the goal is not enough, since a lagging heading or a neighbour's push can still carry
  // the fish above the surface.
  if (transform().position().y > waterHeight_) {
    const engine::Vec3 p = transform().position();
    transform().SetPosition({p.x, waterHeight_, 0});
    transform().SetRotation(0);
  }
}

}  // namespace dino
