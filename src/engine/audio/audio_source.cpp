/*
 * Turns a component's settings into plays on the audio device. Play claims a voice and has the
 * AudioSystem track the source; from then on the system passes Params to the voice each frame and
 * clears voice_ when the clip ends. With no current AudioSystem, Play does nothing and the queries
 * report no sound.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& f) {
  f.Add("clip", &AudioSource::clipName).Add("volume", &AudioSource::volume).Add("pitch", &AudioSource::pitch);
  f.Add("loop", &AudioSource::loop).Add("playOnAwake", &AudioSource::playOnAwake);
  f.Add("spatialBlend", &AudioSource::spatialBlend).Add("lowPassCutoff", &AudioSource::lowPassCutoff);
  f.Add("mute", &AudioSource::mute);
}

void AudioSource::Awake() {
  // A clip set from code before Awake is kept.
  if (!clipName.empty() && !clip_) SetClip(clipName);
}

void AudioSource::OnEnable() {
  // Needs the clip to be loaded by now. Since OnDisable stops the play, enabling again starts from
  // the beginning.
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
  clipName = clip_ ? clip_->name : std::string();
}

bool AudioSource::SetClip(const std::string& name) {
  auto clip = Resources::Load<AudioClip>(name);
  if (!clip) {
    // The warning comes before the clip is cleared because name may refer to clipName itself,
    // which SetClip empties. With the name empty, later Plays do not retry the load.
    Log::Warning("AudioSource on '" + gameObject().name() + "': no clip '" + name + "'");
    SetClip(std::shared_ptr<AudioClip>());
    return false;
  }
  SetClip(std::move(clip));
  return true;
}

VoiceParams AudioSource::Params() const {
  VoiceParams p;
  // Mute is gain 0, not a stop: the voice keeps its time and unmuting joins the sound where it has
  // got to.
  p.gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  p.pitch = std::max(pitch, 0.0f);
  p.loop = loop;
  p.spatial = spatialBlend >= 0.5f;
  p.position = transform().position();
  p.lowPassHz = std::clamp(lowPassCutoff, 10.0f, 22000.0f);
  return p;
}

void AudioSource::Play() {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio) return;
  if (!clip_ && !clipName.empty()) SetClip(clipName);
  if (!clip_) return;
  // Giving back the own voice first lets a restart succeed even when the pool is full. An invalid
  // or stale id is ignored.
  audio->device().Release(voice_);
  voice_ = audio->device().Start(clip_, Params());
  if (!voice_.valid()) {
    Log::Warning("audio: every voice is busy; '" + clip_->name + "' is not played");
    return;
  }
  audio->Track(*this);
}

void AudioSource::Stop() {
  if (!voice_.valid()) return;
  if (AudioSystem* audio = AudioSystem::Current()) audio->device().Release(voice_);
  // The tracked entry stays until the next BeginFrame, which drops it for its invalid voice
  // without raising clipEnded.
  voice_ = {};
}

void AudioSource::Pause() {
  if (AudioSystem* audio = AudioSystem::Current()) audio->device().Pause(voice_);
}

void AudioSource::UnPause() {
  if (AudioSystem* audio = AudioSystem::Current()) audio->device().Resume(voice_);
}

bool AudioSource::isPlaying() const {
  AudioSystem* audio = AudioSystem::Current();
  return audio && voice_.valid() && audio->device().State(voice_) == VoiceState::Playing;
}

bool AudioSource::isPaused() const {
  AudioSystem* audio = AudioSystem::Current();
  return audio && voice_.valid() && audio->device().State(voice_) == VoiceState::Paused;
}

float AudioSource::time() const {
  AudioSystem* audio = AudioSystem::Current();
  // A paused voice still gives its position.
  return audio && voice_.valid() ? static_cast<float>(audio->device().Offset(voice_)) : 0.0f;
}

}  // namespace engine
