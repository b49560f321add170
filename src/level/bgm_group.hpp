#pragma once
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/object/component.hpp"
#include "engine/tween/tween.hpp"
#include "level/sound_zones.hpp"

namespace dino {

/// The music of a land level: the ZoneBgm zones on and under this object each name a looping clip,
/// and entering a zone cross-fades to its clip. All of it plays through MgrAudio as tracked sounds,
/// so music left behind keeps looping silently and picks up where it has got to when faded back in.
class BgmGroup : public engine::Component {
public:
  void Awake() override;

  /// The first zone's music, then "bgm_game_play" at 0.8 under it. Without zones: logged, nothing.
  void StartMusic();
  void EnterZone(ZoneBgm* zone);
  /// The current music to silence over 1 s.
  void FadeOut();
  /// The current music back to its zone's volume.
  void FadeBack(float duration);
  void FadeTo(float volume, float duration);

  engine::AudioSource* source() const { return source_.get(); }
  ZoneBgm* currentZone() const { return currentZone_.get(); }
  const std::vector<engine::Handle<ZoneBgm>>& zones() const { return zones_; }

private:
  engine::Tween fadeOutTween_, fadeInTween_;
  engine::Handle<engine::AudioSource> source_;
  std::vector<engine::Handle<ZoneBgm>> zones_;
  engine::Handle<ZoneBgm> currentZone_;
};

/// A component without settings or behaviour that some scene objects carry.
class BGM : public engine::Component {};

}  // namespace dino
