#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace dino {

/// A cloud drifting right across a band of its parent's space, MoveWidth wide and centred on 0; past
/// the right end it comes round at the left one with a new speed.
class CloudMove : public engine::Component {
public:
  int MoveWidth = 4096;
  float MinSpeed = 0.01f;
  float MaxSpeed = 0.05f;

  static void Describe(engine::Fields<CloudMove>& f) {
    f.Add("MoveWidth", &CloudMove::MoveWidth).Add("MinSpeed", &CloudMove::MinSpeed).Add("MaxSpeed", &CloudMove::MaxSpeed);
  }
  void Start() override;
  void Update() override;
  float speed() const { return speed_; }

private:
  float speed_ = 0;
};

/// A cloud drifting right within the camera's view, however far the camera goes: past the right edge,
/// or left behind by the camera, it comes back at the other edge at its own height under the camera,
/// and now and then stays away 3 s first (always coming back at the left edge).
class CloudSmartMove : public engine::Component {
public:
  float MoveWidth = 80;  ///< the band for a 4:3 screen; wider screens widen it
  float MinSpeed = 0.1f;
  float MaxSpeed = 0.5f;
  static constexpr float kHideChance = 0.3f;
  static constexpr float kHidden = 3;  ///< seconds of game time

  static void Describe(engine::Fields<CloudSmartMove>& f) {
    f.Add("MoveWidth", &CloudSmartMove::MoveWidth).Add("MinSpeed", &CloudSmartMove::MinSpeed);
    f.Add("MaxSpeed", &CloudSmartMove::MaxSpeed);
  }
  void Start() override;
  void FixedUpdate() override;
  void Reappear();
  bool hidden() const { return hidden_; }
  float speed() const { return speed_; }
  float offset() const { return offset_; }

private:
  void PlaceAt(float x);

  float speed_ = 0;
  float offset_ = 0;
  bool hidden_ = false;
  engine::Handle<engine::SpriteRenderer> sprite_;
  engine::Handle<engine::GameObject> camera_;
};

}  // namespace dino
