#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/math.hpp"

namespace engine {

struct AudioClip;

/// Where the mix goes. Device: a sound card. Loopback: OpenAL holds the sources and their settings
/// as on a card, but nobody hears the mix, so none is made: voices play, end and report their state on
/// the frame clock alone (so a headless run repeats itself). Silent: no OpenAL at all; voices only
/// count time.
enum class AudioOutput { Device, Loopback, Silent };

struct AudioDeviceDef {
  AudioOutput preferred = AudioOutput::Device;  ///< falls back Device → Loopback → Silent
  std::string deviceName;                       ///< "" for the system's default device
  int sampleRate = 44100;                       ///< of the loopback mix, Hz
  int voices = 48;                              ///< the source pool
};

/// What a voice plays with. Gain is linear (0 silent, 1 as recorded); pitch scales speed and tone.
struct VoiceParams {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool spatial = false;   ///< positioned in the world; otherwise at the listener (2D)
  Vec3 position{};        ///< world units, when spatial
  float lowPassHz = 22000;  ///< at or above 22000 no filter
};

/// Names one use of a pooled voice; stale once that voice is released and used again.
struct VoiceId {
  int index = -1;
  std::uint32_t generation = 0;
  bool valid() const { return index >= 0; }
};

enum class VoiceState { Free, Playing, Paused, Stopped };

/// OpenAL Soft behind a fixed pool of voices (sources). Never fatal: with no device it mixes to a
/// loopback device, and with no OpenAL it keeps time alone.
class AudioDevice {
public:
  explicit AudioDevice(const AudioDeviceDef& def = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  AudioOutput output() const { return output_; }
  bool hasLowPass() const { return efx_; }

  /// Starts the clip on a free voice at offset seconds; an invalid id when every voice is busy.
  VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params, double offset = 0);
  void Apply(VoiceId voice, const VoiceParams& params);
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  /// Stops and returns the voice to the pool.
  void Release(VoiceId voice);
  VoiceState State(VoiceId voice) const;
  /// Seconds into the clip.
  double Offset(VoiceId voice) const;
  /// The gain and pitch OpenAL holds for the voice (what the mix uses), for checks.
  VoiceParams Query(VoiceId voice) const;

  /// Moves the voices on by seconds of the frame clock (loopback and silent; a card keeps its own time).
  void Advance(double seconds);
  void SetListener(Vec3 position);

  std::size_t voiceCount() const { return voices_.size(); }
  std::size_t freeVoices() const;
  std::size_t bufferCount() const { return buffers_.size(); }

private:
  struct Voice {
    unsigned source = 0;  // AL source name; 0 when silent
    unsigned filter = 0;  // AL low-pass filter, made on first use
    std::uint32_t generation = 0;
    bool used = false;
    // The clock of a voice no card plays (loopback, silent, or past the library's source limit).
    VoiceState state = VoiceState::Free;
    double offset = 0;
    VoiceParams params;
    std::shared_ptr<const AudioClip> clip;
  };
  struct Buffer {
    unsigned id = 0;
    std::weak_ptr<const AudioClip> clip;
  };

  bool OpenDevice(const AudioDeviceDef& def);
  bool OpenLoopback(const AudioDeviceDef& def);
  void LoadEfx();
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  void DropUnusedBuffers();
  Voice* Get(VoiceId id);
  const Voice* Get(VoiceId id) const;
  void ApplyToSource(Voice& v, const VoiceParams& p);
  /// A card plays the voice and keeps its time; otherwise the voice's own clock does.
  bool OnCard(const Voice& v) const { return v.source && output_ == AudioOutput::Device; }

  AudioOutput output_ = AudioOutput::Silent;
  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  bool efx_ = false;
  std::vector<Voice> voices_;
  std::unordered_map<std::uint64_t, Buffer> buffers_;
  std::size_t startsSinceSweep_ = 0;
};

}  // namespace engine
