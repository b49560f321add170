#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/group_controller.hpp"

namespace dino {

/// One suckerfish of a GroupController's school: every physics step it steers toward (or away from)
/// the school's target while keeping apart from its neighbours, and never rises above the water.
class GroupMember : public engine::Component {
public:
  engine::Handle<GroupController> myGroup;
  float moveSpeed = 3;
  float rotateSpeed = 0.1f;  ///< share of the turn per step, 0…1

  static void Describe(engine::Fields<GroupMember>& f) {
    f.Add("myGroup", &GroupMember::myGroup).Add("moveSpeed", &GroupMember::moveSpeed);
    f.Add("rotateSpeed", &GroupMember::rotateSpeed);
  }

  void Start() override;
  void FixedUpdate() override;

  /// The push away from neighbours on the group's mask within keepDis, scaled to keepWeight.
  engine::Vec2 KeepApart(const GroupController& group) const;
  float speed() const { return speed_; }

private:
  float targetSpeed_ = 0;
  float speed_ = 0;
  float waterHeight_ = 9;
  engine::Handle<engine::Rigidbody2D> body_;
};

}  // namespace dino
