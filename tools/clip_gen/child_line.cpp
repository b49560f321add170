// The driver's spoken lines in a child's voice. espeak-ng speaks words of our own per kind of line,
// raised in pitch; playing the speech back faster then shortens the throat as a child's is. The boy
// and girl of the "u" drivers speak English, the "a" drivers Mandarin.
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "clip_gen/families.hpp"

extern char** environ;

namespace clipgen {
namespace {

struct Lines {
  const char* kind;
  std::vector<const char*> english, mandarin;
};
const Lines kLines[] = {
    {"frighten", {"Whoa! Watch out!", "Aah! Help!"}, {"哇！小心！", "啊！救命！"}},
    {"focus", {"Here we go!", "I can do it!", "Steady now!", "Go, go, go!"}, {"出发！", "我能行！", "稳住！", "加油加油！"}},
    {"cheer", {"Yay!", "Woo-hoo!"}, {"耶！", "太棒了！"}},
    {"victory", {"We did it!"}, {"我们赢了！"}},
    {"hit", {"Ouch!", "Oof!", "Hey, stop it!"}, {"哎哟！", "好痛！", "别撞我！"}},
    {"excited", {"Wow!", "Cool!", "Look!", "Wow!", "So big!", "Hello!"}, {}},
};

struct Speaker {
  std::string voice;
  const char* text = "";
  int pitch = 80;
  double throat = 1.2;  // playback speed-up: higher formants
};

Speaker SpeakerOf(Clip& clip) {
  Speaker s;
  // "vr_ub_hit02": driver "ub", kind "hit", line 2. "dino_excited4": lines 1-3 a boy's, 4-6 a girl's.
  bool excited = clip.Has("excited");
  bool girl = excited ? clip.Variant() > 3 : clip.name.size() > 4 && clip.name[4] == 'g';
  bool mandarin = !excited && clip.name.size() > 3 && clip.name[3] == 'a';
  for (const Lines& l : kLines) {
    if (!clip.Has(l.kind)) continue;
    const auto& texts = mandarin ? l.mandarin : l.english;
    s.text = texts[static_cast<std::size_t>(std::max(0, clip.Variant() - 1)) % texts.size()];
  }
  if (!*s.text) s.text = mandarin ? "哇！" : "Wow!";
  s.voice = std::string(mandarin ? "cmn" : "en-us") + (girl ? "+f4" : "+m3");
  s.pitch = girl ? 88 : 78;
  s.throat = girl ? 1.22 : 1.28;
  return s;
}

bool Speak(const Speaker& s, int wordsPerMinute, const std::filesystem::path& wav) {
  std::string speed = std::to_string(wordsPerMinute), pitch = std::to_string(s.pitch);
  std::string file = wav.string();
  std::vector<std::string> args = {"espeak-ng", "-v", s.voice, "-p", pitch, "-s", speed, "-w", file, s.text};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Buffer Read(const std::filesystem::path& wav, int rate) {
  SF_INFO info{};
  SNDFILE* f = sf_open(wav.c_str(), SFM_READ, &info);
  if (!f) return {};
  Buffer all(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(f, all.data(), info.frames);
  sf_close(f);
  Buffer mono(static_cast<std::size_t>(info.frames));
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = all[i * static_cast<std::size_t>(info.channels)];
  return info.samplerate == rate ? mono : Resample(mono, static_cast<double>(info.samplerate) / rate);
}

/// Cuts the quiet espeak-ng leaves before and after the words.
Buffer Trim(const Buffer& b) {
  auto loud = [](float s) { return std::fabs(s) > 0.01f; };
  auto first = std::find_if(b.begin(), b.end(), loud);
  auto last = std::find_if(b.rbegin(), b.rend(), loud).base();
  return first < last ? Buffer(first, last) : Buffer{};
}

}  // namespace

bool ChildLine(Clip& clip, Buffer& out, const std::string& workDir) {
  Speaker s = SpeakerOf(clip);
  std::filesystem::path wav = std::filesystem::path(workDir) / "speech.wav";
  const double room = clip.Seconds() - 0.08;
  int wpm = 160;
  Buffer speech;
  // Faster speech until the words fit the clip; a line that never fits ends with a fade.
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (!Speak(s, wpm, wav)) return false;
    speech = Resample(Trim(Read(wav, clip.rate)), s.throat);
    double seconds = static_cast<double>(speech.size()) / clip.rate;
    if (speech.empty() || seconds <= room || wpm >= 400) break;
    wpm = std::min(400, static_cast<int>(wpm * seconds / room) + 10);
  }
  std::filesystem::remove(wav);
  if (speech.empty()) return false;
  speech.resize(std::min(speech.size(), out.size() - static_cast<std::size_t>(0.04 * clip.rate)));
  FadeEdges(speech, clip.rate, 0.005, 0.03);
  std::fill(out.begin(), out.end(), 0.0f);
  Mix(out, speech, static_cast<std::size_t>(0.02 * clip.rate), 1, false);
  return true;
}

void ChildVowel(Clip& clip, Buffer& out) {
  BandPass f1, f2;
  double phase = 0, n = static_cast<double>(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    double u = static_cast<double>(i) / n, hz = 330 * (1 + 0.3 * std::sin(kPi * u));
    phase += hz / clip.rate;
    phase -= std::floor(phase);
    if (i % 32 == 0) {
      f1.Set(950 - 400 * u, 6, clip.rate);
      f2.Set(1600 - 500 * u, 8, clip.rate);
    }
    double src = 1 - 2 * phase;
    out[i] = static_cast<float>((f1.Run(src) + 0.6 * f2.Run(src)) * std::sin(kPi * u));
  }
}

}  // namespace clipgen
