#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
struct Collision2D;
}

namespace dino {

/// A sunken log: when it strikes an obstacle (the sea floor, a stone) it rises to height above its
/// parent and bobs there, range below and back, for good.
class ShangMu : public engine::Component {
public:
  float height = 7.2f;
  float range = 0.4f;
  float bobTime = 1.5f;  ///< seconds of one way of the bob
  static constexpr float kRiseDelay = 0.3f;
  static constexpr float kRiseTime = 0.5f;

  static void Describe(engine::Fields<ShangMu>& f) {
    f.Add("height", &ShangMu::height).Add("range", &ShangMu::range).Add("bobTime", &ShangMu::bobTime);
  }

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void Rise();
  void StartBobbing();
  bool triggered() const { return triggered_; }
  bool bobbing() const { return bob_.IsActive(); }

private:
  bool triggered_ = false;
  engine::Tween bob_;
};

}  // namespace dino
