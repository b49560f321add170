#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A reef fish patrolling between two x bounds of its lower band; a level script scares it off: it
/// dives away up and to the left, and from then on patrols its upper band.
class ColourfulFish : public engine::Component {
public:
  int speed = 0;
  int leftDown = 0;
  int rightDown = 0;
  int leftUp = 0;
  int rightUp = 0;
  static constexpr float kFleeTime = 10;

  static void Describe(engine::Fields<ColourfulFish>& f) {
    f.Add("speed", &ColourfulFish::speed).Add("leftDown", &ColourfulFish::leftDown);
    f.Add("rightDown", &ColourfulFish::rightDown).Add("leftUp", &ColourfulFish::leftUp);
    f.Add("rightUp", &ColourfulFish::rightUp);
  }

  void FixedUpdate() override;

  /// Stops patrolling and swims off by (−20, 20) over ten seconds, then patrols the upper band.
  void Flee();
  /// The end of the flight: patrolling again, in the upper band.
  void EndDive();

  bool patrolling() const { return patrolling_; }
  bool lowerBand() const { return lowerBand_; }
  bool swimsRight() const { return swimsRight_; }

private:
  bool lowerBand_ = true;
  bool swimsRight_ = false;
  bool patrolling_ = true;
};

}  // namespace dino
