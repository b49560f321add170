#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// The skeleton of a huge fish on the seabed: bumped by the submarine it rattles, and its jaw snaps
/// shut once when the submarine swims into its mouth (a bump from below its height limit only rattles).
class FishBone : public engine::Component {
public:
  int heihtLimit = -18;
  engine::Handle<engine::GameObject> chin;
  std::vector<std::string> clips{"dt_10_0301", "dt_10_0302", "dt_10_0303"};
  static constexpr float kCloseAngle = -30;
  static constexpr float kCloseTime = 3;

  static void Describe(engine::Fields<FishBone>& f) {
    f.Add("heihtLimit", &FishBone::heihtLimit).Add("chin", &FishBone::chin);
  }

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  bool triggered() const { return triggered_; }

private:
  void CloseJaw();
  bool triggered_ = false;
};

}  // namespace dino
