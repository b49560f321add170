#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/resources.hpp"

namespace engine {

/// A decoded sound: 16-bit samples, interleaved when stereo. Decoded once and shared; the audio
/// device uploads it to a buffer of its own on first play, so a clip knows its length with no device.
struct AudioClip {
  std::string name;
  int channels = 1;
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;
  std::uint64_t serial = 0;  ///< unique per decoded clip: the device's key for its buffer
  bool compressed = false;   ///< decoded from a compressed file (OGG), which costs to decode again

  std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
  /// Seconds at pitch 1.
  float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0; }

  /// Decodes a WAV or OGG file held in memory (libsndfile); nullptr with error set when it cannot.
  static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& name, std::string& error);
};

/// Clips are resources under "sounds/": Resources::Load<AudioClip>("car_engine") reads
/// sounds/car_engine (as given, then .wav, then .ogg) from the assets or the generated clips.
template <> struct ResourceLoader<AudioClip> {
  static std::shared_ptr<AudioClip> LoadFrom(const ContentSource& source, const std::string& path);
  static std::shared_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace engine
