// Writes one short synthesized clip for every name of the sound manifest, so the game has a clip of a
// plausible length for each sound it names. Run by the build; the clips are never committed.
//   clip_gen MANIFEST OUT_DIR    (writes OUT_DIR/<clip>.wav|.ogg and OUT_DIR/.stamp)
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/sound_manifest.hpp"

namespace {
constexpr double kPi = 3.14159265358979323846;

// A tone sequence that loops cleanly: notes of a pentatonic scale, each with a soft attack.
void Music(std::vector<float>& out, int rate, std::mt19937_64& rng) {
  const double scale[] = {0, 2, 4, 7, 9, 12};
  double root = 196.0 * std::pow(2.0, static_cast<double>(rng() % 7) / 12.0);
  std::size_t noteLen = static_cast<std::size_t>(rate * (0.2 + static_cast<double>(rng() % 4) * 0.05));
  double freq = root, phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::size_t inNote = i % noteLen;
    if (inNote == 0) freq = root * std::pow(2.0, scale[rng() % 6] / 12.0);
    double env = std::min(1.0, static_cast<double>(inNote) / (rate * 0.01)) *
                 std::exp(-3.0 * static_cast<double>(inNote) / static_cast<double>(noteLen));
    phase += 2 * kPi * freq / rate;
    out[i] = static_cast<float>(0.35 * env * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
  }
}

// Filtered noise that swells slowly: wind, water, a cave.
void Ambience(std::vector<float>& out, int rate, std::mt19937_64& rng) {
  std::uniform_real_distribution<double> noise(-1, 1);
  double cut = 0.02 + static_cast<double>(rng() % 50) / 1000.0, lfo = 0.1 + static_cast<double>(rng() % 5) / 10.0;
  double y = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    y += cut * (noise(rng) - y);
    double swell = 0.6 + 0.4 * std::sin(2 * kPi * lfo * static_cast<double>(i) / rate);
    out[i] = static_cast<float>(2.5 * y * swell);
  }
}

// A gliding buzz with vibrato: a creature's roar or a driver's shout.
void Voice(std::vector<float>& out, int rate, std::mt19937_64& rng) {
  double start = 120 + static_cast<double>(rng() % 300), end = start * (0.5 + static_cast<double>(rng() % 100) / 100.0);
  double phase = 0, n = static_cast<double>(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / n;
    double freq = (start + (end - start) * t) * (1 + 0.03 * std::sin(2 * kPi * 6 * static_cast<double>(i) / rate));
    phase += freq / rate;
    double saw = 2 * (phase - std::floor(phase)) - 1;
    double env = std::sin(kPi * t);
    out[i] = static_cast<float>(0.4 * env * saw);
  }
}

// A blip over a noise burst, decaying: taps, hits, bumps, splashes.
void Effect(std::vector<float>& out, int rate, std::mt19937_64& rng) {
  std::uniform_real_distribution<double> noise(-1, 1);
  double freq = 200 + static_cast<double>(rng() % 1800), mix = static_cast<double>(rng() % 100) / 100.0;
  double n = static_cast<double>(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / n;
    double env = std::exp(-5 * t) * std::min(1.0, static_cast<double>(i) / (rate * 0.003));
    double tone = std::sin(2 * kPi * freq * (1 - 0.3 * t) * static_cast<double>(i) / rate);
    out[i] = static_cast<float>(0.5 * env * (mix * tone + (1 - mix) * noise(rng)));
  }
}

bool Write(const std::filesystem::path& file, const std::vector<float>& samples, int rate, bool ogg) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!f) {
    std::fprintf(stderr, "clip_gen: cannot write %s: %s\n", file.c_str(), sf_strerror(nullptr));
    return false;
  }
  if (ogg) {
    double quality = 0.1;  // small files; these are stand-ins
    sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  }
  sf_count_t written = sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(f);
  return written == static_cast<sf_count_t>(samples.size());
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: clip_gen MANIFEST OUT_DIR\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto manifest = engine::SoundManifest::Parse(text.str(), error);
  if (!in || !manifest) {
    std::fprintf(stderr, "clip_gen: %s: %s\n", argv[1], in ? error.c_str() : "cannot be read");
    return 1;
  }
  std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out);
  int rate = manifest->sampleRate;
  for (const std::string& clip : manifest->clips) {
    const auto* family = manifest->FamilyOf(clip);
    if (!family) {
      std::fprintf(stderr, "clip_gen: no family matches '%s'\n", clip.c_str());
      return 1;
    }
    std::mt19937_64 rng(engine::StableHash(clip));
    std::vector<float> samples(static_cast<std::size_t>(std::llround(manifest->LengthOf(clip) * rate)));
    if (family->name == "music") Music(samples, rate, rng);
    else if (family->name == "ambience") Ambience(samples, rate, rng);
    else if (family->name == "voice") Voice(samples, rate, rng);
    else Effect(samples, rate, rng);
    if (!Write(out / manifest->FileOf(clip), samples, rate, family->format == "ogg")) return 1;
  }
  std::ofstream(out / ".stamp") << manifest->clips.size() << " clips\n";
  std::printf("clip_gen: %zu clips in %s\n", manifest->clips.size(), out.c_str());
  return 0;
}
