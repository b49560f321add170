/*
 * Drives the device once a frame and follows the sources that hold a voice. BeginFrame moves time
 * on and collects finished clips; AfterLateUpdate then sends out settings and the listener's
 * position. Sources are held by handle, so one destroyed while tracked reads as null and is
 * dropped.
 */
#include "engine/audio/audio_system.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {
AudioSystem* gAudio = nullptr;
}

AudioSystem::AudioSystem(const AudioDeviceDef& def) : device_(std::make_unique<AudioDevice>(def)) { gAudio = this; }

AudioSystem::~AudioSystem() {
  for (auto& h : playing_)
    if (AudioSource* s = h.get()) s->voice_ = {};
  // Only clears itself, so a system created later stays current.
  if (gAudio == this) gAudio = nullptr;
}

AudioSystem* AudioSystem::Current() { return gAudio; }

void AudioSystem::ResetDevice(const AudioDeviceDef& def) {
  // A new device counts generations from zero again, so an id kept from the old one could match a
  // voice of another source.
  for (auto& h : playing_)
    if (AudioSource* s = h.get()) s->voice_ = {};
  playing_.clear();
  device_.reset();  // one OpenAL context at a time
  device_ = std::make_unique<AudioDevice>(def);
}

void AudioSystem::Track(AudioSource& source) {
  Handle<AudioSource> h(&source);
  // A source that restarts within a frame is still listed, and a second entry would be served
  // twice.
  for (auto& p : playing_)
    if (p == h) return;
  playing_.push_back(h);
}

void AudioSystem::BeginFrame() {
  device_->Advance(Time::unscaledDelta);
  // Notices wait until the list is settled: a handler that calls Play reaches Track, which would
  // change playing_ in the middle of erase_if.
  std::vector<Handle<AudioSource>> ended;
  std::erase_if(playing_, [&](Handle<AudioSource>& h) {
    AudioSource* s = h.get();
    if (!s || !s->voice_.valid()) return true;
    // Paused voices are not Stopped, so they stay tracked.
    if (device_->State(s->voice_) != VoiceState::Stopped) return false;
    device_->Release(s->voice_);
    s->voice_ = {};
    ended.push_back(h);
    return true;
  });
  // Handlers may play again, or destroy the source.
  for (auto& h : ended)
    if (AudioSource* s = h.get()) s->clipEnded.Raise(*s);
}

void AudioSystem::AfterLateUpdate(float) {
  for (auto& h : playing_)
    if (AudioSource* s = h.get(); s && s->voice_.valid()) device_->Apply(s->voice_, s->Params());
  // A disabled or destroyed listener leaves the last position in place.
  if (AudioListener* l = listener_.get(); l && l->isActiveAndEnabled()) device_->SetListener(l->transform().position());
}

void AudioSystem::SetListener(AudioListener& listener) { listener_ = Handle<AudioListener>(&listener); }

void AudioListener::OnEnable() {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetListener(*this);
}

void RegisterAudioComponentTypes(ComponentRegistry& registry) {
  registry.Register<AudioListener>("AudioListener");
  registry.Register<AudioSource>("AudioSource");
}

}  // namespace engine
