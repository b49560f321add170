#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

class WoodInteraction;

/// A wooden structure of loose planks held together until the car touches one of its parts: then it
/// falls apart, once, with its sound (and a second one later when it has one).
class WoodController : public engine::Component {
public:
  bool needIgnore = false;   ///< the pieces let the car through once they fall
  bool needDestory = false;  ///< the pieces fade out and go after they fall
  std::string sound;
  float nextTime = 0;
  std::string nextSound;

  static void Describe(engine::Fields<WoodController>& f) {
    f.Add("needIgnore", &WoodController::needIgnore).Add("needDestory", &WoodController::needDestory);
    f.Add("sound", &WoodController::sound).Add("nextTime", &WoodController::nextTime);
    f.Add("nextSound", &WoodController::nextSound);
  }

  void Awake() override;
  void BreakApart();
  bool broken() const { return broken_; }

private:
  engine::Routine FadeAndGo(engine::Handle<engine::Rigidbody2D> piece);

  std::vector<engine::Handle<engine::Rigidbody2D>> pieces_;
  engine::Handle<engine::Joint2D> joint_;
  std::vector<engine::Handle<WoodInteraction>> parts_;
  bool broken_ = false;
};

/// A part of a wooden structure that breaks the whole when the car strikes it.
class WoodInteraction : public engine::Component {
public:
  static void Describe(engine::Fields<WoodInteraction>&) {}
  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
  engine::Handle<WoodController> controller_;
};

/// Wood that knocks under the wheels rolling over it.
class WoodCollision : public engine::Component {
public:
  std::vector<std::string> clips{"dt_01_wood01", "dt_01_wood02"};
  static void Describe(engine::Fields<WoodCollision>&) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace dino
