#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {
class TapRecognizer;
}

namespace dino {

class Vehicle;

/// A small ink fish that swims to the passing submarine, clings to one of its ink anchor points and
/// slows it down. Each tap near it makes it shake; after the third shake it lets go and swims away,
/// as it does when the level script releases it.
class Inkfish : public engine::Component {
public:
  int index = 0;   ///< which of the submarine's ink anchors it clings to
  int speed = 0;   ///< units per second towards the anchor
  float slowDown = 1.5f;
  std::string move, attach, attachShake;
  static constexpr float kShakeTime = 1.8f;
  static constexpr int kShakesToLetGo = 3;
  static constexpr float kReach = 0.1f;
  static constexpr float kLeaveDistance = 50;
  static constexpr float kLeaveTime = 10;

  static void Describe(engine::Fields<Inkfish>& f) {
    f.Add("index", &Inkfish::index).Add("speed", &Inkfish::speed).Add("slowDown", &Inkfish::slowDown);
    f.Add("move", &Inkfish::move).Add("attach", &Inkfish::attach).Add("attachShake", &Inkfish::attachShake);
  }

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  /// A tap hit it: it shakes for 1.8 s, unless it is shaking, leaving, not clinging or shaken out.
  void ShakeOnTap();
  void EndShake();
  /// Lets go (once only): back under its home, half size facing left, it swims 50 units off over
  /// 10 s and hides; the vehicle gets back what this fish took of its top speeds.
  void Release();
  void Hide();

  bool attached() const { return _Attached; }
  bool approaching() const { return _Approaching; }
  bool leaving() const { return _Leaving; }
  bool shaking() const { return _Shaking; }
  int shakeCount() const { return _ShakeCount; }

private:
  void Attach();
  void Show(const std::string& name, bool loop);
  Vehicle* PlayerVehicle() const;

  bool _Attached = false;
  bool _Approaching = false;
  bool _Leaving = false;
  bool _Shaking = false;
  int _ShakeCount = 0;
  float taken_ = 0;  ///< what it took off the vehicle's top speeds, given back when it leaves
  engine::Handle<engine::GameObject> _Anchor;
  engine::Handle<engine::GameObject> _HomeParent;
  engine::Handle<engine::SkeletonAnimation> _Skeleton;
};

/// The level's one tap catcher for the ink fish: while on, a tap is turned into a point on the play
/// plane and the first ink fish of ifs within radius of it shakes.
class InkfishTap : public engine::Component {
public:
  float radius = 4.5f;
  std::vector<engine::Handle<Inkfish>> ifs;
  static constexpr const char* kTapMessage = "OnTap";

  static void Describe(engine::Fields<InkfishTap>& f) { f.Add("radius", &InkfishTap::radius).Add("ifs", &InkfishTap::ifs); }

  void Awake() override;
  void EnableTaps();
  void DisableTaps();
  /// A tap at a screen point (pixels, top left).
  void OnTap(engine::Vec2 screen);

private:
  engine::Handle<engine::TapRecognizer> _TapRecognizer;
};

}  // namespace dino
