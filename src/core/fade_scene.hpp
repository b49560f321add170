#pragma once
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// The white full-screen veil: one persistent instance, made on first use, that fades the whole
/// screen to white (FadeToWhite) or back (FadeFromWhite) in a third of a second.
class FadeScene : public engine::Component {
public:
  static FadeScene* Instance();
  static void FadeToWhite();
  static void FadeFromWhite();
  // The core services' names for the same two operations.
  static void FadeOut() { FadeToWhite(); }
  static void FadeIn() { FadeFromWhite(); }

  float alpha() const { return alpha_; }
  float direction() const { return direction_; }
  engine::Color colour() const { return {1, 1, 1, alpha_}; }

  /// Advances the veil once a frame by the frame time.
  void LateUpdate() override;

private:
  float alpha_ = 0;
  float direction_ = -1;
};

}  // namespace dino
