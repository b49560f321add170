#pragma once

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {
class Rigidbody2D;
}

namespace dino {

/// How a body floats in a water: the box of its floating part, how dense it is against the water and
/// how deep it rides below the surface.
class FloatingObject : public engine::Component {
public:
  engine::Vec2 _Center{};  ///< local offset of the floating part's centre
  engine::Vec2 _Size{};
  float _Density = 1;
  float _SinikDepth = 0;
  bool _FixRotation = false;
  bool useSway = false;
  float _SwayRange = 0.1f;
  float _SwaySpeed = 0.2f;

  static void Describe(engine::Fields<FloatingObject>& f) {
    f.Add("_Center", &FloatingObject::_Center).Add("_Size", &FloatingObject::_Size);
    f.Add("_Density", &FloatingObject::_Density).Add("_SinikDepth", &FloatingObject::_SinikDepth);
    f.Add("_FixRotation", &FloatingObject::_FixRotation).Add("useSway", &FloatingObject::useSway);
    f.Add("_SwayRange", &FloatingObject::_SwayRange).Add("_SwaySpeed", &FloatingObject::_SwaySpeed);
  }

  /// The world position of the floating part's centre.
  engine::Vec3 GetCenter() const;
};

/// The drag a water puts on what floats in it.
struct WaterDrag {
  float linear = 0.4f;
  float angular = 0.1f;
};

/// One physics step of floating for a body below a surface at world height surfaceY: lift by the
/// share of the floating part under the surface, against the body's weight over its density, less
/// the water's drag; a turn upright when the floater asks for it.
void ApplyBuoyancy(engine::Rigidbody2D& body, const FloatingObject& floater, float surfaceY, WaterDrag drag = {});

}  // namespace dino
