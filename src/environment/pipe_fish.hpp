#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/render/renderer.hpp"

namespace dino {

/// A group of pipe fish swimming back and forth between two x bounds, each turning at the bounds on
/// its own; a level script sends the whole group off to one side, and it goes once a fish is far out.
class PipeFish : public engine::Component {
public:
  bool leaveRight = false;
  int left = 0;
  int right = 0;
  int leftOrder = 0;
  int rightOrder = 0;
  int speed = 0;
  std::vector<engine::Handle<engine::Renderer>> fish;
  static constexpr float kLeaveFactor = 5;
  static constexpr float kFarRight = 600;
  static constexpr float kFarLeft = -50;

  static void Describe(engine::Fields<PipeFish>& f) {
    f.Add("leaveRight", &PipeFish::leaveRight).Add("left", &PipeFish::left).Add("right", &PipeFish::right);
    f.Add("leftOrder", &PipeFish::leftOrder).Add("rightOrder", &PipeFish::rightOrder).Add("speed", &PipeFish::speed);
    f.Add("fish", &PipeFish::fish);
  }

  void Start() override;
  void FixedUpdate() override;

  /// The group turns to its leaving side and swims off fast.
  void Leave();
  bool leaving() const { return leaving_; }
  /// Whether fish i swims right now.
  bool SwimsRight(std::size_t i) const { return i < swimsRight_.size() && swimsRight_[i]; }

private:
  void EnsureState();

  bool leaving_ = false;
  std::vector<bool> swimsRight_;
  std::vector<float> baseScaleX_;
};

}  // namespace dino
