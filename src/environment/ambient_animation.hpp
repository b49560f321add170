#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/time/routine.hpp"

namespace dino {

/// Now and then a blink on track 1 while the creature idles or runs.
class BlinkEyes : public engine::Component {
public:
  std::string wink, idle, run;
  static void Describe(engine::Fields<BlinkEyes>& f) {
    f.Add("wink", &BlinkEyes::wink).Add("idle", &BlinkEyes::idle).Add("run", &BlinkEyes::run);
  }
  void Start() override;
  void Update() override;

private:
  engine::Routine Blink();
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  bool blinking_ = false;
};

/// Random clips of its list on its own object, one after another with a pause of 1 to 1.5 s.
/// Silent until SetClips.
class RandomLoop : public engine::Component {
public:
  std::vector<std::string> randomStr;
  static void Describe(engine::Fields<RandomLoop>& f) { f.Add("randomStr", &RandomLoop::randomStr); }
  void SetClips(std::vector<std::string> clips);

private:
  engine::Routine Loop();
  engine::RoutineHandle loop_;
};

/// A random size between min and max times its own, drawn once.
class RandomScale : public engine::Component {
public:
  float min = 1, max = 1;
  static void Describe(engine::Fields<RandomScale>& f) { f.Add("min", &RandomScale::min).Add("max", &RandomScale::max); }
  void Awake() override;
};

/// Plays its skeleton (its own or its first child's) at timeScale, so a row of the same plant does
/// not sway in step.
class RandomTimeScale : public engine::Component {
public:
  float timeScale = 1;
  template <class T> static void DescribeTimeScale(engine::Fields<T>& f) { f.Add("timeScale", &T::timeScale); }
  static void Describe(engine::Fields<RandomTimeScale>& f) { DescribeTimeScale(f); }
  void Start() override;

protected:
  engine::Handle<engine::SkeletonAnimation> skeleton;
};

/// A plant of the jungle in its own colour.
class PlantsColor : public RandomTimeScale {
public:
  engine::Color color{};
  static void Describe(engine::Fields<PlantsColor>& f) {
    DescribeTimeScale(f);
    f.Add("color", &PlantsColor::color);
  }
  void Start() override;
};

/// The leaves released at the end of the chomper's ride: while they fall they follow the car.
class FallenLeaves : public engine::Component {
public:
  static void Describe(engine::Fields<FallenLeaves>&) {}
  void FixedUpdate() override;
};

/// Scenery that is done once it has passed a line: it destroys itself at x >= xAxis (right) or x <= xAxis.
class DestoryByDistance : public engine::Component {
public:
  bool right = false;
  int xAxis = 0;
  static void Describe(engine::Fields<DestoryByDistance>& f) {
    f.Add("right", &DestoryByDistance::right).Add("xAxis", &DestoryByDistance::xAxis);
  }
  void Update() override;
};

}  // namespace dino
