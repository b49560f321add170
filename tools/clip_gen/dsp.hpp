// Small signal pieces the clip generator builds every sound from. Mono float samples in [-1, 1].
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace clipgen {

constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<float>;

/// Everything one clip is made with: its length, rate and a generator seeded by its name.
struct Clip {
  std::string name;
  int rate = 22050;
  std::size_t frames = 0;
  bool loops = false;
  std::mt19937_64 rng;

  double Seconds() const { return static_cast<double>(frames) / rate; }
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  double Noise() { return Uniform(-1, 1); }
  int Pick(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }
  bool Has(const char* word) const { return name.find(word) != std::string::npos; }
  /// The trailing variant number of the name ("car_bump3" gives 3), 0 without one.
  int Variant() const;
};

/// y += a (x - y): a one-pole low-pass whose cutoff may change every sample.
struct OnePole {
  double y = 0;
  double Low(double x, double cutoff, int rate) {
    y += (1 - std::exp(-2 * kPi * cutoff / rate)) * (x - y);
    return y;
  }
  double High(double x, double cutoff, int rate) { return x - Low(x, cutoff, rate); }
};

/// A band-pass of 0 dB gain at its centre; Set may be called as often as the centre moves.
struct BandPass {
  double b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void Set(double centre, double q, int rate);
  double Run(double x);
};

/// An attack-then-exponential-decay envelope at time t (seconds).
inline double Strike(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

/// Frequency of a note: semitones above A4 (440 Hz).
inline double NoteHz(double semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

/// For a loop, the nearest rate that repeats a whole number of times in the clip, so the loop's end
/// meets its start in phase; other clips keep hz.
inline double Whole(const Clip& clip, double hz) {
  if (!clip.loops) return hz;
  double cycles = std::max(1.0, std::round(hz * clip.Seconds()));
  return cycles / clip.Seconds();
}

/// Adds src into dst from frame at, wrapping past the end when wrap (so a loop rings into its start).
void Mix(Buffer& dst, const Buffer& src, std::size_t at, double gain, bool wrap);
/// Plays buf at ratio times its speed (higher and shorter above 1), linear interpolation.
Buffer Resample(const Buffer& buf, double ratio);
/// Short fades at both ends, so a one-shot starts and stops without a click.
void FadeEdges(Buffer& buf, int rate, double inSeconds = 0.003, double outSeconds = 0.02);
/// Makes a loop of frames samples from a render of frames + overlap: the overlap is cross-faded into
/// the start, so the last sample runs into the first as any two neighbours do.
void CloseLoop(Buffer& buf, std::size_t frames);
/// Loudness of the sounding part: RMS over the 20 ms windows within 20 dB of the loudest one.
double ActiveRms(const Buffer& buf, int rate);
/// Brings the sounding part to targetRms, then bends peaks above a knee so none passes ceiling.
void Level(Buffer& buf, int rate, double targetRms, double ceiling);

}  // namespace clipgen
