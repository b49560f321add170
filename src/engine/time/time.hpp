#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// The clocks of the frame. Game time is scaled by timeScale (0 stops it); real time is not.
struct Time {
  static inline float delta = 0;          ///< scaled seconds of this frame (the fixed step inside FixedUpdate)
  static inline float unscaledDelta = 0;  ///< real seconds of this frame
  static inline double time = 0;          ///< game seconds since start
  static inline double realtime = 0;      ///< real seconds since start
  static inline float timeScale = 1;
  static inline float fixedDelta = 0.02f;
  static inline double fixedTime = 0;
  static inline std::uint64_t frameCount = 0;
  static inline bool inFixedStep = false;
  static inline int targetFrameRate = -1;

  static void Reset() {
    delta = unscaledDelta = 0;
    time = realtime = fixedTime = 0;
    timeScale = 1;
    fixedDelta = 0.02f;
    frameCount = 0;
    inFixedStep = false;
    targetFrameRate = -1;
  }
};

/// The one random generator of the game: seeded once, so a headless run repeats itself.
class Random {
public:
  static void Seed(std::uint32_t seed) { Engine().seed(seed); }
  /// An integer in [min, max): max excluded (min when the range is empty).
  static int Range(int min, int maxExclusive);
  /// A float in [min, max]: both ends included.
  static float Range(float min, float maxInclusive);
  /// A float in [0, 1].
  static float Value() { return Range(0.0f, 1.0f); }

private:
  static std::mt19937& Engine() {
    static std::mt19937 generator(1);
    return generator;
  }
};

inline int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Our own mapping: std::uniform_int_distribution differs between library versions.
  std::uint32_t span = static_cast<std::uint32_t>(maxExclusive - min);
  return min + static_cast<int>(Engine()() % span);
}

inline float Random::Range(float min, float maxInclusive) {
  if (maxInclusive <= min) return min;
  double unit = static_cast<double>(Engine()()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (maxInclusive - min) * unit);
}

}  // namespace engine
