/*
 * Checks the music that follows the car from zone to zone, and the sounds raised by animation
 * events. Every test starts with a level read from kLevel, holding a BgmGroup with two ZoneBgm
 * triggers and a car that already has a velocity. Either physics carries the car through the
 * triggers, or the test parks it and calls EnterZone itself; it then runs frames and reads the
 * sources that MgrAudio finds by clip name. Frames count 60 to the second, so Frames(30) is 0.5 s.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ae_audio.hpp"
#include "core/app.hpp"
#include "engine/content/template.hpp"
#include "level/bgm_group.hpp"
#include "core/mgr_audio.hpp"
#include "core/sound_names.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "level/sound_zones.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// Two zones along the road: the desert (x 0) and the forest (x 10), and a car driving right at 10 m/s.
constexpr const char* kLevel = R"({"name": "Level", "children": [
  {"name": "Music", "components": [{"type": "BgmGroup"}], "children": [
    {"name": "Desert", "position": [0, 0, 0], "components": [
      {"type": "ZoneBgm", "clip": "bgm_menu1", "volume": 0.6, "fadeTime": 1, "sand": true},
      {"type": "BoxCollider2D", "size": [2, 10], "isTrigger": true}]},
    {"name": "Forest", "position": [10, 0, 0], "components": [
      {"type": "ZoneBgm", "clip": "bgm_menu2", "volume": 0.8, "fadeTime": 0.5},
      {"type": "BoxCollider2D", "size": [2, 10], "isTrigger": true}]}]},
  {"name": "Car", "tag": "Player", "position": [-5, 0, 0], "components": [
    {"type": "Rigidbody2D", "gravityScale": 0, "velocity": [10, 0]},
    {"type": "BoxCollider2D", "size": [1, 1]}]}]})";

class ZoneMusicTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio = App::GetAudio();
    // Logging goes on only after App has been reached, because a release build's App turns it off
    // when it starts and the checks on log_ need the lines.
    Log::SetEnabled(true);
    Template tpl{"level", "level.json", Json::parse(kLevel)};
    level = ContentReader::Instantiate(tpl);
    ASSERT_NE(level, nullptr);
    group = level->FindChild("Music")->GetComponent<BgmGroup>();
    desert = level->FindChild("Music/Desert")->GetComponent<ZoneBgm>();
    forest = level->FindChild("Music/Forest")->GetComponent<ZoneBgm>();
  }
  // Takes the car out of the physics, so it crosses no trigger and the zone changes come from the
  // test's own EnterZone calls.
  void Park() { level->FindChild("Car")->GetComponent<Rigidbody2D>()->SetSimulated(false); }
  AudioSource* Music(const char* clip) { return audio->FindSource(clip); }

  MgrAudio* audio = nullptr;
  GameObject* level = nullptr;
  BgmGroup* group = nullptr;
  ZoneBgm *desert = nullptr, *forest = nullptr;
};

TEST_F(ZoneMusicTest, MusicCrossFadesAsTheCarCrossesTheZones) {
  ASSERT_EQ(group->zones().size(), 2u);
  EXPECT_EQ(desert->group.get(), group);
  group->StartMusic();
  AudioSource* sand = Music(SoundNames::bgm_menu1);
  ASSERT_NE(sand, nullptr);
  EXPECT_FLOAT_EQ(sand->volume, 0);  // fading in from silence
  AudioSource* bed = Music(SoundNames::bgm_game_play);
  ASSERT_NE(bed, nullptr);
  EXPECT_TRUE(bed->loop);
  EXPECT_FLOAT_EQ(bed->volume, 0.8f);

  Frames(30);  // 0.5 s: the car has entered the desert; its fade-in was completed on entry
  EXPECT_EQ(group->currentZone(), desert);
  // The desert's fade takes 1 s, so a fade left to run would still be short of 0.6 at this point.
  EXPECT_FLOAT_EQ(sand->volume, 0.6f);
  EXPECT_EQ(Music(SoundNames::bgm_menu2), nullptr);

  Frames(57);  // 1.45 s: the car touched the forest at 1.35 s; 0.1 s into the cross-fade
  AudioSource* trees = Music(SoundNames::bgm_menu2);
  ASSERT_NE(trees, nullptr);
  EXPECT_EQ(group->currentZone(), forest);
  EXPECT_EQ(group->source(), trees);
  EXPECT_GT(sand->volume, 0);
  EXPECT_LT(sand->volume, 0.6f);
  EXPECT_GT(trees->volume, 0);
  EXPECT_LT(trees->volume, 0.8f);

  // That makes 127 frames, about 0.77 s into the cross-fade: past the forest's fadeTime of 0.5 s
  // but short of the desert's 1 s, so the outgoing music cannot be fading at its own zone's pace.
  Frames(40);
  EXPECT_FLOAT_EQ(sand->volume, 0);
  EXPECT_TRUE(sand->isPlaying());  // left behind, it loops on silently
  EXPECT_TRUE(sand->loop);
  EXPECT_FLOAT_EQ(trees->volume, 0.8f);
}

TEST_F(ZoneMusicTest, ReEnteringAndReturningKeepTheMusicGoing) {
  Park();
  group->EnterZone(desert);
  AudioSource* sand = Music(SoundNames::bgm_menu1);
  // About 1.17 s, enough for the desert's 1 s fade to finish.
  Frames(70);
  EXPECT_FLOAT_EQ(sand->volume, 0.6f);
  // The same zone at the same volume changes nothing; at another volume it fades there.
  group->EnterZone(desert);
  // No tween on the source shows that the repeated entry was dropped, not run as a fade from 0.6
  // to 0.6.
  EXPECT_EQ(tweens::Count(sand), 0);
  desert->volume = 0.3f;
  group->EnterZone(desert);
  EXPECT_EQ(group->source(), sand);
  Frames(70);
  EXPECT_FLOAT_EQ(sand->volume, 0.3f);

  // B during A's fade-in: A jumps to its volume first, then fades out while B fades in.
  group->EnterZone(forest);
  AudioSource* trees = Music(SoundNames::bgm_menu2);
  // Only about 0.08 s of the forest's 0.5 s fade, so its music is still rising when the desert is
  // entered again.
  Frames(5);
  EXPECT_GT(trees->volume, 0);
  group->EnterZone(desert);
  // Read with no frame in between: the jump to full volume happens inside EnterZone itself.
  EXPECT_FLOAT_EQ(trees->volume, 0.8f);
  EXPECT_EQ(group->source(), sand);  // the same source, picked up where it had got to
  Frames(70);
  EXPECT_FLOAT_EQ(sand->volume, 0.3f);
  EXPECT_FLOAT_EQ(trees->volume, 0);
  EXPECT_TRUE(trees->isPlaying());

  group->FadeOut();
  Frames(70);
  EXPECT_FLOAT_EQ(sand->volume, 0);
  group->FadeBack(0.5f);
  Frames(40);
  // The way back leads to the zone's present volume, 0.3 as set above, not to the 0.6 written in
  // the level.
  EXPECT_FLOAT_EQ(sand->volume, 0.3f);
}

TEST_F(ZoneMusicTest, NoZonesOrAMissingClipLogAndPlayNothingNew) {
  Park();
  GameObject* bare = GameObject::Create("Bare");
  auto* empty = bare->AddComponent<BgmGroup>();
  empty->StartMusic();
  EXPECT_TRUE(log_->Contains("has no ZoneBgm"));
  EXPECT_EQ(empty->source(), nullptr);
  // Without a zone, even the bgm_game_play bed that StartMusic otherwise adds is not started.
  EXPECT_EQ(Music(SoundNames::bgm_game_play), nullptr);
  empty->FadeOut();  // no source: nothing to do
  empty->FadeBack(1);

  group->EnterZone(desert);
  AudioSource* sand = Music(SoundNames::bgm_menu1);
  Frames(70);
  forest->clip = "bgm_no_such_zone";
  group->EnterZone(forest);
  EXPECT_TRUE(log_->Contains("There is no this audio clip : bgm_no_such_zone"));
  // A clip that cannot be found leaves the group with no source at all, so it does not go on
  // pointing at the desert's.
  EXPECT_EQ(group->source(), nullptr);
  Frames(40);
  EXPECT_FLOAT_EQ(sand->volume, 0);  // the old music faded out all the same
}

// A rig whose "stomp" raises sound events.
std::shared_ptr<SkeletonData> StompRig() {
  auto data = std::make_shared<SkeletonData>();
  data->name = "stomper";
  data->bones.push_back(BoneData{"root"});
  AnimationData stomp;
  stomp.name = "stomp";
  stomp.duration = 1;
  // The events lie far enough apart for a test to stop between any two of them. The third holds
  // two clip names parted by a space, of which one gets played; the last two share a clip, so the
  // stop has a loop to end.
  stomp.events = {{0.1f, "PlayClip", SoundNames::button_back},
                  {0.2f, "PlayOneShotIfVisible", SoundNames::button_menu01},
                  {0.3f, "PlayRandomIfVisible", "button_menu02 button_menu03"},
                  {0.4f, "PlayClipLoop", SoundNames::bgm_chase},
                  {0.6f, "StopClip", SoundNames::bgm_chase}};
  data->animations.push_back(stomp);
  return data;
}

// Counts the one-shot objects under the shared root whose whole name matches the clip; each
// comparison adds 0 or 1.
int OneShots(const std::string& clip) {
  GameObject* root = MgrAudio::MultAudioRoot();
  int n = 0;
  for (std::size_t i = 0; i < root->childCount(); ++i) n += root->child(i)->name() == "MultAudio:" + clip;
  return n;
}

TEST_F(ZoneMusicTest, AnimationEventsPlayTheirNamedClips) {
  Park();
  GameObject* camObj = GameObject::Create("Camera");
  camObj->transform().SetPosition({0, 0, -10});
  camObj->AddComponent<Camera>();
  auto make = [](const char* name, float x) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition({x, 0, 0});
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = "demo/marker.svg";
    sr->size = {1, 1};
    auto* sk = o->AddComponent<SkeletonAnimation>();
    sk->SetSkeletonData(StompRig());
    o->AddComponent<AE_Audio>();
    return sk;
  };
  SkeletonAnimation* seen = make("Seen", 0);
  // At x 300 this one is out of the camera's view, so its two IfVisible events must make no sound.
  SkeletonAnimation* hidden = make("Hidden", 300);
  Frames(1);
  seen->SetAnimation(0, "stomp", false);
  hidden->SetAnimation(0, "stomp", false);
  Frames(9);  // 0.15 s
  AudioSource* back = Music(SoundNames::button_back);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isPlaying());
  Frames(12);  // 0.35 s
  EXPECT_EQ(OneShots(SoundNames::button_menu01), 1);  // only the one in view
  // Either name may be picked, so only the sum is fixed: one from the rig in view and none from
  // the hidden one.
  EXPECT_EQ(OneShots(SoundNames::button_menu02) + OneShots(SoundNames::button_menu03), 1);
  Frames(6);  // 0.45 s
  AudioSource* chase = Music(SoundNames::bgm_chase);
  ASSERT_NE(chase, nullptr);
  EXPECT_TRUE(chase->loop);
  Frames(12);  // 0.65 s
  EXPECT_FALSE(chase->isPlaying());
}

// The same operations are reached here without an animation: by a direct call, by a message
// carrying the method's name, and by Dispatch, which returns false for a name it does not know.
TEST_F(ZoneMusicTest, RandomNamesAndMessagesReachTheSameOperations) {
  Park();
  GameObject* camObj = GameObject::Create("Camera");
  camObj->transform().SetPosition({0, 0, -10});
  camObj->AddComponent<Camera>();
  GameObject* o = GameObject::Create("Prop");
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = "demo/marker.svg";
  sr->size = {1, 1};
  auto* ae = o->AddComponent<AE_Audio>();
  Frames(1);
  ae->PlayRandomIfVisible(SoundNames::button_menu03);  // a single name plays that name
  EXPECT_EQ(OneShots(SoundNames::button_menu03), 1);
  o->SendMessage("PlayClip", std::string(SoundNames::button_dino));
  EXPECT_NE(Music(SoundNames::button_dino), nullptr);
  EXPECT_FALSE(ae->Dispatch("Roar", "x"));
}

}  // namespace
