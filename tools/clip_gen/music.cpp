// Music and ambience. A tune is a four-bar phrase (a two-bar motif and its answer, ending home) over
// a chord loop, with bass and drums; it is rendered around a ring of exactly the clip's length, so
// notes that ring past the end sound on at its start and the loop has no seam at all.
#include <algorithm>

#include "clip_gen/families.hpp"

namespace clipgen {
namespace {

enum class Wave { Square, Triangle, Pluck, Brass };

struct Style {
  double root;  // semitones from A4 of the key's tonic
  bool minor;
  double bpm;
  Wave lead;
  int drums;  // 0 none, 1 light, 2 driving
};

Style StyleOf(Clip& c) {
  if (c.Has("chase")) return {-12, true, 150, Wave::Square, 2};
  if (c.Has("fight")) return {-7, true, 138, Wave::Brass, 2};
  if (c.Has("victory")) return {-9, false, 124, Wave::Brass, 1};
  if (c.Has("map")) return {-4, false, 96, Wave::Triangle, 1};
  if (c.Has("title")) return {-9, false, 112, Wave::Square, 1};
  if (c.Has("role")) return {-7, false, 120, Wave::Pluck, 1};
  if (c.Has("game_play")) return {-2, false, 120, Wave::Square, 2};
  // The menu screens: one gentle key each.
  constexpr double keys[] = {-2, -7, 0, -5, -4, 1};
  return {keys[static_cast<std::size_t>(c.Variant()) % 6], false, 104, Wave::Pluck, c.Variant() % 2};
}

constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11}, kMinor[] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kMajorChords[] = {0, 4, 5, 3}, kMinorChords[] = {0, 5, 2, 6};  // I V vi IV; i VI III VII

double Semitone(const Style& s, int degree) {
  int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  int step = degree - octave * 7;
  return s.root + 12 * octave + (s.minor ? kMinor : kMajor)[step];
}

/// One voice of the given wave for seconds (plus its release), at hz.
Buffer Note(int rate, Wave w, double hz, double seconds, double vibrato) {
  const double release = w == Wave::Pluck ? 0.25 : 0.05;
  Buffer b(static_cast<std::size_t>((seconds + release) * rate));
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double f = hz * (1 + vibrato * std::min(1.0, std::max(0.0, t - 0.12) * 4) * std::sin(2 * kPi * 5.5 * t));
    phase += f / rate;
    double p = phase - std::floor(phase), x = 0;
    switch (w) {
      case Wave::Square: x = std::sin(2 * kPi * p) + std::sin(6 * kPi * p) / 3 + std::sin(10 * kPi * p) / 5; break;
      case Wave::Triangle: x = 1 - 4 * std::fabs(p - 0.5) + 0.2 * std::sin(4 * kPi * p); break;
      case Wave::Pluck: x = (std::sin(2 * kPi * p) + 0.5 * std::sin(4 * kPi * p) * std::exp(-t * 8)); break;
      case Wave::Brass: x = std::sin(2 * kPi * p) + 0.6 * std::sin(4 * kPi * p) + 0.35 * std::sin(6 * kPi * p); break;
    }
    double env = std::min(1.0, t / 0.01);
    if (w == Wave::Pluck) env *= std::exp(-t * 3);
    else env *= 0.75 + 0.25 * std::exp(-t * 6);
    if (t > seconds) env *= std::max(0.0, 1 - (t - seconds) / release);
    b[i] = static_cast<float>(x * env);
  }
  return b;
}

Buffer Drum(Clip& c, int kind) {  // 0 kick, 1 snare, 2 hat
  Buffer b(static_cast<std::size_t>((kind == 2 ? 0.04 : 0.18) * c.rate));
  OnePole lp;
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / c.rate;
    if (kind == 0) {
      phase += 2 * kPi * (50 + 90 * std::exp(-t / 0.03)) / c.rate;
      b[i] = static_cast<float>(std::sin(phase) * Strike(t, 0.002, 0.07));
    } else {
      double n = c.Noise(), hp = n - lp.Low(n, kind == 2 ? 6000 : 1500, c.rate);
      b[i] = static_cast<float>(hp * Strike(t, 0.001, kind == 2 ? 0.01 : 0.05) * (kind == 2 ? 0.5 : 1));
    }
  }
  return b;
}

struct Placed {
  double beat, beats;
  int degree;
};

/// The two-bar motif: a rhythm of our own per beat, chord tones on the strong beats, steps between.
std::vector<Placed> Motif(Clip& c, const Style& s, int firstChord) {
  static const std::vector<std::vector<double>> cells = {{1}, {0.5, 0.5}, {0.75, 0.25}, {0.5, 0.5}, {1}};
  std::vector<Placed> notes;
  int prev = 4;
  for (int beat = 0; beat < 8; ++beat) {
    const int* chords = s.minor ? kMinorChords : kMajorChords;
    int chord = chords[(firstChord + beat / 4) % 4];
    const auto& cell = beat == 7 ? cells[0] : cells[static_cast<std::size_t>(c.Pick(5))];
    double at = beat;
    for (double len : cell) {
      int degree;
      if (at == std::floor(at) && beat % 2 == 0) {  // strong: the chord tone nearest the last note
        degree = chord;
        for (int t : {chord, chord + 2, chord + 4, chord + 7, chord - 3})
          if (std::abs(t - prev) < std::abs(degree - prev)) degree = t;
      } else {
        degree = prev + (c.Pick(3) == 0 ? -1 : 1) * (prev > 8 ? -1 : 1);
      }
      degree = std::clamp(degree, 0, 11);
      notes.push_back({at, len, degree});
      prev = degree;
      at += len;
    }
  }
  return notes;
}

}  // namespace

void Music(Clip& clip, Buffer& out) {
  const Style s = StyleOf(clip);
  std::fill(out.begin(), out.end(), 0.0f);
  const double seconds = clip.Seconds();
  // Whole two-bar units, at the tempo nearest the style's.
  const int beats = std::max(8, static_cast<int>(std::round(seconds * s.bpm / 60 / 8)) * 8);
  const double beatSeconds = seconds / beats;
  auto at = [&](double beat) { return static_cast<std::size_t>(std::llround(beat * beatSeconds * clip.rate)) % out.size(); };

  std::vector<Placed> motif = Motif(clip, s, 0), answer = Motif(clip, s, 2);
  answer.back().degree = 7;  // the answer comes home
  for (int unit = 0; unit < beats / 8; ++unit) {
    bool answering = unit % 2 == 1 || unit == beats / 8 - 1;
    int lift = unit >= 2 && unit < 4 ? 7 : 0;  // the second phrase an octave higher, where there is one
    for (const Placed& n : answering ? answer : motif) {
      double hz = NoteHz(Semitone(s, n.degree + lift) + 12);
      Mix(out, Note(clip.rate, s.lead, hz, n.beats * beatSeconds * 0.92, 0.006), at(unit * 8 + n.beat), 0.32, true);
    }
  }
  const int* chords = s.minor ? kMinorChords : kMajorChords;
  for (int bar = 0; bar < beats / 4; ++bar) {
    int root = chords[bar % 4];
    for (int k : {0, 2, 4})  // a soft chord under the bar
      Mix(out, Note(clip.rate, Wave::Triangle, NoteHz(Semitone(s, root + k)), 4 * beatSeconds * 0.95, 0), at(bar * 4), 0.07,
          true);
    int hits = s.drums == 2 ? 8 : 2;  // bass: eighths when driving, else on beats one and three
    for (int h = 0; h < hits; ++h)
      Mix(out, Note(clip.rate, Wave::Triangle, NoteHz(Semitone(s, root) - 12), 4.0 / hits * beatSeconds * 0.8, 0),
          at(bar * 4 + h * 4.0 / hits), 0.3, true);
    for (int b = 0; b < 4 && s.drums > 0; ++b) {
      if (b % 2 == 0 || s.drums == 2) Mix(out, Drum(clip, 0), at(bar * 4 + b), b % 2 ? 0.35 : 0.5, true);
      if (b % 2 == 1) Mix(out, Drum(clip, 1), at(bar * 4 + b), s.drums == 2 ? 0.3 : 0.15, true);
      for (double e : {0.0, 0.5}) Mix(out, Drum(clip, 2), at(bar * 4 + b + e), 0.2, true);
    }
  }
}

namespace {

void Chirp(Clip& c, Buffer& out, double gain) {  // a bird: a quick trill of falling whistles
  int notes = 2 + c.Pick(4);
  double hz = c.Uniform(2200, 4200);
  std::size_t at = static_cast<std::size_t>(c.Uniform(0, 1) * static_cast<double>(out.size()));
  for (int n = 0; n < notes; ++n) {
    Buffer b(static_cast<std::size_t>(0.07 * c.rate));
    double ph = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
      double t = static_cast<double>(i) / c.rate;
      ph += 2 * kPi * hz * (1.2 - 3 * t) / c.rate;
      b[i] = static_cast<float>(std::sin(ph) * std::sin(kPi * t / 0.07));
    }
    Mix(out, b, at + static_cast<std::size_t>(n * 0.09 * c.rate), gain, true);
  }
}

void Drip(Clip& c, Buffer& out, double lo, double hi, double gain) {  // a drop or a blub, with its echo
  Buffer b(static_cast<std::size_t>(0.12 * c.rate));
  double hz = c.Uniform(lo, hi), ph = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / c.rate;
    ph += 2 * kPi * hz * (1 + 4 * t) / c.rate;
    b[i] = static_cast<float>(std::sin(ph) * Strike(t, 0.002, 0.03));
  }
  std::size_t at = static_cast<std::size_t>(c.Uniform(0, 1) * static_cast<double>(out.size()));
  for (int echo = 0; echo < 3; ++echo) Mix(out, b, at + static_cast<std::size_t>(echo * 0.21 * c.rate), gain * std::pow(0.4, echo), true);
}

}  // namespace

void Ambience(Clip& c, Buffer& out) {
  const bool wind = c.Has("wind") || c.Has("mis") || c.Has("06"), fall = c.Has("waterfall");
  const bool under = c.Has("underwater"), cave = c.Has("cave") || c.name == "amb_03";
  const bool volcano = c.Has("05"), menu = c.Has("menu");
  const double cut = under ? 250 : volcano ? 140 : cave ? 300 : fall ? 3000 : wind ? 900 : 700;
  const double gust = Whole(c, c.Uniform(0.08, 0.2)), gust2 = Whole(c, c.Uniform(0.25, 0.5));
  OnePole lp, lp2, hp;
  BandPass howl;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / c.rate;
    double swell = 0.65 + 0.25 * std::sin(2 * kPi * gust * t) + 0.1 * std::sin(2 * kPi * gust2 * t);
    double bed = hp.High(lp2.Low(lp.Low(c.Noise(), cut, c.rate), cut * 1.5, c.rate), 30, c.rate) * 3;
    if (wind) {
      if (i % 32 == 0) howl.Set(500 + 400 * swell, 3, c.rate);
      bed = 0.5 * bed + 1.5 * howl.Run(c.Noise()) * swell;
    }
    out[i] = static_cast<float>(bed * (fall ? 1 : swell) * (menu ? 0.4 : 1));
  }
  const double seconds = c.Seconds();
  if (!wind && !under && !cave && !volcano && !fall)  // the jungle: birds, and more of them off the menus
    for (int n = static_cast<int>(seconds * (menu ? 0.5 : 1.2)); n > 0; --n) Chirp(c, out, 0.12);
  if (cave)
    for (int n = static_cast<int>(seconds * 0.8); n > 0; --n) Drip(c, out, 1200, 2500, 0.25);
  if (under)
    for (int n = static_cast<int>(seconds * 1.5); n > 0; --n) Drip(c, out, 300, 900, 0.15);
  if (volcano)
    for (int n = static_cast<int>(seconds * 2); n > 0; --n) Drip(c, out, 70, 180, 0.5);
  if (menu)
    for (int n = static_cast<int>(seconds * 0.4); n > 0; --n) {
      Buffer chime = Note(c.rate, Wave::Pluck, NoteHz(Semitone({3, false, 0, Wave::Pluck, 0}, 7 + c.Pick(8))), 0.4, 0);
      Mix(out, chime, static_cast<std::size_t>(c.Uniform(0, 1) * static_cast<double>(out.size())), 0.06, true);
    }
}

}  // namespace clipgen
