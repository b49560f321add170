/*
 * Checks the game's sound from the generated files up to playing sources. The first tests hold the
 * manifest against the clips it lists, measuring length, peak, loudness and loop seams, and then
 * check how decoded clips are shared and kept. The rest play sources on an audio device and step
 * the frame clock, since a source's settings, its end and the release of its voice are observed
 * frame by frame. Sources draw on a limited pool of voices, so several tests count the free ones
 * to show that each voice taken is given back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/sound_manifest.hpp"
#include "engine/object/game_object.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value; on failure
// the caller goes on with an empty manifest and the error text is already reported.
SoundManifest Manifest() {
  auto text = Resources::ReadText("sounds/manifest.json");
  EXPECT_TRUE(text.has_value());
  std::string error;
  auto m = SoundManifest::Parse(text.value_or(""), error);
  EXPECT_TRUE(m.has_value()) << error;
  return m.value_or(SoundManifest{});
}

class AudioTest : public testing_support::EngineTest {
protected:
  AudioSystem& audio() { return *eng().GetSystem<AudioSystem>(); }
  AudioSource* MakeSource(const std::string& clip) {
    auto* s = GameObject::Create("sound")->AddComponent<AudioSource>();
    // Cleared so that the source starts when a test calls Play, not by itself.
    s->playOnAwake = false;
    EXPECT_TRUE(s->SetClip(clip));
    return s;
  }
  /// Frames until the source stops playing (at most limit).
  int FramesUntilSilent(AudioSource& s, int limit = 600) {
    // Counts from 1, so a source that ends in the very next frame gives 1. A paused source counts
    // as silent too, and -1 marks one still playing at the limit.
    for (int f = 1; f <= limit; ++f) {
      Frames(1);
      if (!s.isPlaying()) return f;
    }
    return -1;
  }
};

// A short effect and a voice from the generated set.
constexpr const char* kShort = "button_back";
constexpr const char* kVoice = "vo_shi_roar01";

TEST_F(AudioTest, ManifestListsEveryGameSoundOnceWithAFamily) {
  SoundManifest m = Manifest();
  EXPECT_EQ(m.clips.size(), 785u + 5u);  // the catalogue and the five parts of the maker's jingle
  std::set<std::string> unique(m.clips.begin(), m.clips.end());
  EXPECT_EQ(unique.size(), m.clips.size());
  // Irregular names are kept exactly as the game writes them.
  for (const char* odd : {"vr_ub_frighten01.", "vo-head", "amb_05_ magma02", "split_shaung_car", "dt_9_16"})
    EXPECT_TRUE(unique.count(odd)) << odd;
  for (const auto& c : m.clips) EXPECT_NE(m.FamilyOf(c), nullptr) << c;
  EXPECT_EQ(m.FamilyOf("bgm_title")->name, "music");
  EXPECT_EQ(m.FamilyOf("vo-head")->name, "voice");
  EXPECT_EQ(m.FamilyOf("car_engine")->name, "effect");
}

/// The step from the last sample to the first, and the largest step between neighbours within 32
/// samples either side of that seam: a clean loop's seam is one more such step, a jump stands out.
struct Seam {
  double step = 0, nearby = 0;
};
Seam SeamOf(const AudioClip& clip) {
  Seam s;
  const auto& x = clip.samples;
  // Both windows read 33 samples, so 66 keeps them apart and every index in range. A shorter clip
  // yields zeros, which pass the seam check.
  if (x.size() < 66) return s;
  for (std::size_t i = 1; i < 33; ++i) {
    // The first line walks forward from the start of the clip, the second backward from its end.
    s.nearby = std::max(s.nearby, std::fabs(double(x[i]) - x[i - 1]));
    s.nearby = std::max(s.nearby, std::fabs(double(x[x.size() - i]) - x[x.size() - i - 1]));
  }
  s.step = std::fabs(double(x.front()) - x.back());
  return s;
}

// Pauses are left out so that a voice with gaps is not rated quieter than its speech. The result
// is relative to full scale: a steady amplitude of 3276.8 gives -20 dB. Silence, or a clip shorter
// than one window, hits the 1e-12 floor and gives about -210 dB instead of the logarithm of zero.
double ActiveRmsDb(const AudioClip& clip) {  // over the 20 ms windows within 20 dB of the loudest
  std::vector<double> energies;
  const std::size_t window = clip.sampleRate / 50;
  for (std::size_t at = 0; at + window <= clip.samples.size(); at += window) {
    double sum = 0;
    for (std::size_t i = at; i < at + window; ++i) sum += double(clip.samples[i]) * clip.samples[i];
    energies.push_back(sum / window);
  }
  double loudest = energies.empty() ? 0 : *std::max_element(energies.begin(), energies.end()), sum = 0;
  int n = 0;
  // These are energies, the squares of amplitudes, so a hundredth of the loudest is 20 dB below
  // it.
  for (double e : energies)
    if (e >= loudest * 0.01) sum += e, ++n;
  return 10 * std::log10(std::max(1e-12, sum / std::max(n, 1)) / (32768.0 * 32768.0));
}

TEST_F(AudioTest, EveryGeneratedClipDecodesInRangeLoopsWithoutAJumpAndStaysBelowFullScale) {
  SoundManifest m = Manifest();
  std::set<long long> lengths;
  std::map<std::string, std::vector<double>> levels;  // family -> loudness of each clip
  for (const auto& loop : m.loops) EXPECT_TRUE(std::count(m.clips.begin(), m.clips.end(), loop)) << loop;
  for (const auto& name : m.clips) {
    // Fatal, because the lines below dereference the clip.
    auto clip = Resources::Load<AudioClip>(name);
    ASSERT_TRUE(clip) << "no generated clip for '" << name << "'";
    const auto* family = m.FamilyOf(name);
    // Allows one sample of rounding between the manifest's length and the decoded one.
    EXPECT_NEAR(clip->length(), m.LengthOf(name), 1.0 / m.sampleRate + 1e-6) << name;
    EXPECT_GE(clip->length() + 1e-3, family->minSeconds) << name;
    EXPECT_LE(clip->length() - 1e-3, family->maxSeconds) << name;
    // Lengths in whole milliseconds serve as a cheap fingerprint: many copies of one clip would
    // collapse into a single entry of the set.
    lengths.insert(std::llround(clip->length() * 1000));

    int peak = 0;
    // Widened to int first, since the magnitude of -32768 does not fit in 16 bits. The peak must
    // end up between 1639 and 31783.
    for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32767 * 0.97) << name << " reaches full scale";
    EXPECT_GT(peak, 32767 * 0.05) << name << " is silent";
    levels[family->name].push_back(ActiveRmsDb(*clip));

    if (m.Loops(name)) {
      Seam seam = SeamOf(*clip);
      // The allowance grows with the sound's own movement: a largest nearby step of 400 permits a
      // seam of 700. The constant 100 keeps a nearly flat seam from failing over a tiny step.
      EXPECT_LE(seam.step, 1.5 * seam.nearby + 100) << name << " jumps where it loops";
    } else {
      // A one-shot starts and ends at rest, so it does not click either.
      EXPECT_LT(std::abs(int(clip->samples.front())), 400) << name;
      EXPECT_LT(std::abs(int(clip->samples.back())), 400) << name;
    }
    // Keeps the resource cache from gathering every clip of the manifest during the loop.
    Resources::ClearCache();
  }
  EXPECT_GT(lengths.size(), 400u);  // distinct clips, not one stand-in
  // Even levels: the typical clip of each family is as loud as any other family's, within 3 dB.
  std::vector<double> medians;
  for (auto& [family, dbs] : levels) {
    // Only the middle element has to be in place, so no full sort is needed. With an even count
    // this is the upper middle: of 4 clips, the third quietest. A family is in the map only once
    // it has a clip, so the index is valid.
    std::nth_element(dbs.begin(), dbs.begin() + dbs.size() / 2, dbs.end());
    medians.push_back(dbs[dbs.size() / 2]);
    EXPECT_GT(medians.back(), -24) << family;
  }
  EXPECT_LT(*std::max_element(medians.begin(), medians.end()) - *std::min_element(medians.begin(), medians.end()), 3);
}

TEST_F(AudioTest, ClipsAreDecodedOnceAndSharedByName) {
  auto a = Resources::Load<AudioClip>(kShort);
  auto b = Resources::Load<AudioClip>(kShort);
  ASSERT_TRUE(a);
  // Both pointers are still held, so equal addresses mean one shared clip and not memory used
  // again.
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(Resources::Load<AudioClip>("no_such_clip"), nullptr);
}

// Compressed clips stay decoded after the resource cache lets them go; they are found again by their
// name and bytes, so a changed file is decoded afresh, and a WAV is always read again.
TEST_F(AudioTest, CompressedClipsStayDecodedUntilTheirBytesChange) {
  // An in-memory source lets the bytes behind one unchanged path be swapped between two loads,
  // which files on disk would make awkward.
  struct Memory final : ContentSource {
    std::map<std::string, std::string> files;
    std::optional<std::string> Read(const std::string& path) const override {
      auto it = files.find(path);
      return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Exists(const std::string& path) const override { return files.count(path) > 0; }
    std::vector<std::string> List(const std::string&, const std::string&) const override { return {}; }
  } memory;
  const std::string ogg = Resources::All().Read("sounds/bgm_map.ogg").value_or("");
  const std::string otherOgg = Resources::All().Read("sounds/bgm_fight.ogg").value_or("");
  const std::string wav = Resources::All().Read(std::string("sounds/") + kShort + ".wav").value_or("");
  // Empty contents would make the comparisons below meaningless, so the test stops here if a file
  // could not be read.
  ASSERT_FALSE(ogg.empty() || otherOgg.empty() || wav.empty());
  struct Case {
    const char* what;
    std::string first, second;
    bool same;
  } cases[] = {
      {"an OGG read again", ogg, ogg, true},
      {"an OGG whose bytes changed", ogg, otherOgg, false},
      {"a WAV read again", wav, wav, false},
  };
  for (const Case& c : cases) {
    // The WAV bytes go under the .ogg name as well, so the cases differ in their bytes alone.
    memory.files = {{"sounds/kept_test.ogg", c.first}};
    auto a = ResourceLoader<AudioClip>::LoadFrom(memory, "kept_test");
    // The serial tells one decoding from another and is copied before the clip is released; 0
    // stands for a failed load and fails the assertion below.
    const std::uint64_t serial = a ? a->serial : 0;
    // Drops the test's own reference, so the second load cannot succeed merely because the test
    // kept the clip alive.
    a.reset();
    memory.files = {{"sounds/kept_test.ogg", c.second}};
    auto b = ResourceLoader<AudioClip>::LoadFrom(memory, "kept_test");
    ASSERT_TRUE(b && serial) << c.what;
    EXPECT_EQ(b->serial == serial, c.same) << c.what;
  }
}

TEST_F(AudioTest, BrokenClipFileIsAWarningNotACrash) {
  std::string error;
  EXPECT_EQ(AudioClip::Decode("RIFF garbage", "broken", error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST_F(AudioTest, SourceEndsOnTheFrameClockAndGivesItsVoiceBack) {
  // Two voices only, so that a third source finds the pool full.
  audio().ResetDevice({AudioOutput::Loopback, "", 44100, 2});
  AudioSource* a = MakeSource(kShort);
  AudioSource* b = MakeSource(kShort);
  AudioSource* c = MakeSource(kShort);
  int ended = 0;
  a->clipEnded.Add([&](AudioSource&) { ++ended; });
  a->Play();
  b->Play();
  ASSERT_TRUE(a->isPlaying());
  // Noted while the source still plays, to be compared with the voice handed out after it ends.
  VoiceId first = a->voice();
  EXPECT_EQ(audio().device().freeVoices(), 0u);

  c->Play();  // the pool is full
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(log_->Contains("every voice is busy"));

  int frames = FramesUntilSilent(*a);
  // A clip of 1 s has to end after 59 to 61 frames.
  EXPECT_NEAR(frames, a->clipLength() * 60, 1.5);
  EXPECT_EQ(ended, 1);
  // Both are free because b started in the same frame with the same clip and ended along with a.
  EXPECT_EQ(audio().device().freeVoices(), 2u);

  c->Play();  // the finished voice is reused
  ASSERT_TRUE(c->isPlaying());
  EXPECT_EQ(c->voice().index, first.index);
  // The slot is the same but its generation has risen, so an id kept from the earlier playback
  // does not match the new one.
  EXPECT_GT(c->voice().generation, first.generation);
  a->Play();
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(AudioTest, SettingsReachTheMixEachFrame) {
  struct Case {
    const char* name;
    float volume, pitch;
    bool loop, mute;
    float cutoff;
    float gain;  // what OpenAL should hold
  };
  const Case cases[] = {
      {"defaults", 1, 1, false, false, 22000, 1},
      {"quiet and high", 0.4f, 2.5f, true, false, 22000, 0.4f},
      {"muted keeps playing at gain 0", 0.8f, 1, false, true, 22000, 0},
      {"volume clamps to 1", 3, 0.5f, false, false, 6000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource* s = MakeSource(kVoice);
    s->Play();
    // Changed after Play, so the values can reach the device only through the update in the next
    // frame.
    s->volume = c.volume;
    s->pitch = c.pitch;
    s->loop = c.loop;
    s->mute = c.mute;
    s->lowPassCutoff = c.cutoff;
    Frames(1);
    ASSERT_TRUE(s->isPlaying());
    VoiceParams p = audio().device().Query(s->voice());
    EXPECT_FLOAT_EQ(p.gain, c.gain);
    EXPECT_FLOAT_EQ(p.pitch, c.pitch);
    EXPECT_EQ(p.loop, c.loop);
    EXPECT_FLOAT_EQ(p.lowPassHz, c.cutoff);
    // Removes the source and runs a frame, so each case starts without the one before it.
    Destroy(&s->gameObject());
    Frames(1);
  }
  EXPECT_TRUE(audio().device().hasLowPass());
}

TEST_F(AudioTest, PitchChangesHowLongAClipPlays) {
  AudioSource* normal = MakeSource(kVoice);
  AudioSource* fast = MakeSource(kVoice);
  fast->pitch = 2;
  normal->Play();
  fast->Play();
  int fastFrames = FramesUntilSilent(*fast);
  // Both sources run through the same frames, so the normal one has already played for fastFrames.
  // For a clip of 2 s the fast one ends at about 60, and about 60 more make 120.
  int normalFrames = fastFrames + FramesUntilSilent(*normal);
  EXPECT_NEAR(normalFrames, normal->clipLength() * 60, 1.5);
  EXPECT_NEAR(fastFrames, normal->clipLength() * 30, 1.5);
}

TEST_F(AudioTest, LoopsPausesAndStops) {
  AudioSource* s = MakeSource(kShort);
  s->loop = true;
  s->Play();
  // Two and a half lengths take the source past its end twice.
  Frames(static_cast<int>(s->clipLength() * 60 * 2.5f));
  EXPECT_TRUE(s->isPlaying());  // a loop never ends by itself
  s->Pause();
  float at = s->time();
  Frames(30);
  EXPECT_TRUE(s->isPaused());
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), at);
  s->UnPause();
  Frames(2);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  // No frame runs between Stop and this check, so the voice has to come back at once.
  EXPECT_EQ(audio().device().freeVoices(), audio().device().voiceCount());
}

TEST_F(AudioTest, WithNoSoundDeviceTheGamePlaysSilently) {
  struct Case {
    const char* name;
    AudioDeviceDef def;
    AudioOutput expected;
    const char* logLine;  // "" for none
  };
  const Case cases[] = {
      {"no device opens: loopback", {AudioOutput::Device, "no such sound card", 44100, 8}, AudioOutput::Loopback,
       "no sound device"},
      {"loopback", {AudioOutput::Loopback, "", 44100, 8}, AudioOutput::Loopback, ""},
      {"no OpenAL at all: voices keep time", {AudioOutput::Silent, "", 44100, 8}, AudioOutput::Silent, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is emptied for each case, so a line written by an earlier device cannot satisfy this
    // one.
    log_->Clear();
    audio().ResetDevice(c.def);
    EXPECT_EQ(audio().device().output(), c.expected);
    if (*c.logLine) {
      EXPECT_TRUE(log_->Contains(c.logLine));
    }
    AudioSource* s = MakeSource(kShort);
    int ended = 0;
    s->clipEnded.Add([&](AudioSource&) { ++ended; });
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Frames(3);
    EXPECT_GT(s->time(), 0.0f);
    // Adds the 3 frames already run, so the total is again measured from Play. The silent output
    // must meet the same timing as the others.
    EXPECT_NEAR(FramesUntilSilent(*s) + 3, s->clipLength() * 60, 1.5);
    EXPECT_EQ(ended, 1);
  }
}

TEST_F(AudioTest, SourceFromContentPlaysOnAwakeAndStopsWithItsObject) {
  auto* obj = GameObject::Create("speaker");
  // Held inactive while the fields are filled in, so that waking finds the clip name already set
  // and starts it without a call to Play.
  obj->SetActive(false);
  auto* s = obj->AddComponent<AudioSource>();
  s->clipName = kVoice;
  s->spatialBlend = 1;
  obj->transform().SetPosition({3, 4, 0});
  obj->SetActive(true);
  ASSERT_TRUE(s->clip());
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  VoiceParams p = audio().device().Query(s->voice());
  EXPECT_TRUE(p.spatial);
  EXPECT_FLOAT_EQ(p.position.x, 3);
  EXPECT_EQ(audio().device().freeVoices(), audio().device().voiceCount() - 1);
  Destroy(obj);
  // Destruction takes effect in the course of the frame, after which the voice must be back in the
  // pool.
  Frames(1);
  EXPECT_EQ(audio().device().freeVoices(), audio().device().voiceCount());

  auto* missing = GameObject::Create("quiet")->AddComponent<AudioSource>();
  EXPECT_FALSE(missing->SetClip("not_a_clip"));
  // Playing without a clip must leave the source silent, with a log line naming the clip that was
  // not found.
  missing->Play();
  EXPECT_FALSE(missing->isPlaying());
  EXPECT_TRUE(log_->Contains("no clip 'not_a_clip'"));
}

}  // namespace
