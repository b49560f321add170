/*
 * Parses small JSON rigs and checks what comes out at three levels: the SkeletonData itself, an
 * AnimationState stepped by hand, and a SkeletonAnimation component on a GameObject. The
 * AnimationState tests pass their own time steps to Update, so they need no engine, while the
 * component tests run in the engine fixture and move on by Step or Frames. Expected values follow
 * from the keys in the JSON rigs, so changing a key time or an angle there changes the numbers in
 * several tests. The last test leaves the inline rigs and walks through the rigs loaded by name
 * from the resources.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/resources.hpp"
#include "engine/content/template.hpp"
#include "engine/object/game_object.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// A three-bone arm: "a" (1 s) swings the arm 0 → 90 degrees with an event half way, "b" (0.5 s)
// moves the body, "c" (2 s) only waits. Skin "big" doubles the body and names "b" "roar".
const char* kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "arm", "parent": "body", "x": 1}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "test/body", "color": "#ff0000"},
    {"name": "arm", "bone": "arm", "attachment": "test/arm"}
  ],
  "skins": {
    "big": {"bones": {"body": [2, 2]}, "slots": {"arm": "#00ff00"}, "animations": {"roar": "b"}}
  },
  "animations": {
    "a": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "slots": {"body": {"color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [1, 1, 1, 0]}]}},
      "events": [{"time": 0.5, "name": "mid", "string": "payload-a"}]
    },
    "b": {
      "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 1}]}},
      "events": [{"time": 0.25, "name": "hit", "string": "b"}]
    },
    "c": {"duration": 2}
  }
})";

// Parses the rig anew on each call, so two calls give two separate objects with equal content.
// EXPECT is used because ASSERT needs a function that returns void; after a failed parse the
// caller gets a null pointer.
std::shared_ptr<SkeletonData> Rig() {
  std::string error;
  auto data = ParseSkeleton(Json::parse(kRig), "rig", error);
  EXPECT_TRUE(data) << error;
  return data;
}

// One step at 60 frames a second. It has no exact float value, so sums of it drift a little and
// the time checks leave room for that.
constexpr float kFrame = 1.0f / 60.0f;

TEST(SkeletonData, ReadsTheRigAndNamesWhatIsWrong) {
  auto rig = Rig();
  ASSERT_TRUE(rig);
  EXPECT_EQ(rig->bones.size(), 3u);
  // Parents are held as indices into the bone list: "arm" names "body", which stands at index 1.
  EXPECT_EQ(rig->bones[2].parent, 1);
  // "a" states no duration and takes it from its last key at 1 s, while "c" has no keys and relies
  // on its stated 2 s.
  EXPECT_FLOAT_EQ(rig->FindAnimation("a")->duration, 1);
  EXPECT_FLOAT_EQ(rig->FindAnimation("c")->duration, 2);
  EXPECT_EQ(rig->FindSkin("big")->aliases.at("roar"), "b");

  // The message is a fragment that must occur in the error, so the wording around it may change
  // without breaking the test.
  struct Bad {
    const char* json;
    const char* message;
  };
  // Each entry is valid JSON with a fault in its content, so Json::parse succeeds and the refusal
  // has to come from ParseSkeleton.
  const Bad cases[] = {
      {R"({"bones": []})", "needs an array of bones"},
      {R"({"bones": [{"name": "r"}, {"name": "x", "parent": "nope"}]})", "bone 'x': parent 'nope'"},
      {R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "leg"}]})", "slot 's': no bone 'leg'"},
      {R"({"bones": [{"name": "r"}], "animations": {"w": {"bones": {"leg": {}}}}})", "animation 'w' bone 'leg'"},
      {R"({"bones": [{"name": "r"}], "animations": {"w": {"bones": {"r": {"rotate": [{"time": 0, "curve": "wobbly"}]}}}}})",
       "unknown curve 'wobbly'"},
      {R"({"bones": [{"name": "r"}], "skins": {"s": {"animations": {"roar": "yell"}}}})", "names no animation 'yell'"},
      {R"({"bones": [{"name": "r"}], "animations": {"w": {"events": [{"time": 1}]}}})", "an event needs a name"},
  };
  // The error string is new for each case, so a message left by an earlier one cannot satisfy the
  // check.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseSkeleton(Json::parse(c.json), "bad", error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// A head with a horn; "crested" swaps the head's picture and moves it, fills the crest slot the rig
// leaves empty and takes the horn away; "baby" is "crested" with a smaller crest.
const char* kSpeciesRig = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root"}],
  "slots": [
    {"name": "crest", "bone": "head"},
    {"name": "head", "bone": "head", "attachment": {"name": "rig/head", "x": 0.5, "width": 2, "height": 1}},
    {"name": "horn", "bone": "head", "attachment": "rig/taper"}
  ],
  "skins": {
    "plain": {},
    "crested": {"attachments": {
      "head": {"name": "crested/head", "y": 0.25, "height": 1.5},
      "crest": "crested/crest",
      "horn": ""}},
    "baby": {"base": "crested", "attachments": {"crest": {"width": 0.5}}}
  }
})";

// Attachment takes a slot index, which follows the order of the rig's slot list: 0 is the crest, 1
// the head, 2 the horn.
TEST(SkeletonData, ASkinSwapsAddsAndEmptiesPartPictures) {
  std::string error;
  auto rig = ParseSkeleton(Json::parse(kSpeciesRig), "species", error);
  ASSERT_TRUE(rig) << error;
  const SkinData* crested = rig->FindSkin("crested");
  const SkinData* plain = rig->FindSkin("plain");
  // What the skin's head leaves out it keeps of the rig's head.
  const AttachmentData& head = rig->Attachment(1, crested);
  EXPECT_EQ(head.name, "crested/head");
  // x 0.5 comes from the rig's head and y 0.25 from the skin: the two are merged field by field,
  // not replaced as a whole.
  EXPECT_EQ(head.offset, (Vec2{0.5f, 0.25f}));
  // Likewise the width 2 is the rig's and the height 1.5 the skin's.
  EXPECT_EQ(head.size, (Vec2{2, 1.5f}));
  EXPECT_EQ(rig->Attachment(0, crested).name, "crested/crest");
  // An empty name in a skin is a value of its own that takes the picture away. If it were read as
  // "not given", the rig's horn would show through.
  EXPECT_EQ(rig->Attachment(2, crested).name, "");
  // The baby keeps what it does not change of the skin it is built on.
  const SkinData* baby = rig->FindSkin("baby");
  ASSERT_TRUE(baby);
  EXPECT_EQ(rig->Attachment(1, baby).name, "crested/head");
  EXPECT_EQ(rig->Attachment(0, baby).name, "crested/crest");
  // The baby sets only the width; the height stays at 1, which neither the rig nor "crested"
  // states for the crest.
  EXPECT_EQ(rig->Attachment(0, baby).size, (Vec2{0.5f, 1}));
  EXPECT_EQ(rig->Attachment(2, baby).name, "");
  // Building the baby on "crested" must work on a copy: the base skin still has its own crest size
  // afterwards.
  EXPECT_EQ(rig->Attachment(0, crested).size, (Vec2{1, 1}));
  // A skin without attachments has to give the same pictures as no skin at all. The cast gives
  // both list elements one type, which the loop's braced list needs.
  for (const SkinData* other : {plain, static_cast<const SkinData*>(nullptr)}) {
    EXPECT_EQ(rig->Attachment(0, other).name, "");
    EXPECT_EQ(rig->Attachment(1, other).name, "rig/head");
    EXPECT_EQ(rig->Attachment(2, other).name, "rig/taper");
  }

  // An unknown field such as "widht" has to be refused rather than ignored. In the last case "a"
  // and "b" are built on each other, which must end in an error and not in endless resolving.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"skins": {"s": {"attachments": {"tail": "x/tail"}}}})", "skin 's': no slot 'tail'"},
      {R"({"skins": {"s": {"attachments": {"head": {"name": "x/head", "widht": 2}}}}})", "unknown field 'widht'"},
      {R"({"skins": {"s": {"attachments": {"head": 3}}}})", "should be a part name or an object"},
      {R"({"skins": {"s": {"attachment": {}}}})", "skin 's': unknown field 'attachment'"},
      {R"({"skins": {"s": {"base": "gone"}}})", "skin 's': no base skin 'gone'"},
      {R"({"skins": {"a": {"base": "b"}, "b": {"base": "a"}}})", "base 'a' is built on this skin"},
  };
  for (auto [skins, message] : bad) {
    Json json = Json::parse(kSpeciesRig);
    // Only the skins are exchanged; bones and slots stay those of the good rig, so a refusal can
    // come from nothing but the skins.
    json["skins"] = Json::parse(skins)["skins"];
    EXPECT_FALSE(ParseSkeleton(json, "bad", error)) << skins;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

// MissingPicture names one gap at a time, so drawing the picture it asks for brings up the next.
// The rig's own slots come before the skins, and slots with an empty name, such as the rig's
// crest, are passed over.
TEST(SkeletonData, APictureNoFileHoldsIsNamedWithItsSlotAndSkin) {
  testing_support::TempDir dir;
  // The folders are made first because an ofstream creates no directories. The stream is a
  // temporary that closes at the end of its statement, so the file is complete before the next
  // check.
  auto draw = [&](const char* picture) {
    std::filesystem::create_directories((dir.path() / "art" / picture).parent_path());
    std::ofstream(dir.path() / "art" / picture) << "<svg/>";
  };
  FolderSource source(dir.path());
  std::string error;
  auto rig = ParseSkeleton(Json::parse(kSpeciesRig), "species", error);
  ASSERT_TRUE(rig) << error;
  struct Step {
    const char* draw;  // the picture drawn before the check
    const char* missing;
  };
  // The files pile up in the folder from step to step, so the order of the rows matters: each row
  // draws what the row before it reported.
  const Step steps[] = {
      {nullptr, "slot 'head': no picture art/rig/head.svg"},
      {"rig/head.svg", "slot 'horn': no picture art/rig/taper.svg"},
      {"rig/taper.svg", "skin 'crested' slot 'crest': no picture art/crested/crest.svg"},
      {"crested/crest.svg", "skin 'crested' slot 'head': no picture art/crested/head.svg"},
      {"crested/head.svg", ""},
  };
  for (const Step& s : steps) {
    if (s.draw) draw(s.draw);
    EXPECT_EQ(MissingPicture(*rig, source), s.missing);
  }
}

TEST(AnimationState, TrackQueueTable) {
  // An empty name means the track has no current entry. The checks of one case must stand in
  // rising order of time, since the clock only runs forward.
  struct Check {
    float at;
    const char* current;
  };
  struct Case {
    const char* name;
    std::function<void(AnimationState&)> setup;
    std::vector<Check> checks;
    // Stays unused while act is null; the loop below tests act first.
    float actAt = -1;  // when act runs, in seconds
    std::function<void(AnimationState&)> act = nullptr;
  };
  // Most checks stand in pairs 0.05 s before and after a change, three frames on either side. In
  // the loop case "b" is queued at 1.3 s, during the second pass of "a", so it waits for that pass
  // to end at 2 s and not for the first end at 1 s, which is already past.
  const Case cases[] = {
      {"a finished entry that does not loop stays current",
       [](AnimationState& s) { s.SetAnimation(0, "a", false); },
       {{0.5f, "a"}, {1.5f, "a"}, {5, "a"}}},
      {"delay 0 after an entry that does not loop: at its end",
       [](AnimationState& s) {
         // "a" lasts 1 s, so "b" takes over between the checks at 0.95 and 1.05, and with nothing
         // queued behind it is still current at 3 s, long after its end.
         s.SetAnimation(0, "a", false);
         s.AddAnimation(0, "b", false, 0);
       },
       {{0.95f, "a"}, {1.05f, "b"}, {3, "b"}}},
      {"delay 0 after a loop: at the loop end after it was queued",
       [](AnimationState& s) { s.SetAnimation(0, "a", true); },
       {{1.2f, "a"}, {1.95f, "a"}, {2.05f, "b"}},
       1.3f,
       [](AnimationState& s) { s.AddAnimation(0, "b", false, 0); }},
      {"delay above 0: that long after the previous one started",
       [](AnimationState& s) {
         // "c" lasts 2 s but is cut off at 0.5 s: a delay above 0 does not wait for the entry
         // before it to end.
         s.SetAnimation(0, "c", false);
         s.AddAnimation(0, "a", false, 0.5f);
       },
       {{0.45f, "c"}, {0.55f, "a"}}},
      {"a chain: once, one pass of a loop, then the last",
       [](AnimationState& s) {
         // "b" runs to 0.5 s, the loop "a" gets one pass to 1.5 s, then "c" follows and stays.
         // Without the queued "c" the loop would never give way.
         s.SetAnimation(0, "b", false);
         s.AddAnimation(0, "a", true, 0);
         s.AddAnimation(0, "c", false, 0);
       },
       {{0.45f, "b"}, {0.55f, "a"}, {1.45f, "a"}, {1.55f, "c"}, {4, "c"}}},
      {"delay above 0 after a queued entry counts from its start",
       [](AnimationState& s) {
         // "b" starts when "a" ends at 1 s, and "c" 0.2 s after that at 1.2 s, before "b" would
         // have ended at 1.5 s.
         s.SetAnimation(0, "a", false);
         s.AddAnimation(0, "b", false, 0);
         s.AddAnimation(0, "c", false, 0.2f);
       },
       {{1.15f, "b"}, {1.25f, "c"}}},
      {"adding to an empty track waits its delay",
       [](AnimationState& s) { s.AddAnimation(0, "a", false, 0.5f); },
       {{0.45f, ""}, {0.55f, "a"}}},
      {"set replaces the current entry and the queue",
       [](AnimationState& s) {
         // "c" is set at 0.3 s. Had the queue survived, "b" could still come up later; the check
         // at 1.5 s would then find it instead of "c".
         s.SetAnimation(0, "a", false);
         s.AddAnimation(0, "b", false, 0);
       },
       {{0.5f, "c"}, {1.5f, "c"}},
       0.3f,
       [](AnimationState& s) { s.SetAnimation(0, "c", true); }},
      {"clearing empties the track", [](AnimationState& s) { s.SetAnimation(0, "a", true); }, {{0.5f, ""}}, 0.2f,
       [](AnimationState& s) { s.ClearTrack(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationState state(Rig());
    c.setup(state);
    float now = 0;
    bool acted = false;
    for (const Check& check : c.checks) {
      // The half frame makes the loop stop at the frame nearest to the check time despite
      // rounding: for 0.95 s it stops after 57 steps.
      while (now + kFrame * 0.5f < check.at) {
        state.Update(kFrame);
        now += kFrame;
        // Runs act once, after the first step that reaches actAt. It sits inside the stepping
        // loop, so a case with an act needs a check later than actAt.
        if (c.act && !acted && now + kFrame * 0.5f >= c.actAt) {
          c.act(state);
          acted = true;
        }
      }
      const TrackEntry* e = state.GetCurrent(0);
      EXPECT_EQ(e ? e->name : std::string(), check.current) << "at " << check.at;
    }
  }
}

// An event has to be found by the stretch of time a step crosses, not by the time it lands on, or
// long steps would miss some.
TEST(AnimationState, EachEventFiresOncePerPassForwardAndBackward) {
  struct Case {
    const char* name;
    // Multiplied into the step given to Update, so -1 plays backward by means of negative steps.
    float timeScale;
    float step;
    bool loop;
    bool fromEnd;
    float seconds;
    int events, completes;
  };
  // With long steps, four times 0.7 s makes 2.8 s: the event at 0.5 s in each pass is crossed at
  // 0.5, 1.5 and 2.5, and a pass ends at 1 and 2, hence 3 events and 2 completes. At half speed
  // 2.4 s become 1.2 s of animation: one event, one complete.
  const Case cases[] = {
      {"forward loop, frame steps", 1, kFrame, true, false, 3.0f, 3, 3},
      {"forward loop, long steps that cross several passes", 1, 0.7f, true, false, 2.8f, 3, 2},
      {"backward loop", -1, kFrame, true, false, 3.0f, 3, 3},
      {"backward loop, long steps", -1, 0.7f, true, false, 2.8f, 3, 2},
      {"backward from the end, once", -1, kFrame, false, true, 3.0f, 1, 1},
      {"forward once", 1, kFrame, false, false, 3.0f, 1, 1},
      {"half speed", 0.5f, kFrame, true, false, 2.4f, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationState state(Rig());
    int events = 0, completes = 0, second = 0;
    std::string payload;
    state.onEvent.Add([&](const AnimationEvent& e) {
      ++events;
      payload = e.text;
      EXPECT_EQ(e.name, "mid");
      EXPECT_EQ(e.animation, "a");
    });
    state.onEvent.Add([&](const AnimationEvent&) { ++second; });  // several subscribers
    state.onComplete.Add([&](const TrackEntry& e) {
      ++completes;
      EXPECT_EQ(e.name, "a");
    });
    TrackEntry* e = state.SetAnimation(0, "a", c.loop);
    // Backward play without a loop has to begin at the end; from time 0 there would be nothing
    // left to play.
    if (c.fromEnd) e->time = e->duration();
    // Adding a half rounds to the nearest whole step, since the cast cuts off: a quotient such as
    // 3.9999 must give 4 steps, not 3.
    int steps = static_cast<int>(c.seconds / c.step + 0.5f);
    for (int i = 0; i < steps; ++i) state.Update(c.step * c.timeScale);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(second, c.events);
    EXPECT_EQ(completes, c.completes);
    if (c.events) {
      EXPECT_EQ(payload, "payload-a");
    }
  }
}

TEST(AnimationState, BackwardPlayPosesInReverse) {
  AnimationState state(Rig());
  TrackEntry* e = state.SetAnimation(0, "a", false);
  e->time = e->duration();
  state.Update(-0.25f);
  EXPECT_NEAR(e->AnimationTime(), 0.75f, 1e-5f);
  SkeletonPose pose;
  auto rig = state.data();
  // The pose is put into its setup state before the tracks are applied to it; null stands for no
  // skin.
  pose.Reset(*rig, nullptr);
  state.Apply(pose);
  // At 0.75 s of the swing from 0 to 90 degrees the arm stands at 0.75 × 90 = 67.5.
  EXPECT_NEAR(pose.bones()[2].rotation, 67.5f, 1e-3f);
  // Goes 0.25 s past the start. Without a loop the time is held at 0, and the entry counts as
  // complete just as it does at the far end.
  state.Update(-1);
  EXPECT_TRUE(e->complete);
  EXPECT_FLOAT_EQ(e->AnimationTime(), 0);
}

// Adds nothing to the engine fixture but a suite name of its own.
class SkeletonAnimationTest : public testing_support::EngineTest {};

// Loaded by name in the last test; a rig left out of this list is not checked there.
constexpr const char* kRigs[] = {"biped_predator",   "quadruped_herbivore", "long_neck_herbivore",
                                 "swimming_reptile", "fish",                "child_driver"};

TEST_F(SkeletonAnimationTest, PosesSlotsInWorldWithSkinTintAndTracks) {
  GameObject* o = GameObject::Create("dino");
  o->transform().SetPosition({10, 0, 0});
  auto* sk = o->AddComponent<SkeletonAnimation>();
  sk->SetSkeletonData(Rig());
  ASSERT_TRUE(sk->SetSkin("big"));
  sk->tint = {1, 1, 1, 0.5f};
  sk->SetAnimation(0, "a", false);
  // Advances the component by half a second directly, with no engine frame.
  sk->Step(0.5f);

  auto slots = sk->PosedSlots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[1].attachment, "test/arm");
  EXPECT_EQ(slots[1].drawOrder, 1);
  // The body is doubled by the skin: the arm sits 2 units right of it; half way through "a" it is at 45°.
  Vec2 arm = slots[1].world.position();
  // The object stands at x 10 and the arm's offset of 1 is doubled by the body's scale: 10 + 1 × 2
  // = 12. The height 1 is the body's own offset, which its scale does not touch.
  EXPECT_NEAR(arm.x, 12, 1e-4f);
  EXPECT_NEAR(arm.y, 1, 1e-4f);
  EXPECT_NEAR(slots[1].world.rotation(), 45, 1e-3f);
  EXPECT_NEAR(slots[1].world.scale().x, 2, 1e-4f);
  EXPECT_EQ(slots[1].color, (Color{0, 1, 0, 0.5f}));                 // skin colour × tint
  // Half way through "a" the keyed alpha is 0.5, and the tint halves it again to 0.25.
  EXPECT_NEAR(slots[0].color.a, 0.25f, 1e-4f);                       // keyed fade × tint
  EXPECT_NEAR(slots[0].color.r, 1, 1e-4f);

  // Track 1 wins where both key a bone; the skin's alias plays the rig's animation.
  EXPECT_FLOAT_EQ(sk->Duration("roar"), 0.5f);
  sk->SetAnimation(1, "roar", false);
  sk->Step(0.5f);
  // The track reports the name it was asked for, not the rig's name behind the alias.
  EXPECT_EQ(sk->CurrentAnimationName(1), "roar");
  // The setup height 1 plus the full keyed move of 1, reached at the end of "b" after 0.5 s.
  EXPECT_NEAR(sk->BoneWorld("body").position().y, 2, 1e-4f);

  // A mirrored object mirrors its slots.
  o->transform().SetLocalScale({-1, 1, 1});
  // The arm's offset of 2 now points left: 10 - 2 = 8.
  EXPECT_NEAR(sk->PosedSlots()[1].world.position().x, 8, 1e-4f);
}

// A creature keeps its skin's setup pose and picture places between frames: switched at run time (by
// SetSkin, by the field, or to a new rig) it poses exactly as one made with that skin does.
TEST_F(SkeletonAnimationTest, ASkinSwitchedAtRunTimePosesAsAFreshOne) {
  std::string error;
  auto moved = ParseSkeleton(Json::parse(R"({
    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1}],
    "slots": [{"name": "body", "bone": "body", "attachment": "test/body"}],
    "skins": {"moved": {"bones": {"body": [1.5, 1]},
                        "attachments": {"body": {"name": "test/claw", "x": 0.5, "rotation": 30}}}}
  })"), "moved", error);
  ASSERT_TRUE(moved) << error;
  struct Case {
    std::shared_ptr<SkeletonData> rig;
    const char* skin;
    bool byField;  // assigned to the field instead of through SetSkin
  };
  // The cases run on one component, so each starts from what the one before it left behind. Every
  // Rig() call gives a new object and so a change of rig, while the three "moved" rows share one
  // rig: the last two change only the skin.
  const Case cases[] = {{Rig(), "big", false}, {Rig(), "", false}, {Rig(), "big", true},
                        {moved, "moved", false}, {moved, "", true},  {moved, "moved", true}};
  GameObject* o = GameObject::Create("switching");
  o->transform().SetPosition({3, 1, 0});
  auto* switching = o->AddComponent<SkeletonAnimation>();
  for (const Case& c : cases) {
    if (switching->data() != c.rig.get()) switching->SetSkeletonData(c.rig);
    // Without this call a pose kept from the previous skin might never exist, and a failure to
    // renew it would go unseen.
    switching->PosedSlots();  // posed with the skin before
    if (c.byField) {
      switching->skin = c.skin;
      switching->ClearTracks();  // a pose change, so it is posed again
    } else {
      ASSERT_TRUE(switching->SetSkin(c.skin));
    }
    GameObject* f = GameObject::Create("fresh");
    f->transform().SetPosition({3, 1, 0});
    auto* fresh = f->AddComponent<SkeletonAnimation>();
    // The skin is named before the rig arrives, so this component never held another skin's pose.
    fresh->skin = c.skin;
    fresh->SetSkeletonData(c.rig);
    auto a = switching->PosedSlots(), b = fresh->PosedSlots();
    // Ends the test on a difference in size, since the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      const std::string what = std::string(c.skin) + (c.byField ? " (field)" : "") + " slot " + std::to_string(i);
      EXPECT_EQ(a[i].attachment, b[i].attachment) << what;
      // Compared exactly: the same inputs through the same arithmetic give the same bits, so even
      // a small remainder of the former skin shows up.
      EXPECT_EQ(a[i].world.a, b[i].world.a) << what;
      EXPECT_EQ(a[i].world.c, b[i].world.c) << what;
      EXPECT_EQ(a[i].world.tx, b[i].world.tx) << what;
      EXPECT_EQ(a[i].world.ty, b[i].world.ty) << what;
      EXPECT_EQ(a[i].color, b[i].color) << what;
    }
  }
}

TEST_F(SkeletonAnimationTest, AnimationNameSettingDoesNotRestartAndTimeScaleReverses) {
  GameObject* o = GameObject::Create("dino");
  auto* sk = o->AddComponent<SkeletonAnimation>();
  sk->SetSkeletonData(Rig());
  sk->loop = true;
  sk->SetAnimationName("a");
  // 18 frames at 60 a second make 0.3 s.
  Frames(18);
  float t = sk->GetCurrent()->time;
  EXPECT_NEAR(t, 0.3f, 1e-4f);
  sk->SetAnimationName("a");
  // Setting the name that already plays leaves the entry alone; a restart would put its time back
  // to 0.
  EXPECT_EQ(sk->GetCurrent()->time, t);
  sk->timeScale = -1;
  Frames(12);
  // 12 frames backward take off 0.2 s: 0.3 - 0.2 = 0.1.
  EXPECT_NEAR(sk->GetCurrent()->time, 0.1f, 1e-4f);
  sk->SetAnimationName("c");
  EXPECT_EQ(sk->CurrentAnimationName(), "c");

  EXPECT_FLOAT_EQ(sk->Duration("missing"), 0);
  // An unknown name gives null and a log line, and what was playing goes on.
  EXPECT_EQ(sk->SetAnimation(0, "missing", true), nullptr);
  EXPECT_EQ(sk->CurrentAnimationName(), "c");
  EXPECT_TRUE(log_->Contains("has no animation 'missing'"));
}

TEST_F(SkeletonAnimationTest, ContentSetsItUpAndAMissingFileIsLogged) {
  // Here the component is filled from JSON fields alone, rig, skin and animation included; no
  // setter is called.
  Template tpl{"dino", "dino.json", Json::parse(R"({"name": "Dino", "components": [
      {"type": "SkeletonAnimation", "skeleton": "biped_predator", "skin": "green", "animationName": "walk",
       "loop": true, "timeScale": 1.5}]})")};
  GameObject* o = ContentReader::Instantiate(tpl);
  ASSERT_TRUE(o);
  auto* sk = o->GetComponent<SkeletonAnimation>();
  ASSERT_TRUE(sk && sk->valid());
  EXPECT_EQ(sk->CurrentAnimationName(), "walk");
  EXPECT_FLOAT_EQ(sk->timeScale, 1.5f);

  // A component whose rig failed to load must still answer: no slots, a null entry, and frames
  // that pass over it without harm.
  auto* missing = GameObject::Create("m")->AddComponent<SkeletonAnimation>();
  EXPECT_FALSE(missing->Load("no_such_rig"));
  EXPECT_FALSE(missing->valid());
  EXPECT_TRUE(missing->PosedSlots().empty());
  EXPECT_EQ(missing->SetAnimation(0, "walk", true), nullptr);
  Frames(2);
  EXPECT_TRUE(log_->Contains("no_such_rig"));
}

}  // namespace

namespace {

TEST_F(SkeletonAnimationTest, EveryRigReadsDrawsFromExistingArtAndCarriesTheCommonAnimations) {
  for (const char* name : kRigs) {
    SCOPED_TRACE(name);
    auto rig = Resources::Load<SkeletonData>(name);
    // Leaves the whole test at the first rig that does not load, so later rigs are not looked at;
    // the trace names the culprit.
    ASSERT_TRUE(rig);
    EXPECT_EQ(MissingPicture(*rig, Resources::All()), "");
    EXPECT_GE(rig->skins.size(), 2u);  // a rig serves more than one species
    AnimationState state(rig);
    for (const SkinData& skin : rig->skins) {
      // The names are looked up again under each skin, because a skin may bring aliases of its
      // own. The state gets a pointer into the rig's skin list, which must not change meanwhile.
      state.SetSkin(&skin);
      for (const char* common : {"idle", "hit", "defeat", "frighten"})
        EXPECT_TRUE(state.FindAnimation(common)) << skin.name << " " << common;
    }
  }
}

}  // namespace
