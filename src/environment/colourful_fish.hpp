#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/tween/tween.hpp"

namespace dino {

/// A reef fish of the sea levels that patrols back and forth in a band of x; a level script can send
/// it fleeing up and away diagonally, after which it patrols the upper band for good.
class ColourfulFish : public engine::Component {
public:
  int speed = 0;
  int leftDown = 0, rightDown = 0;  ///< the lower band's x bounds
  int leftUp = 0, rightUp = 0;      ///< the upper band's x bounds
  static constexpr float kFleeTime = 10;

  static void Describe(engine::Fields<ColourfulFish>& f) {
    f.Add("speed", &ColourfulFish::speed).Add("leftDown", &ColourfulFish::leftDown);
    f.Add("rightDown", &ColourfulFish::rightDown).Add("leftUp", &ColourfulFish::leftUp);
    f.Add("rightUp", &ColourfulFish::rightUp);
  }

  void FixedUpdate() override;

  /// Stops patrolling and flees by (−20, 20) over 10 s, head down-left at −45°; EndFlee on arrival.
  void Flee();
  /// Back on patrol, in the upper band, level and facing its way.
  void EndFlee();

  bool patrolling() const { return patrolling_; }
  bool lowerBand() const { return lowerBand_; }
  bool swimsRight() const { return swimsRight_; }

private:
  bool lowerBand_ = true;
  bool swimsRight_ = false;
  bool patrolling_ = true;
  engine::Tween flee_;
};

}  // namespace dino
