/*
 * Opens OpenAL on a sound card, or falls back to a loopback device and then to no OpenAL, and
 * plays clips on a fixed pool of voices. Start claims a voice, writes its settings and attaches a
 * buffer cached by clip serial; the returned id works until Release. Time runs on two paths: a
 * source on a card is asked for its state and offset, while other voices are moved on by Advance,
 * which has to be called for them to end.
 */
#include "engine/audio/audio_device.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {
// Shared by the whole process, not held per device. They stay null without EFX, so efx_ is checked
// before a filter is made or changed.
LPALGENFILTERS pGenFilters = nullptr;
LPALDELETEFILTERS pDeleteFilters = nullptr;
LPALFILTERI pFilteri = nullptr;
LPALFILTERF pFilterf = nullptr;

ALCdevice* Dev(void* p) { return static_cast<ALCdevice*>(p); }

// OpenAL's low-pass is a gain at high frequencies (reference 5 kHz), not a cutoff: take the gain a
// one-pole filter with that cutoff has at the reference.
float GainHfFor(float cutoffHz) {
  // The floor of 10 Hz keeps the division finite. A cutoff of 5000 Hz gives ratio 1 and a gain of
  // about 0.71; 1000 Hz gives ratio 5 and about 0.20.
  float ratio = 5000.0f / std::max(cutoffHz, 10.0f);
  return std::clamp(1.0f / std::sqrt(1.0f + ratio * ratio), 0.0f, 1.0f);
}

// With the clamped inverse model and OpenAL's default rolloff of 1, gain beyond this is 10 /
// distance: half at 20 units, a quarter at 40.
constexpr float kReferenceDistance = 10.0f;  // world units at which a spatial sound has full gain
}  // namespace

// A failed open leaves output_ at Silent and the handles null, so the next fallback starts from a
// clean state. The pool is sized even with no OpenAL, because silent voices still keep time.
AudioDevice::AudioDevice(const AudioDeviceDef& def) {
  bool open = false;
  if (def.preferred == AudioOutput::Device) {
    open = OpenDevice(def);
    if (!open) Log::Warning("audio: no sound device could be opened; playing silently");
  }
  if (!open && def.preferred != AudioOutput::Silent) {
    open = OpenLoopback(def);
    if (!open) Log::Warning("audio: OpenAL cannot mix at all; sounds only keep time");
  }
  if (open) {
    LoadEfx();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  }
  voices_.resize(static_cast<std::size_t>(std::max(def.voices, 1)));
  if (output_ != AudioOutput::Silent) {
    for (Voice& v : voices_) {
      // Clears any older error, so that the check below speaks for alGenSources alone.
      alGetError();
      alGenSources(1, &v.source);
      if (alGetError() != AL_NO_ERROR) {
        v.source = 0;
        // Sources are handed out from index 0 up, and Start searches in the same order, so voices
        // with a source are taken before those without one.
        break;  // the library's own limit: the rest stay silent voices
      }
    }
  }
}

AudioDevice::~AudioDevice() {
  if (output_ == AudioOutput::Silent) return;
  // Order matters: OpenAL refuses to delete a buffer that a source still uses, so sources go
  // before buffers. Both need the current context, which is then unset and destroyed before its
  // device closes.
  for (Voice& v : voices_) {
    if (v.source) {
      alSourceStop(v.source);
      alSourcei(v.source, AL_BUFFER, 0);
      alDeleteSources(1, &v.source);
    }
    if (v.filter && pDeleteFilters) pDeleteFilters(1, &v.filter);
  }
  for (auto& [serial, b] : buffers_) alDeleteBuffers(1, &b.id);
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
  if (device_) alcCloseDevice(Dev(device_));
}

bool AudioDevice::OpenDevice(const AudioDeviceDef& def) {
  ALCdevice* d = alcOpenDevice(def.deviceName.empty() ? nullptr : def.deviceName.c_str());
  if (!d) return false;
  ALCcontext* c = alcCreateContext(d, nullptr);
  // The members are set only once the context is current; a failure on the way undoes what was
  // opened and leaves the object untouched.
  if (!c || !alcMakeContextCurrent(c)) {
    if (c) alcDestroyContext(c);
    alcCloseDevice(d);
    return false;
  }
  device_ = d;
  context_ = c;
  output_ = AudioOutput::Device;
  const ALCchar* name = alcGetString(d, ALC_DEVICE_SPECIFIER);
  Log::Info(std::string("audio: playing on ") + (name ? name : "a sound device"));
  return true;
}

bool AudioDevice::OpenLoopback(const AudioDeviceDef& def) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!open) return false;
  ALCdevice* d = open(nullptr);
  if (!d) return false;
  // A loopback device has no hardware format to take over, so the context is told channels, sample
  // type and rate. The list ends with 0.
  ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                    ALC_FREQUENCY, def.sampleRate, 0};
  ALCcontext* c = alcCreateContext(d, attrs);
  if (!c || !alcMakeContextCurrent(c)) {
    if (c) alcDestroyContext(c);
    alcCloseDevice(d);
    return false;
  }
  device_ = d;
  context_ = c;
  output_ = AudioOutput::Loopback;
  return true;
}

void AudioDevice::LoadEfx() {
  if (!alcIsExtensionPresent(Dev(device_), "ALC_EXT_EFX")) return;
  pGenFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
  pDeleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
  pFilteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
  pFilterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
  // One missing entry point turns filtering off as a whole, so ApplyToSource needs no check per
  // function.
  efx_ = pGenFilters && pDeleteFilters && pFilteri && pFilterf;
}

// An id matches only while its voice is in use and of the same generation. Stale and default ids
// give nullptr, which lets callers pause or release a voice that is already gone.
AudioDevice::Voice* AudioDevice::Get(VoiceId id) {
  if (id.index < 0 || static_cast<std::size_t>(id.index) >= voices_.size()) return nullptr;
  Voice& v = voices_[static_cast<std::size_t>(id.index)];
  return v.used && v.generation == id.generation ? &v : nullptr;
}
const AudioDevice::Voice* AudioDevice::Get(VoiceId id) const { return const_cast<AudioDevice*>(this)->Get(id); }

unsigned AudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = buffers_.find(clip->serial); it != buffers_.end()) return it->second.id;
  // Counts clips that had no buffer yet, not plays of known ones; the 65th since the last sweep
  // triggers the next sweep.
  if (++startsSinceSweep_ > 64) DropUnusedBuffers();
  ALuint id = 0;
  alGetError();
  alGenBuffers(1, &id);
  ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(id, format, clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)),
               clip->sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("audio: clip '" + clip->name + "' cannot be uploaded");
    if (id) alDeleteBuffers(1, &id);
    // 0 is OpenAL's "no buffer". Nothing is cached, so a later Start tries the upload again.
    return 0;
  }
  // Buffer keeps the clip by weak_ptr, so the cache does not keep a clip alive and the sweep can
  // see when it has gone.
  buffers_[clip->serial] = Buffer{id, clip};
  return id;
}

void AudioDevice::DropUnusedBuffers() {
  // A clip nothing holds any more plays on no voice (a voice holds its clip), so its buffer can go.
  startsSinceSweep_ = 0;
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

void AudioDevice::ApplyToSource(Voice& v, const VoiceParams& p) {
  // Stored even without a source: Advance reads pitch and loop from here, and Apply compares
  // against it.
  v.params = p;
  if (!v.source) return;
  alSourcef(v.source, AL_GAIN, std::max(p.gain, 0.0f));
  alSourcef(v.source, AL_PITCH, std::max(p.pitch, 0.0f));
  alSourcei(v.source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
  // A 2D sound sits at zero relative to the listener, so moving the listener neither pans nor
  // fades it.
  alSourcei(v.source, AL_SOURCE_RELATIVE, p.spatial ? AL_FALSE : AL_TRUE);
  Vec3 pos = p.spatial ? p.position : Vec3{};
  alSource3f(v.source, AL_POSITION, pos.x, pos.y, pos.z);
  alSourcef(v.source, AL_REFERENCE_DISTANCE, kReferenceDistance);
  if (!efx_) return;
  // Detaches the filter but keeps the object for the next time a cutoff is set.
  if (p.lowPassHz >= 22000.0f) {
    alSourcei(v.source, AL_DIRECT_FILTER, AL_FILTER_NULL);
    return;
  }
  if (!v.filter) {
    pGenFilters(1, &v.filter);
    pFilteri(v.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  }
  pFilterf(v.filter, AL_LOWPASS_GAIN, 1.0f);
  pFilterf(v.filter, AL_LOWPASS_GAINHF, GainHfFor(p.lowPassHz));
  // OpenAL copies a filter's values when it is attached, so it must be attached again after each
  // change.
  alSourcei(v.source, AL_DIRECT_FILTER, static_cast<ALint>(v.filter));
}

VoiceId AudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params, double offset) {
  if (!clip) return {};
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.used) continue;
    v.used = true;
    // Outdates the ids of earlier uses of this slot, so a late Release from a former owner cannot
    // stop the new sound.
    ++v.generation;
    v.clip = clip;
    v.offset = std::clamp(offset, 0.0, static_cast<double>(clip->length()));
    v.state = VoiceState::Playing;
    // Writes without the comparison in Apply: a new voice's default params have never reached its
    // source, so equal settings could not be skipped here.
    ApplyToSource(v, params);
    if (v.source) {
      unsigned buffer = BufferFor(clip);
      // A source's buffer can be changed only while it is not playing.
      alSourceStop(v.source);
      alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcef(v.source, AL_SEC_OFFSET, static_cast<float>(v.offset));
      // If the upload failed the voice is still claimed; on a card State then reports Stopped, and
      // the owner releases it like one that ended.
      if (buffer) alSourcePlay(v.source);
    }
    return VoiceId{static_cast<int>(i), v.generation};
  }
  return {};
}

void AudioDevice::Apply(VoiceId id, const VoiceParams& params) {
  // Every playing source hands in its settings every frame, and most never change: only this writes
  // a source's settings, so ones equal to those last written are on it already.
  Voice* v = Get(id);
  if (!v) return;
  const VoiceParams& was = v->params;
  if (was.gain == params.gain && was.pitch == params.pitch && was.loop == params.loop &&
      was.spatial == params.spatial && was.position == params.position && was.lowPassHz == params.lowPassHz)
    return;
  ApplyToSource(*v, params);
}

// The voice's own state is set along with the source's, because Advance moves on only voices
// marked Playing.
void AudioDevice::Pause(VoiceId id) {
  Voice* v = Get(id);
  if (!v || v->state != VoiceState::Playing) return;
  v->state = VoiceState::Paused;
  if (v->source) alSourcePause(v->source);
}

void AudioDevice::Resume(VoiceId id) {
  Voice* v = Get(id);
  if (!v || v->state != VoiceState::Paused) return;
  v->state = VoiceState::Playing;
  if (v->source) alSourcePlay(v->source);
}

void AudioDevice::Release(VoiceId id) {
  Voice* v = Get(id);
  if (!v) return;
  if (v->source) {
    alSourceStop(v->source);
    // Detaching lets DropUnusedBuffers delete the buffer later; resetting the clip below drops
    // this voice's hold on it.
    alSourcei(v->source, AL_BUFFER, 0);
  }
  v->used = false;
  v->state = VoiceState::Free;
  v->clip.reset();
}

VoiceState AudioDevice::State(VoiceId id) const {
  const Voice* v = Get(id);
  if (!v) return VoiceState::Free;
  if (!OnCard(*v)) return v->state;
  ALint st = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &st);
  if (st == AL_PLAYING) return VoiceState::Playing;
  if (st == AL_PAUSED) return VoiceState::Paused;
  // A voice told to pause stays Paused even if its source had already run out, so it is not taken
  // for a clip that ended. Other source states, including never started, count as Stopped.
  return v->state == VoiceState::Paused ? VoiceState::Paused : VoiceState::Stopped;
}

double AudioDevice::Offset(VoiceId id) const {
  const Voice* v = Get(id);
  if (!v) return 0;
  if (!OnCard(*v)) return v->offset;
  ALfloat seconds = 0;
  alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

// Gain, pitch and loop are read back from the source when there is one; the other fields are those
// last written.
VoiceParams AudioDevice::Query(VoiceId id) const {
  const Voice* v = Get(id);
  if (!v) return {};
  VoiceParams p = v->params;
  if (v->source) {
    alGetSourcef(v->source, AL_GAIN, &p.gain);
    alGetSourcef(v->source, AL_PITCH, &p.pitch);
    ALint looping = 0;
    alGetSourcei(v->source, AL_LOOPING, &looping);
    p.loop = looping == AL_TRUE;
  }
  return p;
}

std::size_t AudioDevice::freeVoices() const {
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.used; }));
}

void AudioDevice::SetListener(Vec3 position) {
  if (output_ != AudioOutput::Silent) alListener3f(AL_POSITION, position.x, position.y, position.z);
}

// Pitch scales the step, so pitch 2 moves 0.1 s of frame time on by 0.2 s, and pitch 0 holds the
// voice still.
void AudioDevice::Advance(double seconds) {
  if (seconds <= 0) return;
  for (Voice& v : voices_) {
    if (!v.used || OnCard(v) || v.state != VoiceState::Playing || !v.clip) continue;
    double length = v.clip->length();
    v.offset += seconds * std::max(v.params.pitch, 0.0f);
    if (v.offset < length) continue;
    // Keeps the overshoot: 1.9 s plus 0.3 s in a 2 s loop lands at 0.2 s, and a step longer than
    // the clip wraps too. An empty clip stops even when looping, as fmod by 0 gives NaN.
    if (v.params.loop && length > 0) v.offset = std::fmod(v.offset, length);
    else {
      v.offset = length;
      v.state = VoiceState::Stopped;
    }
  }
}

}  // namespace engine
