/*
 * Plays clips described in JSON on a small tree of objects and checks the poses they give after a
 * known number of frames, each 1/60 s long. The fixture builds the tree from one shared template,
 * whose first clip starts by itself on the first frame. The tests then follow that clip to its
 * end, loop a second one, and stop game time to compare scaled with unscaled play. The last test
 * builds nothing: it passes broken clips to the content checker and reads its messages.
 */
#include <gtest/gtest.h>

#include "engine/anim/clip_animator.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/template.hpp"
#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// "Open" gives no length and gets 1 s from its last key, while "Shake" states 0.4. A curve without
// a path, as in "Shake", drives the object that holds the animator.
const char* kBox = R"({"name": "Box", "children": [{"name": "Lid"}, {"name": "Light", "active": false},
    {"name": "Fan", "components": [{"type": "DemoSpinner", "degreesPerSecond": 60}]}],
  "components": [{"type": "ClipAnimator", "playOnStart": "Open", "clips": [
    {"name": "Open", "curves": [
      {"path": "Lid", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
      {"path": "Lid", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 2]}]},
      {"path": "Light", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.5, "value": true}]},
      {"path": "Fan", "property": "enabled", "component": "DemoSpinner",
       "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]}]},
    {"name": "Shake", "loop": true, "length": 0.4, "curves": [
      {"property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.2, "value": [2, 2], "curve": "outQuad"},
                                     {"time": 0.4, "value": [1, 1]}]}]}
  ]}]})";

class ClipAnimatorTest : public testing_support::EngineTest {
protected:
  GameObject* MakeBox() {
    Template tpl{"box", "box.json", Json::parse(kBox)};
    return ContentReader::Instantiate(tpl);
  }
};

TEST_F(ClipAnimatorTest, PlaysNamedClipsOnChildrenAndStopsAtTheEnd) {
  GameObject* box = MakeBox();
  ASSERT_TRUE(box);
  auto* anim = box->GetComponent<ClipAnimator>();
  GameObject* lid = box->FindChild("Lid");
  GameObject* light = box->FindChild("Light");
  EXPECT_FLOAT_EQ(anim->ClipLength("Open"), 1);
  EXPECT_FLOAT_EQ(anim->ClipLength("Shake"), 0.4f);
  EXPECT_FLOAT_EQ(anim->ClipLength("nope"), 0);

  Frames(15);  // Start plays it, and the same frame's Update advances it: 15 frames of play
  EXPECT_TRUE(anim->IsPlaying("Open"));
  // 15 frames are 0.25 s, a quarter of the way to 90: 22.5 degrees. The key that lights the Light
  // comes at 0.5 s.
  EXPECT_NEAR(lid->transform().localRotation(), 90.0f * 15 / 60, 1e-3f);
  EXPECT_FALSE(light->activeSelf());
  Frames(30);
  // 45 frames make 0.75 s. A bool curve does not blend: it holds a key's value until the next key
  // is reached.
  EXPECT_TRUE(light->activeSelf());
  EXPECT_FALSE(box->FindChild("Fan")->components()[0]->enabled());
  Frames(30);
  EXPECT_FALSE(anim->IsPlaying());  // a clip that does not loop ends on its last pose
  // 1.25 s have passed, yet the pose is that of the last key, not 112.5 degrees.
  EXPECT_FLOAT_EQ(lid->transform().localRotation(), 90);
  EXPECT_FLOAT_EQ(lid->transform().localPosition().y, 2);

  // A looping clip goes round; speed scales it; Stop holds the pose.
  ASSERT_TRUE(anim->Play("Shake"));
  anim->speed = 2;
  Frames(6);  // 0.2 s of clip time: the top of the shake
  EXPECT_NEAR(box->transform().localScale().x, 2, 1e-3f);
  Frames(24);  // 0.8 s: two whole loops later, back at the top
  EXPECT_TRUE(anim->IsPlaying("Shake"));
  EXPECT_NEAR(box->transform().localScale().x, 2, 1e-3f);
  anim->Stop();
  // Without Stop these frames would carry the clip 0.1 s past the top, at double speed.
  Frames(3);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_NEAR(box->transform().localScale().x, 2, 1e-3f);

  EXPECT_FALSE(anim->Play("Missing"));
  EXPECT_TRUE(log_->Contains("no clip 'Missing'"));
}

TEST_F(ClipAnimatorTest, UnscaledTimeRunsWhileThePauseHoldsGameTime) {
  GameObject* box = MakeBox();
  auto* anim = box->GetComponent<ClipAnimator>();
  Time::timeScale = 0;
  // The clip starts but gains no time, so the Lid stays at its first key.
  Frames(31);
  EXPECT_FLOAT_EQ(box->FindChild("Lid")->transform().localRotation(), 0);
  anim->unscaledTime = true;
  // Only frames after the switch count: 30 of them are 0.5 s, half of 90 degrees. The 31 frames
  // before are not made up for.
  Frames(30);
  EXPECT_NEAR(box->FindChild("Lid")->transform().localRotation(), 45, 1e-3f);
}

TEST_F(ClipAnimatorTest, BrokenClipsAreContentErrors) {
  const char* broken[] = {
      R"({"object": {"name": "X", "components": [{"type": "ClipAnimator", "clips": [{"curves": []}]}]}})",
      R"({"object": {"name": "X", "components": [{"type": "ClipAnimator", "clips": [
          {"name": "A", "curves": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]}]}]}})",
      R"({"object": {"name": "X", "components": [{"type": "ClipAnimator", "clips": [
          {"name": "A", "curves": [{"property": "active", "keys": [{"time": 0, "value": 1}]}]}]}]}})",
  };
  // Paired with broken by index, so the two arrays and the loop's bound must change together.
  const char* says[] = {"a clip needs a 'name'", "unknown property 'colour'", "expected a bool"};
  for (int i = 0; i < 3; ++i) {
    std::string error = ContentReader::Check(broken[i], "x.json", true);
    EXPECT_NE(error.find(says[i]), std::string::npos) << error;
    // The message must also say where in the content the fault lies, not only what it is.
    EXPECT_NE(error.find("clips"), std::string::npos) << error;
  }
}

}  // namespace
