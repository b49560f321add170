#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

class BgmGroup;

/// One music zone of the level's BgmGroup: entering switches the zone music and tells the car
/// whether it now drives on sand or grass.
class ZoneBgm : public engine::Component {
public:
  bool sand = false;
  float volume = 0;
  float fadeTime = 1;
  std::string clip;
  engine::Handle<BgmGroup> group;

  static void Describe(engine::Fields<ZoneBgm>& f) {
    f.Add("sand", &ZoneBgm::sand).Add("volume", &ZoneBgm::volume).Add("fadeTime", &ZoneBgm::fadeTime);
    f.Add("clip", &ZoneBgm::clip);
  }
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// An ambient sound region: the positioned clip fades in on entering and out on leaving.
class ZoneSound : public engine::Component {
public:
  bool loop = true;
  float time = 1.5f;
  float volume = 1;
  std::string clip;

  static void Describe(engine::Fields<ZoneSound>& f) {
    f.Add("loop", &ZoneSound::loop).Add("time", &ZoneSound::time).Add("volume", &ZoneSound::volume);
    f.Add("clip", &ZoneSound::clip);
  }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

/// A random bump of the car against a wall, front or tail.
class WallSound : public engine::Component {
public:
  bool front = false;
  std::vector<std::string> frontClips{"car_front_wall01", "car_front_wall02"};
  std::vector<std::string> tailClips{"car_tail_wall01", "car_tail_wall02"};

  static void Describe(engine::Fields<WallSound>& f) { f.Add("front", &WallSound::front); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Makes the driver cheer.
class CheerZone : public engine::Component {
public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace dino
