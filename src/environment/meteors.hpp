#pragma once
#include <string>
#include <vector>

#include "engine/content/content_reader.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Collider2D;
}

namespace dino {

/// A falling meteor. A big one (isPreserve) stops where it strikes the ground and leaves a crater,
/// a shock wave and a burst, frightening the driver when it lands close to the car. A small one of
/// the shower lands, fades and is gone, so a long shower does not pile them up on the road.
class Meteor : public engine::Component {
public:
  bool isPreserve = false;
  int speed = 12;
  engine::Vec3 direction{-0.3f, -1, 0};
  std::vector<engine::Handle<engine::ParticleSystem>> particles;  ///< its trail
  engine::TemplateRef explosive;                                  ///< the burst at impact
  std::vector<engine::Handle<engine::GameObject>> slope;          ///< the crater, shown at impact
  engine::Handle<engine::GameObject> wave;                        ///< the shock-wave sprite
  float fadeTime = 0.5f;  ///< seconds a landed small meteor takes to fade away

  static void Describe(engine::Fields<Meteor>& f) {
    f.Add("isPreserve", &Meteor::isPreserve).Add("speed", &Meteor::speed).Add("direction", &Meteor::direction);
    f.Add("particles", &Meteor::particles).Add("explosive", &Meteor::explosive).Add("slope", &Meteor::slope);
    f.Add("wave", &Meteor::wave).Add("fadeTime", &Meteor::fadeTime);
  }

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  bool moving() const { return moving_; }
  bool landed() const { return landed_; }

private:
  void Strike();
  void Land();
  bool moving_ = true;
  bool landed_ = false;
};

/// Drops a big meteor at each of its points as the car passes it while exploring, and, while the
/// level runs its shower, a small meteor over its sky rectangle every half second.
class MeteoricSwarm : public engine::Component {
public:
  engine::TemplateRef bigMeteor, smallMeteor;
  std::vector<engine::Handle<engine::GameObject>> transforms;  ///< the big drops, in route order
  engine::Handle<engine::GameObject> leftDown, rightUp;        ///< the shower's sky rectangle
  float interval = 0.5f;

  static void Describe(engine::Fields<MeteoricSwarm>& f) {
    f.Add("bigMeteor", &MeteoricSwarm::bigMeteor).Add("smallMeteor", &MeteoricSwarm::smallMeteor);
    f.Add("transforms", &MeteoricSwarm::transforms).Add("leftDown", &MeteoricSwarm::leftDown);
    f.Add("rightUp", &MeteoricSwarm::rightUp).Add("interval", &MeteoricSwarm::interval);
  }

  void Update() override;
  /// The shower: it never ends by itself; the level stops it by stopping the routine.
  engine::Routine MeteorShower();
  int nextDrop() const { return nextDrop_; }

private:
  static engine::Routine Shower(engine::Handle<MeteoricSwarm> self);
  int nextDrop_ = 0;
};

}  // namespace dino
