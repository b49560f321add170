#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

class Role;

/// Keeps the title showcase going for ever on a short stretch of land: once the car on show has
/// driven past `wrapX`, it and the camera go back `period` world units together, onto land that looks
/// the same, so the child sees no jump. The scenery must repeat every `period` units.
class TitleLoop : public engine::Component {
public:
  engine::Handle<Role> role;
  float wrapX = 20;    ///< world x at which the shown car is sent back
  float period = 26;   ///< world units the scenery repeats over

  static void Describe(engine::Fields<TitleLoop>& f) {
    f.Add("role", &TitleLoop::role).Add("wrapX", &TitleLoop::wrapX).Add("period", &TitleLoop::period);
  }

  void FixedUpdate() override;
  int wraps() const { return wraps_; }

private:
  int wraps_ = 0;
};

}  // namespace dino
