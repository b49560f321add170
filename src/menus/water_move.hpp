#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"

namespace dino {

class Role;

/// The title screen's water: the showcase car that drives in stops, becomes the next boat, sails the
/// way-points in `time` seconds and comes ashore as the next car.
class WaterMove : public engine::Component {
public:
  int time = 4;  ///< seconds of the crossing
  engine::Handle<Role> role;
  std::vector<engine::Handle<engine::GameObject>> paths;

  static void Describe(engine::Fields<WaterMove>& f) {
    f.Add("time", &WaterMove::time).Add("role", &WaterMove::role).Add("paths", &WaterMove::paths);
  }

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool crossing() const { return crossing_; }

private:
  engine::Routine CrossRoutine();
  void SetCollider(bool on);

  std::vector<engine::Vec3> points_;
  bool crossing_ = false;
};

}  // namespace dino
