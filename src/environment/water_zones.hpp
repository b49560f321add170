#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class AudioSource;
}

namespace dino {

// Triggers around the water of the land levels.

/// At a water's edge: the car's in-water mode while its body is inside, and its wheels' splashes with
/// the water loop from the first wheel in until the last one is out.
class WaterCheck : public engine::Component {
public:
  std::string inWater1 = "dt_car_wheel01", inWater2 = "dt_car_wheel02";
  std::string outWater1 = "dt_car_outwater", outWater2 = "dt_car_outwater";
  std::string waterLoop = "dt_03_water_loop";
  int _WheelCount = 0;

  static void Describe(engine::Fields<WaterCheck>& f) {
    f.Add("inWater1", &WaterCheck::inWater1).Add("inWater2", &WaterCheck::inWater2);
    f.Add("outWater1", &WaterCheck::outWater1).Add("outWater2", &WaterCheck::outWater2);
    f.Add("waterLoop", &WaterCheck::waterLoop);
  }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  engine::AudioSource* loopSource() const;

private:
  engine::Handle<engine::AudioSource> loop_;
  engine::Tween fade_;
};

/// The car's voice as it comes out of the water (entering this zone) and goes back in (leaving it).
class InOutWater : public engine::Component {
public:
  std::vector<std::string> intoWater{"in_water1", "in_water2", "in_water3"};
  std::vector<std::string> outOfWater{"out_water1", "out_water2", "out_water3"};

  static void Describe(engine::Fields<InOutWater>&) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

/// While the car is inside, its wheels raise no dust.
class WaterFogCheck : public engine::Component {
public:
  static void Describe(engine::Fields<WaterFogCheck>&) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

private:
  static void SetWheels(engine::Collider2D& other, bool water);
};

/// A mark on the water that swells and shrinks for ever.
class Watermarks : public engine::Component {
public:
  float wave = 1.05f;      ///< scale factor of the swell
  float _PulseTime = 3;    ///< seconds per half pulse
  float _BaseScale = 1;    ///< its own x scale at the start

  static void Describe(engine::Fields<Watermarks>& f) {
    f.Add("wave", &Watermarks::wave).Add("_PulseTime", &Watermarks::_PulseTime);
  }
  void Start() override;

private:
  void Pulse(bool out);
};

}  // namespace dino
