#pragma once
#include <functional>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/tween.hpp"

namespace dino {

/// A vehicle's preview on the car or boat screen, with the chosen driver seated in it. A car hops
/// when it comes back; a boat grows in.
class VehiclePrefab : public engine::Component {
public:
  bool isCar = true;
  float height = 0.5f;  ///< world units of a hop
  engine::Handle<engine::GameObject> driverPos;
  engine::Handle<engine::Rigidbody2D> body;
  engine::Handle<engine::GameObject> lockGo;

  static void Describe(engine::Fields<VehiclePrefab>& f) {
    f.Add("isCar", &VehiclePrefab::isCar).Add("height", &VehiclePrefab::height);
    f.Add("driverPos", &VehiclePrefab::driverPos).Add("body", &VehiclePrefab::body).Add("lockGo", &VehiclePrefab::lockGo);
  }


  using Action = std::function<void()>;
  void ShowPreview(bool show, Action arrived);
  void Hop(Action done);

  bool firstShow = true;
  engine::Tween hopTween;
  engine::Handle<engine::GameObject> driver;

private:
  void SeatDriver();
};

}  // namespace dino
