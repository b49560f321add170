#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// A prop that plays its hit animation when a level script says so.
class BeAttacked : public engine::Component {
public:
  std::string anim = "hit";
  static void Describe(engine::Fields<BeAttacked>& f) { f.Add("anim", &BeAttacked::anim); }
  void PlayHit();
  void Play() { PlayHit(); }  // the level scripts' name for it
};

/// A flying pterosaur: loops its flight from a set track time and flaps audibly on "up" events.
class Pterosaurs : public engine::Component {
public:
  std::string flyLoop = "fly";
  float trackTime = 0;
  static void Describe(engine::Fields<Pterosaurs>& f) {
    f.Add("flyLoop", &Pterosaurs::flyLoop).Add("trackTime", &Pterosaurs::trackTime);
  }
  void Start() override;

private:
  int eventHandler_ = 0;
};

}  // namespace dino
