#pragma once
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace dino {

class Ufo;

/// A giant stone across the road. A UFO's ray brings it down to its own size; the car then bursts
/// it by driving into it, once, and the pieces fade away.
class HugeStone : public engine::Component {
public:
  int power = 10;
  std::vector<engine::Handle<engine::Rigidbody2D>> bodys;  ///< the pieces

  static void Describe(engine::Fields<HugeStone>& f) { f.Add("power", &HugeStone::power).Add("bodys", &HugeStone::bodys); }

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// The ray's work: the stone comes to its own size over 1.5 s; then the UFO leaves, the driver
  /// cheers and the child drives on.
  void Enlarge(Ufo* ufo);
  bool triggered() const { return triggered_; }

private:
  bool triggered_ = false;
};

/// The rescue UFO: it follows the car once the car reaches it, and on the level's call flies over
/// the huge stone, casts its ray and shines on the stone until it is small; then it flies away.
class Ufo : public engine::Component {
public:
  int offset = 5;         ///< height over the car while following
  bool firstUFO = false;  ///< it leaves by itself at boundary
  int boundary = 75;
  engine::Handle<engine::GameObject> ray, shinning, rayPos, shinningPos, firstObject, sound;
  engine::Handle<HugeStone> hugeStone;
  engine::Handle<engine::AudioSource> sos;

  static void Describe(engine::Fields<Ufo>& f) {
    f.Add("offset", &Ufo::offset).Add("firstUFO", &Ufo::firstUFO).Add("boundary", &Ufo::boundary);
    f.Add("ray", &Ufo::ray).Add("shinning", &Ufo::shinning).Add("rayPos", &Ufo::rayPos);
    f.Add("shinningPos", &Ufo::shinningPos).Add("hugeStone", &Ufo::hugeStone).Add("firstObject", &Ufo::firstObject);
    f.Add("sound", &Ufo::sound).Add("sos", &Ufo::sos);
  }

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  /// The level's call: over the stone, the ray, the shine; nothing without a stone.
  void ShrinkHugeStone() { FlyToStone(); }
  void FlyToStone();
  void FlyAway();
  bool following() const { return following_; }

private:
  void CastRay();
  void ShineOnStone();
  bool following_ = false;
  bool leaving_ = false;
  engine::Handle<engine::GameObject> target_;
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  engine::Handle<engine::AudioSource> hum_;
};

}  // namespace dino
