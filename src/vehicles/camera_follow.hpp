#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// A stand-alone follow for a camera the follow package does not drive: eases toward one target and
/// keeps inside a rectangle set for a 4:3 screen, narrowed for wider ones.
class CameraFollow : public engine::Component {
public:
  engine::Vec2 _DefaultResolution{1024, 768};
  float _XSmooth = 1;
  float _YSmooth = 1;
  engine::Vec2 _MaxXAndY{};
  engine::Vec2 _MinXAndY{};
  engine::Handle<engine::GameObject> _Target;
  float _XOffset = 0;
  float _YOffset = 0;
  bool useBounds = false;

  static void Describe(engine::Fields<CameraFollow>& f) {
    f.Add("_DefaultResolution", &CameraFollow::_DefaultResolution).Add("_XSmooth", &CameraFollow::_XSmooth);
    f.Add("_YSmooth", &CameraFollow::_YSmooth).Add("_MaxXAndY", &CameraFollow::_MaxXAndY);
    f.Add("_MinXAndY", &CameraFollow::_MinXAndY).Add("_Target", &CameraFollow::_Target);
    f.Add("_XOffset", &CameraFollow::_XOffset).Add("_YOffset", &CameraFollow::_YOffset);
  }

  void Awake() override;
  void LateUpdate() override;

private:
  double startTime_ = 0;
};

}  // namespace dino
