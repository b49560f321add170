#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"

namespace engine {

/// Plays one clip at a time on a pooled voice. Its settings may change at any time (tweens write
/// volume and pitch); they reach the mix once a frame, after LateUpdate, when the source also follows
/// its object. A voice is taken by Play and given back when the clip ends, on Stop and on destroy.
class AudioSource : public Component {
public:
  std::string clipName;         ///< "clip": a clip resource, loaded on Awake
  float volume = 1;             ///< linear gain, 0 to 1
  float pitch = 1;              ///< speed and tone; 0 holds the clip still
  bool loop = false;
  bool playOnAwake = true;      ///< plays when enabled
  float spatialBlend = 0;       ///< below 0.5 the sound is 2D; from 0.5 on it sits at its object
  float lowPassCutoff = 22000;  ///< Hz; 22000 and above is no filter (needs EFX, else ignored)
  bool mute = false;

  /// The end-of-clip notice: a play that was not stopped reached the end of its clip.
  Event<AudioSource&> clipEnded;

  static void Describe(Fields<AudioSource>& f);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  /// Stops any play and takes the clip (nullptr for none).
  void SetClip(std::shared_ptr<AudioClip> clip);
  /// The same by resource name; false (and a warning) when there is no such clip.
  bool SetClip(const std::string& name);

  /// From the start; a play under way starts over.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool isPaused() const;
  /// Seconds into the clip (0 when not playing).
  float time() const;
  /// The clip's length at pitch 1, 0 with no clip.
  float clipLength() const { return clip_ ? clip_->length() : 0.0f; }

  /// What the voice is given, from the settings and the object's position.
  VoiceParams Params() const;
  VoiceId voice() const { return voice_; }

private:
  friend class AudioSystem;
  std::shared_ptr<AudioClip> clip_;
  VoiceId voice_;
};

/// Where the sounds are heard from; positioned sounds pan and fade by their distance to it. With
/// none, the listener stays at the origin.
class AudioListener : public Component {
public:
  void OnEnable() override;
};

}  // namespace engine
