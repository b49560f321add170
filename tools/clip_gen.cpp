// Makes a clip for every name of the sound manifest, each sounding like what it names: creature
// voices, the driver's spoken lines (espeak-ng), effects, music and ambient beds. Run by the build;
// nothing is recorded or downloaded, and the clips are never committed.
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

#include "clip_gen/families.hpp"
#include "engine/audio/sound_manifest.hpp"

namespace {

// Every family is brought to one loudness, so the volumes the game sets are what decide the mix.
constexpr double kTargetRms = 0.12;  // about -18 dBFS over the sounding part
constexpr double kCeiling = 0.89;    // about -1 dBFS: room for the encoder's overshoot

bool spokenWarned = false;

clipgen::Buffer Make(clipgen::Clip& clip, const std::string& family, const std::filesystem::path& work) {
  // A loop is rendered past its end and the overrun folded into its start; music rings round a ring.
  std::size_t overlap = 0;
  if (clip.loops && family != "music")
    overlap = static_cast<std::size_t>(std::min(0.25, clip.Seconds() * 0.2) * clip.rate);
  clipgen::Buffer out(clip.frames + overlap);
  if (family == "music") clipgen::Music(clip, out);
  else if (family == "ambience") clipgen::Ambience(clip, out);
  else if (clip.name.rfind("vr_", 0) == 0 || clip.Has("excited")) {
    if (!clipgen::ChildLine(clip, out, work.string())) {
      if (!spokenWarned) std::fprintf(stderr, "clip_gen: espeak-ng could not speak; driver lines are sung vowels\n");
      spokenWarned = true;
      clipgen::ChildVowel(clip, out);
    }
  } else if (family == "voice") clipgen::CreatureVoice(clip, out);
  else clipgen::Effect(clip, out);
  if (overlap) clipgen::CloseLoop(out, clip.frames);
  if (!clip.loops) clipgen::FadeEdges(out, clip.rate);
  clipgen::Level(out, clip.rate, kTargetRms, kCeiling);
  return out;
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
    double quality = 0.4;  // music and beds: clean enough for small speakers, still small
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
    clipgen::Clip made{clip, rate, static_cast<std::size_t>(std::llround(manifest->LengthOf(clip) * rate)),
                       manifest->Loops(clip), std::mt19937_64(engine::StableHash(clip))};
    std::vector<float> samples = Make(made, family->name, out);
    if (!Write(out / manifest->FileOf(clip), samples, rate, family->format == "ogg")) return 1;
  }
  std::ofstream(out / ".stamp") << manifest->clips.size() << " clips\n";
  std::printf("clip_gen: %zu clips in %s\n", manifest->clips.size(), out.c_str());
  return 0;
}
