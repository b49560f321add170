#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {
class Rigidbody2D;
}

namespace dino {

/// A dry vine that catches the car, stretches after it as a drawn line and slows it; once the car has
/// pulled breakTime seconds beyond it the vine lets go, gives the speed back and springs home. It
/// catches once.
class DryVine : public engine::Component {
public:
  int breakTime = 3;
  float maxForce = 2.5f;       ///< taken off both speed caps while it holds the car
  float recoveryTime = 1.5f;   ///< seconds of the spring home
  std::string treevine = "dt_04_treevine01";

  bool triggered = false;
  float elapsed = 0;

  static void Describe(engine::Fields<DryVine>& f) {
    f.Add("breakTime", &DryVine::breakTime).Add("maxForce", &DryVine::maxForce);
    f.Add("recoveryTime", &DryVine::recoveryTime).Add("treevine", &DryVine::treevine);
  }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  bool IsStretched() const { return triggered && elapsed < static_cast<float>(breakTime); }
  bool Recovering() const { return recovery_ >= 0; }
  engine::Vec2 CaughtPoint() const { return caught_; }

private:
  void DrawTo(engine::Vec2 end);
  void StartRecovery();
  void ChangeCaps(float by) const;

  engine::Handle<engine::LineRenderer> line_;
  std::vector<engine::Vec3> points_;
  engine::Vec2 anchor_{}, restEnd_{}, caught_{};
  float recovery_ = -1;  // seconds into the spring home; negative when not springing
};

/// A tree whose vines creak when the car comes past while every one of them is stretched at once.
class Treevine : public engine::Component {
public:
  std::vector<engine::Handle<DryVine>> vines;

  static void Describe(engine::Fields<Treevine>& f) { f.Add("vines", &Treevine::vines); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// A curtain of rattan that holds the car while it stays inside; after limitTime in all it gives way
/// (its pieces drop through the car) and the driver starts.
class Rattan : public engine::Component {
public:
  float limitTime = 2;
  float holdTimer = 0;  ///< seconds the car has stayed inside; -1 once it gave way

  static void Describe(engine::Fields<Rattan>& f) { f.Add("limitTime", &Rattan::limitTime); }

  void Start() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

private:
  std::vector<engine::Handle<engine::Rigidbody2D>> bodies_;
};

}  // namespace dino
