#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "vehicles/car.hpp"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace dino {

class Car;
class FloatingObject;

/// Swamp mud: the car brakes in it and its wheels float on it; a branch that falls in plops.
class Swamp : public engine::Component {
public:
  float density = 0.15f;    ///< carried as data; the wheels float with density 0.2
  float sinikDepth = 0.35f;
  static constexpr float kWheelDensity = 0.2f;

  static void Describe(engine::Fields<Swamp>& f) {
    f.Add("density", &Swamp::density).Add("sinikDepth", &Swamp::sinikDepth);
  }

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  /// World height of the mud's surface: the top of its own area.
  float SurfaceY() const;
  std::size_t FloatingCount() const { return floaters_.size(); }

private:
  struct Floater {
    engine::Handle<engine::Rigidbody2D> body;
    engine::Handle<FloatingObject> floater;
  };
  std::vector<Floater> floaters_;
  engine::Handle<engine::Collider2D> area_;
  engine::Handle<Car> braked_;  // the car it put in braking mode
};

}  // namespace dino
