// Creature voices: a buzzing glottal source through three moving formants, roughened into a growl
// for big animals. Size sets pitch, formant scale, roughness and how much of the clip the call fills.
#include <algorithm>
#include <cstring>

#include "clip_gen/families.hpp"

namespace clipgen {
namespace {

// 0 young, 1 small, 2 big, 3 huge. The young ones of a kind carry an 8 ("vo_san8_dizzy01").
struct Species {
  const char* code;
  int size;
  bool sea;
};
constexpr Species kSpecies[] = {
    {"ba", 3, false},     {"shi", 3, false},    {"si", 3, false},   {"jiao", 3, false}, {"shuang", 2, false},
    {"zhong", 3, false},  {"xzhong", 0, false}, {"san", 2, false},  {"sand", 1, false}, {"jia", 2, false},
    {"liang", 3, false},  {"jian", 2, false},   {"ci", 2, false},   {"huan", 2, true},  {"yu", 2, true},
    {"cang", 3, true},    {"nuo", 3, true},     {"xun", 1, true},   {"she", 1, true},   {"na", 1, true},
    {"li", 1, true},      {"10", 1, true},      {"07", 1, true},    {"head", 2, false},
};

Species SpeciesOf(const std::string& name) {
  // "vo_san8_dizzy01" -> "san8"; "vo-head" -> "head"
  std::size_t begin = name.find_first_of("_-") + 1, end = name.find('_', begin);
  std::string code = name.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  bool young = !code.empty() && code.back() == '8';
  if (young) code.pop_back();
  for (const Species& s : kSpecies)
    if (code == s.code) return {s.code, young ? 0 : s.size, s.sea};
  return {"", 2, false};
}

struct Call {
  double fill;        // share of the clip the call sounds for
  double pitchStart;  // times the species' pitch, at start / middle / end
  double pitchPeak;
  double pitchEnd;
  double wobble;      // pitch wobble depth (dizzy)
  double breath;      // share of noise in the source
  double attack;      // seconds
  int vowelFrom, vowelTo;
};

// Formants (F1, F2, F3) of the vowels a, o, u, e, for an adult-sized throat.
constexpr double kVowels[4][3] = {{800, 1250, 2600}, {520, 900, 2400}, {350, 700, 2300}, {520, 1800, 2550}};

Call CallOf(const Clip& clip) {
  if (clip.Has("hit") || clip.Has("pain") || clip.Has("crash") || clip.Has("poisoned"))
    return {0.45, 1.5, 1.7, 0.9, 0, 0.3, 0.01, 0, 2};
  if (clip.Has("dizzy")) return {0.9, 1.1, 1.2, 0.9, 0.18, 0.15, 0.05, 2, 1};
  if (clip.Has("breath") || clip.Has("tremble") || clip.Has("noise") || clip.Has("sway"))
    return {0.8, 0.8, 0.9, 0.7, 0.03, 0.85, 0.15, 1, 2};
  if (clip.Has("hug") || clip.Has("safe")) return {0.6, 1.4, 1.6, 1.3, 0.05, 0.1, 0.04, 2, 3};
  if (clip.Has("victory")) return {1.0, 0.9, 1.4, 1.2, 0.02, 0.2, 0.05, 0, 1};
  if (clip.Has("waste") || clip.Has("tired") || clip.Has("drag") || clip.Has("struggle") || clip.Has("stay"))
    return {0.9, 1.1, 1.0, 0.6, 0.04, 0.35, 0.08, 1, 2};
  if (clip.Has("shout") || clip.Has("yell") || clip.Has("strike") || clip.Has("sign") || clip.Has("fright"))
    return {0.65, 1.3, 1.6, 1.1, 0.01, 0.25, 0.015, 3, 0};
  if (clip.Has("quake") || clip.Has("drop") || clip.Has("stand")) return {0.85, 0.7, 0.8, 0.6, 0.02, 0.4, 0.1, 1, 1};
  return {1.0, 0.9, 1.15, 0.75, 0.01, 0.3, 0.06, 0, 1};  // roars: map, roar, card, split, head
}

}  // namespace

void CreatureVoice(Clip& clip, Buffer& out) {
  const Species species = SpeciesOf(clip.name);
  const Call call = CallOf(clip);
  constexpr double kPitch[] = {420, 230, 115, 68};     // Hz: young high, huge deep
  constexpr double kThroat[] = {1.55, 1.2, 0.85, 0.62};  // formant scale
  constexpr double kGrowl[] = {0.0, 0.15, 0.45, 0.7};
  constexpr double kFill[] = {0.55, 0.75, 1.0, 1.0};
  const int size = species.size;
  const double base = kPitch[size] * clip.Uniform(0.9, 1.1), throat = kThroat[size] * clip.Uniform(0.95, 1.05);
  const double sounding = clip.Seconds() * std::min(call.fill, kFill[size] + (call.fill > 0.9 ? 0.2 : 0)) - 0.02;
  const double growlRate = clip.Uniform(24, 38), wobbleRate = clip.Uniform(2.5, 4);
  BandPass f[3];
  OnePole tone, air;
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / clip.rate, u = std::clamp(t / sounding, 0.0, 1.0);
    if (t > sounding) {
      out[i] = 0;
      continue;
    }
    // Pitch rises to its peak a third of the way in, then falls away.
    double shape = u < 0.33 ? call.pitchStart + (call.pitchPeak - call.pitchStart) * (u / 0.33)
                            : call.pitchPeak + (call.pitchEnd - call.pitchPeak) * ((u - 0.33) / 0.67);
    double hz = base * shape * (1 + call.wobble * std::sin(2 * kPi * wobbleRate * t)) * (1 + 0.01 * clip.Noise());
    phase += hz / clip.rate;
    phase -= std::floor(phase);
    double buzz = 1 - 2 * phase;  // bright saw, softened by the formants
    double rough = 1 - kGrowl[size] * (0.5 + 0.5 * std::sin(2 * kPi * growlRate * t + 3 * clip.Noise() * kGrowl[size]));
    double source = (1 - call.breath) * buzz * rough + call.breath * 1.6 * clip.Noise();
    if (i % 32 == 0) {
      for (int k = 0; k < 3; ++k) {
        double v = kVowels[call.vowelFrom][k] + (kVowels[call.vowelTo][k] - kVowels[call.vowelFrom][k]) * u;
        f[k].Set(v * throat, 5 + k * 2, clip.rate);
      }
    }
    double voiced = f[0].Run(source) + 0.55 * f[1].Run(source) + 0.25 * f[2].Run(source);
    if (species.sea) voiced = tone.Low(voiced, 1400, clip.rate);  // heard through water
    voiced += 0.15 * air.Low(clip.Noise(), 300, clip.rate) * kGrowl[size];
    double env = std::min(1.0, t / call.attack) * std::pow(std::sin(kPi * std::min(1.0, 0.5 + u * 0.5)), 0.6);
    out[i] = static_cast<float>(voiced * env);
  }
}

}  // namespace clipgen
