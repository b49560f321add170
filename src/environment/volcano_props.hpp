#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Collider2D;
struct Collision2D;
}  // namespace engine

namespace dino {

/// A land volcano: when the car arrives it squashes, smokes and throws num pairs of lava blobs in a
/// fan, each pair weaker and lower than the last.
class MagmaMaker : public engine::Component {
public:
  std::string anim;
  int num = 4;
  engine::TemplateRef magma;  ///< one blob
  engine::Handle<engine::GameObject> startPos, volcano;
  engine::Handle<engine::ParticleSystem> par, smoke;
  engine::Handle<engine::SkeletonAnimation> skeleton;

  static void Describe(engine::Fields<MagmaMaker>& f) {
    f.Add("anim", &MagmaMaker::anim).Add("num", &MagmaMaker::num).Add("magma", &MagmaMaker::magma);
    f.Add("startPos", &MagmaMaker::startPos).Add("volcano", &MagmaMaker::volcano).Add("par", &MagmaMaker::par);
    f.Add("smoke", &MagmaMaker::smoke).Add("skeleton", &MagmaMaker::skeleton);
  }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool triggered() const { return triggered_; }

private:
  static engine::Routine Squash(engine::Handle<MagmaMaker> self);
  static engine::Routine Throw(engine::Handle<MagmaMaker> self);
  bool triggered_ = false;
};

/// One lava blob: it flies nose first, and where it lands on the ground it becomes a small puddle
/// that is ground itself for the blobs after it.
class Magma : public engine::Component {
public:
  std::string appear, loop;
  engine::Handle<engine::Rigidbody2D> body;
  engine::Handle<engine::GameObject> venom;  ///< the flying blob's picture
  engine::Handle<engine::SkeletonAnimation> skeleton;  ///< the puddle
  engine::Handle<engine::Collider2D> col;

  static void Describe(engine::Fields<Magma>& f) {
    f.Add("appear", &Magma::appear).Add("loop", &Magma::loop).Add("body", &Magma::body).Add("venom", &Magma::venom);
    f.Add("skeleton", &Magma::skeleton).Add("col", &Magma::col);
  }

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  bool flying() const { return flying_; }

private:
  bool flying_ = true;
};

/// Charred wood across the road that jolts loose for a moment when the car reaches it, once.
class BurntWood : public engine::Component {
public:
  std::vector<engine::Handle<engine::Rigidbody2D>> bodys;

  static void Describe(engine::Fields<BurntWood>& f) { f.Add("bodys", &BurntWood::bodys); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool triggered() const { return triggered_; }

private:
  static engine::Routine Settle(std::vector<engine::Handle<engine::Rigidbody2D>> bodys);
  bool triggered_ = false;
};

/// Dust that rises where something heavy lands in it: its particles play at the first obstacle.
class FogController : public engine::Component {
public:
  static void Describe(engine::Fields<FogController>&) {}

  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool triggered() const { return triggered_; }

private:
  void Rise(const engine::GameObject& other);
  engine::Handle<engine::ParticleSystem> ps_;
  bool triggered_ = false;
};

/// Sparks that fly while the car is inside.
class Lizi : public engine::Component {
public:
  std::vector<engine::Handle<engine::ParticleSystem>> ps;

  static void Describe(engine::Fields<Lizi>& f) { f.Add("ps", &Lizi::ps); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

/// Marks a particle system placed at its own depth in the scene; it does nothing by itself.
class ParticleDepth : public engine::Component {
public:
  static void Describe(engine::Fields<ParticleDepth>&) {}
};

}  // namespace dino
