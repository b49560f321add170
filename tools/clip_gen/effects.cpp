// Sound effects, chosen by the words of the clip's name: the first rule whose word the name holds
// decides the maker, so the more particular words come first.
#include <algorithm>
#include <functional>

#include "clip_gen/families.hpp"

namespace clipgen {
namespace {

// --- makers; each writes the whole of out ------------------------------------------------------

// A struck body: a falling sine thump under a burst of filtered noise.
void Thud(Clip& c, Buffer& out, double hz, double noiseCut, double decay) {
  OnePole lp;
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / c.rate;
    phase += 2 * kPi * hz * (1 + 1.5 * std::exp(-t / 0.02)) / c.rate;
    double body = std::sin(phase) * Strike(t, 0.002, decay);
    double grit = lp.Low(c.Noise(), noiseCut, c.rate) * Strike(t, 0.001, decay * 0.5);
    out[i] = static_cast<float>(body + 1.5 * grit);
  }
}

// A click or pop: a few milliseconds of bright tone, or a bubble-like upward chirp.
void Click(Clip& c, Buffer& out, double hz, bool pop) {
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / c.rate;
    double f = pop ? hz * (1 + 3 * t / 0.05) : hz;
    phase += 2 * kPi * f / c.rate;
    out[i] = static_cast<float>(std::sin(phase) * Strike(t, 0.001, pop ? 0.03 : 0.012) +
                                0.3 * c.Noise() * Strike(t, 0.0005, 0.003));
  }
}

// Bell-like notes: a fundamental with inharmonic partials, one note after another.
void Chime(Clip& c, Buffer& out, const std::vector<double>& semitones, double step) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (std::size_t n = 0; n < semitones.size(); ++n) {
    double hz = NoteHz(semitones[n]);
    std::size_t at = static_cast<std::size_t>(static_cast<double>(n) * step * c.rate);
    for (std::size_t i = at; i < out.size(); ++i) {
      double t = static_cast<double>(i - at) / c.rate;
      double env = Strike(t, 0.003, 0.25);
      out[i] += static_cast<float>(env * (std::sin(2 * kPi * hz * t) + 0.4 * std::sin(2 * kPi * hz * 2.76 * t) +
                                          0.2 * std::sin(2 * kPi * hz * 5.4 * t) * env));
    }
  }
}

// Noise swept through a band-pass: rising then falling, as air rushes past.
void Whoosh(Clip& c, Buffer& out, double low, double high, double noiseShare) {
  BandPass bp;
  double n = static_cast<double>(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    double u = static_cast<double>(i) / n, swell = std::sin(kPi * u);
    if (i % 16 == 0) bp.Set(low + (high - low) * swell, 1.5, c.rate);
    out[i] = static_cast<float>(bp.Run(c.Noise()) * swell * swell * noiseShare * 4);
  }
}

// Water: a noisy burst of droplets with a low "plunk", then fizz.
void Splash(Clip& c, Buffer& out, double size) {
  OnePole lp, hp;
  std::fill(out.begin(), out.end(), 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / c.rate;
    phase += 2 * kPi * (180 / size) * (1 + 2 * t) / c.rate;
    double burst = hp.High(lp.Low(c.Noise(), 5000, c.rate), 400, c.rate) * Strike(t, 0.01, 0.12 * size);
    out[i] = static_cast<float>(2 * burst + 0.5 * std::sin(phase) * Strike(t, 0.002, 0.05));
  }
  // Droplets: short rising blips scattered after the burst.
  for (int d = 0; d < 10; ++d) {
    Buffer drop(static_cast<std::size_t>(0.03 * c.rate));
    double hz = c.Uniform(900, 2400), ph = 0;
    for (std::size_t i = 0; i < drop.size(); ++i) {
      double t = static_cast<double>(i) / c.rate;
      ph += 2 * kPi * hz * (1 + 8 * t) / c.rate;
      drop[i] = static_cast<float>(std::sin(ph) * Strike(t, 0.001, 0.008));
    }
    Mix(out, drop, static_cast<std::size_t>(c.Uniform(0.02, 0.7) * static_cast<double>(out.size())), 0.35, c.loops);
  }
}

// Bubbles: blips whose pitch rises as each bubble leaves.
void Bubbles(Clip& c, Buffer& out, int count) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (int b = 0; b < count; ++b) {
    double r = c.Uniform(0.6, 1.6);
    Buffer bubble(static_cast<std::size_t>(0.05 * r * c.rate));
    double hz = 500 / r, ph = 0;
    for (std::size_t i = 0; i < bubble.size(); ++i) {
      double t = static_cast<double>(i) / c.rate;
      ph += 2 * kPi * hz * (1 + 6 * t / r) / c.rate;
      bubble[i] = static_cast<float>(std::sin(ph) * Strike(t, 0.002, 0.015 * r));
    }
    std::size_t at = static_cast<std::size_t>(c.Uniform(0, c.loops ? 1.0 : 0.8) * static_cast<double>(out.size()));
    Mix(out, bubble, at, c.Uniform(0.5, 1), c.loops);
  }
}

// A crack or snap: a sharp broadband transient and a crackle of small breaks; stone rings lower.
void Crack(Clip& c, Buffer& out, double cut, double ring, double decay) {
  OnePole lp;
  BandPass body;
  body.Set(ring, 4, c.rate);
  std::fill(out.begin(), out.end(), 0.0f);
  double next = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / c.rate;
    double crackle = 0;
    if (t >= next && t < decay * 3) {  // a small break every few milliseconds while it gives way
      crackle = c.Noise() * 0.8;
      next = t + c.Uniform(0.004, 0.03);
    }
    double x = lp.Low(c.Noise(), cut, c.rate) * Strike(t, 0.0005, decay) + crackle * Strike(t, 0, decay * 2);
    out[i] = static_cast<float>(x + 2 * body.Run(x));
  }
}

// An explosion or quake: low rumbling noise with a thump, long tail.
void Rumble(Clip& c, Buffer& out, double cut, double attack, bool steady) {
  OnePole lp, lp2;
  double n = static_cast<double>(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / c.rate, u = static_cast<double>(i) / n;
    double env = steady ? 1 : std::min(1.0, t / attack) * (1 - u) * (1 - u);
    double shake = 0.7 + 0.3 * std::sin(2 * kPi * Whole(c, 7) * t);
    out[i] = static_cast<float>(lp2.Low(lp.Low(c.Noise(), cut, c.rate), cut, c.rate) * 6 * env * shake);
  }
}

// An engine: harmonics of the firing rate with a little roughness; the rate follows the purpose.
enum class Drive { Idle, Start, Rev, Submarine, Rotor, Ufo };
void Engine(Clip& c, Buffer& out, Drive d) {
  double n = static_cast<double>(out.size()), phase = 0;
  OnePole lp;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / c.rate, u = static_cast<double>(i) / n;
    double hz = 0, env = 1;
    switch (d) {
      case Drive::Idle: hz = Whole(c, 38); break;
      case Drive::Submarine: hz = Whole(c, 24); break;
      case Drive::Rotor: hz = Whole(c, 60); break;
      case Drive::Ufo: hz = Whole(c, 180) * (1 + 0.15 * std::sin(2 * kPi * Whole(c, 4) * t)); break;
      case Drive::Start:  // cranks, catches, revs and settles
        hz = u < 0.3 ? 12 + 6 * std::sin(2 * kPi * 9 * t) : 38 + 70 * std::exp(-(u - 0.45) * (u - 0.45) * 40);
        env = std::min(1.0, u * 8);
        break;
      case Drive::Rev: hz = 40 + 110 * std::sin(kPi * std::min(1.0, u * 1.2)); env = std::sin(kPi * u); break;
    }
    phase += hz / c.rate;
    double p = phase - std::floor(phase);
    double firing = std::pow(std::sin(kPi * p), 6) - 0.31;  // one smooth pulse per firing
    double x = d == Drive::Rotor ? std::pow(std::sin(kPi * p), 8) * c.Noise() * 2  // blade chop
               : d == Drive::Ufo ? std::sin(2 * kPi * p) + 0.3 * std::sin(6 * kPi * p)
                                 : firing + 0.15 * c.Noise();
    out[i] = static_cast<float>(lp.Low(x, d == Drive::Submarine ? 500 : 2200, c.rate) * env);
  }
}

// Ground rumble under the wheels: sand hisses, grass rustles, water swishes.
void Rolling(Clip& c, Buffer& out, double cut, double flutter) {
  OnePole lp, hp;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / c.rate;
    double grain = 0.6 + 0.4 * std::sin(2 * kPi * Whole(c, flutter) * t + 2 * std::sin(2 * kPi * Whole(c, 1.3) * t));
    out[i] = static_cast<float>(hp.High(lp.Low(c.Noise(), cut, c.rate), 150, c.rate) * grain);
  }
}

// A bleeping monitor or a sonar ping: pure tones in a pattern.
void Beeps(Clip& c, Buffer& out, double hz, int count, double decay) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (int b = 0; b < count; ++b) {
    double f = hz * (b % 2 ? 1.5 : 1);
    std::size_t at = static_cast<std::size_t>(static_cast<double>(out.size()) * b / count);
    for (std::size_t i = at; i < out.size(); ++i) {
      double t = static_cast<double>(i - at) / c.rate;
      out[i] += static_cast<float>(std::sin(2 * kPi * f * t) * Strike(t, 0.004, decay));
    }
  }
}

// A buzzing zap, a crackling fire, a sparkle: the elemental shots.
void Zap(Clip& c, Buffer& out) {
  double phase = 0, n = static_cast<double>(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    double u = static_cast<double>(i) / n;
    phase += (120 + 60 * c.Noise()) / c.rate;
    double saw = 2 * (phase - std::floor(phase)) - 1;
    out[i] = static_cast<float>((saw + 0.5 * (c.Pick(9) == 0 ? c.Noise() * 3 : 0)) * (1 - u) * (1 - u));
  }
}

void Creak(Clip& c, Buffer& out) {
  // Wood under strain: a slow train of clicks through a woody resonance.
  BandPass body;
  body.Set(c.Uniform(350, 600), 6, c.rate);
  double phase = 0, n = static_cast<double>(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    double u = static_cast<double>(i) / n;
    phase += (35 + 25 * std::sin(kPi * u)) / c.rate;
    double pulse = phase - std::floor(phase) < 0.05 ? 1 : 0;
    out[i] = static_cast<float>(body.Run(pulse + 0.05 * c.Noise()) * 4 * std::sin(kPi * u));
  }
}

// --- the rules ---------------------------------------------------------------------------------

struct Rule {
  std::vector<const char*> words;
  std::function<void(Clip&, Buffer&)> make;
};

double Size(const Clip& c) {  // footsteps and jumps: gxl > xl > l > s
  if (c.name.rfind("gxl", 0) == 0) return 1.6;
  if (c.name.rfind("xl", 0) == 0 || c.Has("big")) return 1.3;
  if (c.name.rfind("l", 0) == 0) return 1.0;
  if (c.name.rfind("s", 0) == 0 && !c.Has("sub") && !c.Has("skill")) return 0.6;
  return 0.9;
}

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {{"unlock", "bling", "brimvale_aha", "game_intro", "anm_title"},
       [](Clip& c, Buffer& o) { Chime(c, o, {3, 7, 10, 15}, 0.08); }},
      {{"brimvale"}, [](Clip& c, Buffer& o) { Chime(c, o, {static_cast<double>(c.Pick(5) * 2), 12}, 0.12); }},
      {{"skill_holy"}, [](Clip& c, Buffer& o) { Chime(c, o, {15, 19, 22, 27}, 0.04); }},
      {{"lock"}, [](Clip& c, Buffer& o) { Thud(c, o, 160, 1800, 0.05); }},
      {{"button", "anm_role", "anm_vh", "anm_scale"},
       [](Clip& c, Buffer& o) { Click(c, o, 900 + 150 * (c.Variant() % 4), c.Has("anm") || c.Has("dino")); }},
      {{"monitor"}, [](Clip& c, Buffer& o) { Beeps(c, o, 1320, 4, 0.05); }},
      {{"sonar"}, [](Clip& c, Buffer& o) { Beeps(c, o, 880, 1, 0.15); }},
      {{"car_start"}, [](Clip& c, Buffer& o) { Engine(c, o, Drive::Start); }},
      {{"car_launch", "carfly"}, [](Clip& c, Buffer& o) { Engine(c, o, Drive::Rev); }},
      {{"car_engine"}, [](Clip& c, Buffer& o) { Engine(c, o, Drive::Idle); }},
      {{"car_rotor"}, [](Clip& c, Buffer& o) { Engine(c, o, Drive::Rotor); }},
      {{"submarine_engine", "anm_servo"}, [](Clip& c, Buffer& o) { Engine(c, o, Drive::Submarine); }},
      {{"ufo"}, [](Clip& c, Buffer& o) { Engine(c, o, Drive::Ufo); }},
      {{"rug_sand"}, [](Clip& c, Buffer& o) { Rolling(c, o, 6000, 11); }},
      {{"rug_grass", "grass_car", "grass_in", "grass_out"}, [](Clip& c, Buffer& o) { Rolling(c, o, 3500, 23); }},
      {{"rug_water", "water_loop", "river", "waterfall"}, [](Clip& c, Buffer& o) { Rolling(c, o, 2500, 4); }},
      {{"bubble", "suckfish", "submarine_launch"}, [](Clip& c, Buffer& o) { Bubbles(c, o, c.loops ? 10 : 6); }},
      {{"water", "splash", "swim", "fish_jump", "reborn", "vortex", "in_water", "out_water", "mucus"},
       [](Clip& c, Buffer& o) { Splash(c, o, c.Has("swim") || c.Has("mucus") ? 0.6 : 1.0); }},
      {{"wood", "tree", "vine", "snap", "split"}, [](Clip& c, Buffer& o) { Crack(c, o, 6000, 900, 0.04); }},
      {{"zhiya"}, [](Clip& c, Buffer& o) { Creak(c, o); }},
      {{"explode", "mete", "bang", "peng", "boom", "skill_mis", "skill_fire", "crash"},
       [](Clip& c, Buffer& o) { Rumble(c, o, 900, 0.005, false); }},
      {{"earthquake", "quake", "tafang"}, [](Clip& c, Buffer& o) { Rumble(c, o, 180, 0.08, c.loops); }},
      {{"crack", "crake", "stone", "escape", "po0", "_po", "wall", "hit"},
       [](Clip& c, Buffer& o) { Crack(c, o, 3000, 260, 0.06); }},
      {{"bite", "clamp", "attack", "chomp"}, [](Clip& c, Buffer& o) { Thud(c, o, 220, 3000, 0.04); }},
      {{"light"}, [](Clip& c, Buffer& o) { Click(c, o, c.Has("off") ? 700 : 1500, false); }},
      {{"skill_ele", "bug"}, [](Clip& c, Buffer& o) { Zap(c, o); }},
      {{"dizzy"}, [](Clip& c, Buffer& o) { Chime(c, o, {12, 16, 12, 16, 12}, 0.09); }},
      {{"footstep", "jump", "bump", "beat", "drop", "dou"},
       [](Clip& c, Buffer& o) { Thud(c, o, 70 / Size(c), c.Has("sand") ? 2500 : c.Has("grass") ? 1500 : 700, 0.05 * Size(c)); }},
      {{"brake"}, [](Clip& c, Buffer& o) { Whoosh(c, o, 2500, 4200, 1); }},
      {{"whoosh", "wing", "tail", "turn", "wind", "follow", "away", "pass", "fly", "chushou", "anm"},
       [](Clip& c, Buffer& o) { Whoosh(c, o, 300, c.Has("wing") ? 900 : 2400, 1); }},
  };
  return rules;
}

}  // namespace

void Effect(Clip& clip, Buffer& out) {
  for (const Rule& r : Rules())
    for (const char* w : r.words)
      if (clip.Has(w)) return r.make(clip, out);
  // A level detail the name says nothing more of: an even mix of soft knocks and whooshes.
  if (clip.Pick(2) == 0) Thud(clip, out, clip.Uniform(90, 200), 2000, 0.08);
  else Whoosh(clip, out, 300, 2000, 1);
}

}  // namespace clipgen
