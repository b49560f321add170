/*
 * Drives the audio manager through its kinds of sound: tracked ones found again by name,
 * overlapping one-shots, persistent ones, sounds tied to an object, and sequences. Most tests
 * start a sound, change something global such as the time scale, the reduced mode or the scene,
 * then run frames and look at what is left. Objects that may be destroyed meanwhile are watched
 * through a Handle, as a raw AudioSource pointer gives no sign that its object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/sound_names.hpp"
#include "engine/time/time.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// Gives each test the App's audio manager, fetched after the engine's own set-up has run. Logging
// is switched on because some tests read warnings and progress lines from log_.
class MgrAudioTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio = App::GetAudio();
    Log::SetEnabled(true);
  }
  // Rounds up to whole frames at 60 per second and adds two to spare: 0.51 s is 30.6 frames, so
  // 31, and 33 with the spare ones.
  int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * 60)) + 2; }
  MgrAudio* audio = nullptr;
};

TEST_F(MgrAudioTest, TrackedSoundIsReusedWhilePlayingAndRemovedAfterItsClip) {
  AudioSource* first = audio->PlaySound(SoundNames::button_back, false, 0.8f, 1, nullptr, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "Audio:button_back");
  EXPECT_EQ(first->gameObject().parent()->name(), "Audio Root");
  AudioSource* ready = nullptr;
  // The second request differs in loop, volume and pitch, yet it only hands back the playing
  // source. Its callback still runs, and does so during the call.
  AudioSource* again = audio->PlaySound(SoundNames::button_back, true, 0.1f, 2, [&](AudioSource* s) { ready = s; }, false);
  EXPECT_EQ(again, first);
  EXPECT_EQ(ready, first);
  EXPECT_FLOAT_EQ(first->volume, 0.8f);  // a playing sound keeps what it was first given
  EXPECT_FALSE(first->loop);
  // The handle must be made while the object lives. After the frames below, first may point to a
  // destroyed source and must not be read.
  Handle<GameObject> obj(&first->gameObject());
  Frames(FramesFor(first->clipLength()));
  EXPECT_FALSE(obj);
  EXPECT_EQ(audio->FindSource(SoundNames::button_back), nullptr);
}

// Two plays of one name give two sources at once, so a name cannot identify a one-shot. That is
// why FindSource knows neither of them.
TEST_F(MgrAudioTest, OneShotsOverlapAndStayOutOfTheRegistry) {
  AudioSource* a = audio->PlayMulti(SoundNames::button_menu01);
  AudioSource* b = audio->PlayMulti(SoundNames::button_menu01);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->isPlaying() && b->isPlaying());
  EXPECT_EQ(audio->FindSource(SoundNames::button_menu01), nullptr);
  EXPECT_EQ(a->gameObject().parent()->name(), "MultAudio Root");
}

TEST_F(MgrAudioTest, IndependentOneShotIgnoresTheAllSourcesOperationsAndPauses) {
  // The last argument makes the one-shot independent. Both play the same clip, so that flag alone
  // explains every difference checked below.
  AudioSource* own = audio->PlayMulti(SoundNames::button_dino, 1, 1, true);
  AudioSource* shared = audio->PlayMulti(SoundNames::button_dino, 1, 1, false);
  audio->StopAllSounds(true, true);
  EXPECT_TRUE(own->isPlaying());
  EXPECT_FALSE(shared->isPlaying());
  audio->SetReduced(true);
  EXPECT_FLOAT_EQ(own->volume, 1);
  // Stopping the shared source did not remove its object at once, so both objects can still be
  // watched here.
  Handle<GameObject> ownObj(&own->gameObject()), sharedObj(&shared->gameObject());
  Time::timeScale = 0;
  Frames(FramesFor(own->clipLength()));
  EXPECT_FALSE(ownObj);   // cleaned up in real time
  EXPECT_TRUE(sharedObj);  // waits for game time
  // The time scale is global, so it is put back to 1 once the test is done with it.
  Time::timeScale = 1;
}

TEST_F(MgrAudioTest, ReducedModeScalesOnceAndRestores) {
  AudioSource* music = audio->PlaySound(SoundNames::bgm_title, true, 0.8f, false);
  audio->SetReduced(true);
  // The second call must change nothing. The factor is 0.25, so 0.8 becomes 0.2, while scaling
  // twice would give 0.05. A sound started in reduced mode is scaled as well, from 1 to 0.25.
  audio->SetReduced(true);
  EXPECT_FLOAT_EQ(music->volume, 0.2f);
  AudioSource* later = audio->PlaySound(SoundNames::bgm_map, true, 1.0f, false);
  EXPECT_FLOAT_EQ(later->volume, 0.25f);
  audio->SetReduced(false);
  EXPECT_FLOAT_EQ(music->volume, 0.8f);
}

TEST_F(MgrAudioTest, RemovalWaitsInRealTimeWhenTheTimeScaleIsNotOne) {
  AudioSource* loop = audio->PlaySound(SoundNames::amb_01, true, 1, false);
  Handle<GameObject> obj(&loop->gameObject());
  // At half speed one second of game time would take 120 frames. The object is gone after 62, so
  // the delay was counted in real time.
  Time::timeScale = 0.5f;
  audio->RemoveSoundLater(SoundNames::amb_01, 1, false);
  Frames(62);
  EXPECT_FALSE(obj);
  Time::timeScale = 1;
}

TEST_F(MgrAudioTest, SceneLoadForgetsSceneSoundsButNotPersistentOnes) {
  audio->PlaySound(SoundNames::bgm_chase, true, 1, false);
  AudioSource* kept = audio->PlayPersistent(SoundNames::bgm_fight, true);
  ASSERT_NE(kept, nullptr);
  // The scene change separates the two sounds: the tracked one leaves the registry, while the
  // persistent one keeps its very source and plays on.
  App::GetLevelManager()->LoadScene("demo", 0, SceneLoadType::Default);
  Frames(5);
  EXPECT_EQ(audio->FindSource(SoundNames::bgm_chase), nullptr);
  EXPECT_EQ(audio->FindSource(SoundNames::bgm_fight), kept);
  EXPECT_TRUE(kept->isPlaying());
  // The root went with the old scene and comes back on the next play.
  EXPECT_NE(audio->PlaySound(SoundNames::bgm_chase, true, 1, false), nullptr);
}

TEST_F(MgrAudioTest, ObjectSoundsRegisterTheFirstOfANameAndSequencesDoNotRestart) {
  // Both objects are called "boss" on purpose. The registry goes by object name, so the second
  // sound plays but is not entered, and asking for b finds the source of a.
  GameObject* a = GameObject::Create("boss");
  GameObject* b = GameObject::Create("boss");
  AudioSource* sa = audio->PlayOnObject(a, SoundNames::vo_ba_roar01, true);
  AudioSource* sb = audio->PlayOnObject(b, SoundNames::vo_ba_roar02, true);
  EXPECT_TRUE(sa->isPlaying() && sb->isPlaying());
  EXPECT_EQ(audio->FindObjectSource(b), sa);
  EXPECT_EQ(audio->GetObjectSources().size(), 1u);

  std::vector<std::string> clips = {SoundNames::dt_01_02, SoundNames::dt_01_03};
  AudioSource* seq = audio->PlaySequence("intro", clips, {0.1f, 0}, nullptr);
  ASSERT_NE(seq, nullptr);
  // A sequence whose name is already running is refused with null instead of starting over.
  EXPECT_EQ(audio->PlaySequence("intro", clips, {0.1f, 0}, nullptr), nullptr);
  EXPECT_TRUE(log_->Contains("i: 0 clipName: dt_01_02"));
  // The second clip starts after the first clip's length plus its pause of 0.1 s.
  Frames(FramesFor(seq->clipLength() + 0.1f));
  EXPECT_TRUE(log_->Contains("i: 1 clipName: dt_01_03"));
}

TEST_F(MgrAudioTest, MissingClipsWarnAndCreateNothing) {
  int ready = 0;
  EXPECT_EQ(audio->PlaySound("no_such_clip", false, 1, 1, [&](AudioSource*) { ++ready; }, false), nullptr);
  EXPECT_EQ(audio->PlayMulti("no_such_clip"), nullptr);
  EXPECT_EQ(audio->PlayPersistent("no_such_clip", false), nullptr);
  EXPECT_EQ(ready, 0);
  EXPECT_TRUE(log_->Contains("There is no this audio clip : no_such_clip"));
  // The failed plays must not leave an empty sound object behind.
  EXPECT_EQ(Find("Audio:no_such_clip"), nullptr);
}

TEST_F(MgrAudioTest, LoadedSoundsPlayAfterTheirLoad) {
  AudioSource* got = nullptr;
  audio->PlayLoaded(SoundNames::bgm_victory, [&](AudioSource* s) { got = s; }, false, 1);
  // Nothing is handed over during the call; the source arrives within the next eight frames and is
  // then registered by name.
  EXPECT_EQ(got, nullptr);
  Frames(8);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(audio->FindSource(SoundNames::bgm_victory), got);
}

TEST_F(MgrAudioTest, EveryCatalogueNameHasAClip) {
  // EXPECT goes on after a failure, so one run lists each name that lacks its clip.
  for (const char* name : SoundNames::All())
    EXPECT_NE(Resources::Load<AudioClip>(std::string("Audios/") + name), nullptr) << name;
}

}  // namespace
