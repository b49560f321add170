#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

class Submarine;

/// Steers a school of suckerfish as a whole: sends it to cling round the submarine (which then goes
/// no faster to the right than maxSpeed), scatters it away from an object for a while, or lets the
/// submarine go and has the school flee. Each fish is a GroupMember.
class GroupController : public engine::Component {
public:
  bool startUp = false;
  bool gather = true;
  int mask = 0;  ///< bits of the layers on which members find their neighbours
  float keepDis = 2;
  float keepWeight = 1;
  float targetCloseDistance = 1;
  float stopDis = 2;
  engine::Handle<engine::GameObject> target;
  engine::Vec3 offset{};
  float maxSpeed = 7.5f;
  bool simulated = true;
  static constexpr float kFleeTime = 100;

  static void Describe(engine::Fields<GroupController>& f) {
    f.Add("startUp", &GroupController::startUp).Add("gather", &GroupController::gather).Add("mask", &GroupController::mask);
    f.Add("keepDis", &GroupController::keepDis).Add("keepWeight", &GroupController::keepWeight);
    f.Add("targetCloseDistance", &GroupController::targetCloseDistance).Add("stopDis", &GroupController::stopDis);
    f.Add("target", &GroupController::target).Add("offset", &GroupController::offset);
    f.Add("maxSpeed", &GroupController::maxSpeed).Add("simulated", &GroupController::simulated);
  }

  void Update() override;

  /// Flees from target for duration seconds.
  void Scatter(float duration, engine::GameObject* from);
  /// Clings round target with no time limit; a submarine there is held to maxSpeed to the right.
  void Attach(engine::GameObject* to);
  /// Lets the submarine go at its own speed, and flees.
  void Release();
  // The level scripts' names for them.
  void Startle(float duration, engine::GameObject* from) { Scatter(duration, from); }
  void Surround(engine::GameObject* to) { Attach(to); }

  float duration() const { return duration_; }
  float timer() const { return timer_; }

private:
  float duration_ = 0;
  float timer_ = 0;  // -1: no time limit
  engine::Handle<Submarine> submarine_;
};

}  // namespace dino
