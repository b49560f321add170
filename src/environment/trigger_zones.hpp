#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

// Trigger areas along a land route that answer the car itself (its tag is "Player").

/// The driver is startled on every entry.
class FrightenZone : public engine::Component {
public:
  static void Describe(engine::Fields<FrightenZone>&) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// A landing: its clip once, then the zone switches itself off.
class Touchdown : public engine::Component {
public:
  std::string downAudio;
  static void Describe(engine::Fields<Touchdown>& f) { f.Add("downAudio", &Touchdown::downAudio); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Its clip on every entry.
class SoundTrigger : public engine::Component {
public:
  std::string sandAudio;
  static void Describe(engine::Fields<SoundTrigger>& f) { f.Add("sandAudio", &SoundTrigger::sandAudio); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace dino
