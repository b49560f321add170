#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

class BgmGroup;

/// One music zone of a level's BgmGroup: when the player's vehicle enters its trigger the group
/// cross-fades to this zone's clip.
class ZoneBgm : public engine::Component {
public:
  bool sand = false;      ///< the ground of this zone is sand, otherwise grass
  float volume = 0;       ///< the clip's target volume
  float fadeTime = 1;     ///< seconds of the cross-fade
  std::string clip;
  engine::Handle<BgmGroup> group;

  static void Describe(engine::Fields<ZoneBgm>& f) {
    f.Add("sand", &ZoneBgm::sand).Add("volume", &ZoneBgm::volume).Add("fadeTime", &ZoneBgm::fadeTime);
    f.Add("clip", &ZoneBgm::clip);
  }

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace dino
