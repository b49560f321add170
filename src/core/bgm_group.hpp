#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/object/component.hpp"
#include "engine/tween/tween.hpp"

namespace dino {

class ZoneBgm;

/// The zone music of a land level: entering a ZoneBgm below it cross-fades to that zone's clip.
class BgmGroup : public engine::Component {
public:
  /// Cross-fades from the current music to the zone's; the same clip only changes volume.
  void EnterZone(ZoneBgm* zone);
  /// Fades the current music to silence over 1 s.
  void FadeOut();
  engine::AudioSource* source() const { return source_.get(); }

private:
  engine::Tween fadeOutTween_, fadeInTween_;
  engine::Handle<engine::AudioSource> source_;
  engine::Handle<ZoneBgm> currentZone_;
  std::string currentClip_;
};

}  // namespace dino
