#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_device.hpp"
#include "engine/object/handle.hpp"
#include "engine/scene/engine.hpp"

namespace engine {

class AudioListener;
class AudioSource;
class ComponentRegistry;

/// The audio module in the frame: it moves the mix on by the frame's real time (so sounds do not slow
/// with the time scale), hands finished voices back to the pool and raises their end-of-clip notices
/// (BeginFrame), and passes every playing source's settings and position on (AfterLateUpdate).
class AudioSystem final : public EngineSystem {
public:
  explicit AudioSystem(const AudioDeviceDef& def = {});
  ~AudioSystem() override;

  /// The engine's audio, or nullptr before it starts.
  static AudioSystem* Current();
  AudioDevice& device() { return *device_; }

  /// Replaces the device; every source stops.
  void ResetDevice(const AudioDeviceDef& def);

  void BeginFrame() override;
  void AfterLateUpdate(float) override;

  /// A source with a voice, followed until its voice is given back.
  void Track(AudioSource& source);
  std::size_t playingCount() const { return playing_.size(); }
  /// The latest enabled listener is the one heard from.
  void SetListener(AudioListener& listener);

private:
  std::unique_ptr<AudioDevice> device_;
  std::vector<Handle<AudioSource>> playing_;
  Handle<AudioListener> listener_;
};

/// Registers the audio component types ("AudioSource", "AudioListener").
void RegisterAudioComponentTypes(ComponentRegistry& registry);

}  // namespace engine
