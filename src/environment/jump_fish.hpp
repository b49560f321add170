#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A fish that swims right along the river; once past `boundary` it sinks, and at `maxBoundary` it
/// is gone. The car passing over it while it is still before `boundary` makes it leap.
class JumpFish : public engine::Component {
public:
  std::string swim, jump;
  int boundary = 0;     ///< world x
  int maxBoundary = 0;  ///< world x

  static void Describe(engine::Fields<JumpFish>& f) {
    f.Add("swim", &JumpFish::swim).Add("jump", &JumpFish::jump);
    f.Add("boundary", &JumpFish::boundary).Add("maxBoundary", &JumpFish::maxBoundary);
  }

  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace dino
