// Level eight's reef props on their own: the patrolling fish, the creatures that answer the passing
// submarine, the small animated props, the arch, and the stones' and rocks' rules that need no level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "environment/colourful_fish.hpp"
#include "environment/falling_rocks.hpp"
#include "environment/pipe_fish.hpp"
#include "environment/reef_creatures.hpp"
#include "environment/sea_ornaments.hpp"
#include "environment/sea_stone.hpp"
#include "environment/stone_pillar.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// Creatures and ornaments are driven mostly by calling their callbacks directly, with Frames,
// Seconds and StepUntil moving time on between calls. The limit given to StepUntil is a count of
// frames, and a prop that never gets there fails the test instead of hanging it.
class ReefPropsTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();
    // The arch test reads its strike from the log.
    Log::SetEnabled(true);
  }
  /// The submarine as the props see it: tagged "Player", with a body and a collider.
  Collider2D* Player(Vec3 at, const std::string& tag = "Player") {
    GameObject* o = GameObject::Create("sub");
    o->SetTag(tag);
    o->transform().SetPosition(at);
    // Without gravity the submarine stays where it was put, however many frames a test runs.
    o->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    return o->AddComponent<BoxCollider2D>();
  }
  // The creatures share one skeleton and differ by skin. The load is checked with EXPECT because
  // gtest's ASSERT macros work only in functions that return void.
  static SkeletonAnimation* Rig(GameObject* o, const std::string& skin) {
    auto* s = o->AddComponent<SkeletonAnimation>();
    EXPECT_TRUE(s->Load("reef_prop"));
    s->SetSkin(skin);
    return s;
  }
  static bool Sounding(const std::string& clip) { return App::GetAudio()->IsPlaying(clip); }
  /// Whether a clip whose name starts so plays on one of the audio manager's overlapping sources.
  static bool MultiSounding(const std::string& prefix) {
    // The text may stand anywhere in the name of the source's object, so a stem such as dt_04_08_0
    // matches whichever numbered clip was picked.
    for (AudioSource* s : FindObjectsOfType<AudioSource>())
      if (s->isPlaying() && s->gameObject().name().find(prefix) != std::string::npos) return true;
    return false;
  }
  // Rounds rather than cuts off, because a product such as 9.95 * 60 may come out a hair under 597
  // and would lose a frame.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(ReefPropsTest, PipeFishTurnAtTheirBoundsEachByItsOwnScaleAndTheGroupGoesWithItsFirstFishFarOut) {
  GameObject* group = GameObject::Create("pipes");
  auto* pipes = group->AddComponent<PipeFish>();
  pipes->left = 0;
  pipes->right = 4;
  pipes->leftOrder = 7;
  pipes->rightOrder = 3;
  pipes->speed = 4;
  // Handles rather than plain pointers, since the fish are destroyed with their group and the last
  // check asks whether they are gone.
  Handle<Renderer> fish[2];
  const float scales[2] = {1, -0.5f};  // the second is drawn the other way round
  for (int i = 0; i < 2; ++i) {
    GameObject* f = GameObject::Create("fish", group);
    f->transform().SetPosition({2, static_cast<float>(i), 0});
    f->transform().SetLocalScale({scales[i], std::fabs(scales[i]), 1});
    fish[i] = f->AddComponent<SpriteRenderer>();
    pipes->fish.emplace_back(fish[i].get());
  }
  Frames(1);
  // The fish set out to the left: from x = 2 at speed 4 the left bound is half a second away,
  // about 30 frames, so 120 is ample.
  ASSERT_TRUE(StepUntil([&] { return pipes->SwimsRight(0); }, 120)) << "it never turned at the left bound";
  EXPECT_EQ(fish[0]->sortingOrder, 3);
  EXPECT_FLOAT_EQ(fish[0]->transform().localScale().x, -1);
  // A turn flips the sign of each fish's own x scale and keeps its size: 1 becomes -1, while -0.5
  // becomes 0.5. Writing a fixed scale would turn the second fish backwards and resize it.
  EXPECT_FLOAT_EQ(fish[1]->transform().localScale().x, 0.5f) << "its own convention";
  EXPECT_FLOAT_EQ(fish[1]->transform().localScale().y, 0.5f);
  ASSERT_TRUE(StepUntil([&] { return !pipes->SwimsRight(0); }, 120)) << "it never turned at the right bound";
  EXPECT_EQ(fish[0]->sortingOrder, 7);
  EXPECT_FLOAT_EQ(fish[0]->transform().localScale().x, 1);

  // The side has to be chosen before Leave, which turns the fish to face it at once.
  pipes->leaveRight = true;
  pipes->Leave();
  EXPECT_FLOAT_EQ(fish[0]->transform().localScale().x, -1) << "facing its way out";
  EXPECT_FLOAT_EQ(fish[1]->transform().localScale().x, 0.5f);
  // The second fish is the one put near the limit, so it need not be the first in the list that
  // gets there. At the patrol speed of 4, three frames would cover only 0.2 of the unit that is
  // left; the way out is swum faster.
  fish[1]->transform().SetPosition({599, 1, 0});
  Handle<PipeFish> alive(pipes);
  Frames(3);
  EXPECT_FALSE(alive) << "the first fish past x = 600 takes the group with it";
  EXPECT_FALSE(fish[0]);
}

TEST_F(ReefPropsTest, AColourfulFishPatrolsItsLowerBandFleesUpAndLeftThenPatrolsTheUpperBandForGood) {
  GameObject* o = GameObject::Create("fish");
  o->transform().SetPosition({5, 0, 0});
  auto* fish = o->AddComponent<ColourfulFish>();
  fish->speed = 5;
  fish->leftDown = 0;
  fish->rightDown = 10;
  fish->leftUp = -30;
  fish->rightUp = -20;
  // From x = 5 the fish swims left first and needs a second to reach 0; crossing to 10 then takes
  // two. The limits of 120 and 180 frames leave a second to spare on each.
  ASSERT_TRUE(StepUntil([&] { return fish->swimsRight(); }, 120));
  EXPECT_FLOAT_EQ(o->transform().localScale().x, -1);
  ASSERT_TRUE(StepUntil([&] { return !fish->swimsRight(); }, 180));
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 1);

  const Vec3 from = o->transform().position();
  fish->Flee();
  EXPECT_FALSE(fish->patrolling());
  EXPECT_NEAR(o->transform().rotation(), -45, 1e-3f);
  // Stops 0.05 s before the flight is due to end and then steps 0.1 s across it, so that both too
  // short and too long a flight are caught.
  Seconds(ColourfulFish::kFleeTime - 0.05);
  EXPECT_FALSE(fish->patrolling());
  Seconds(0.1);
  // Patrol resumes in the last few frames and moves the fish along x, about 0.25 at speed 5, so x
  // needs the wider slack. Patrol leaves the height alone, so y can be held tightly.
  EXPECT_NEAR(o->transform().position().x, from.x - 20, 0.6f);
  EXPECT_NEAR(o->transform().position().y, from.y + 20, 0.01f);
  EXPECT_TRUE(fish->patrolling());
  EXPECT_FALSE(fish->lowerBand());
  EXPECT_NEAR(o->transform().rotation(), 0, 1e-3f);
  // Fleeing from about x = 10 ends near -10, to the right of the upper band. Sampling must wait
  // until the fish is inside, or the highest x would be that of its way in, not the bound at -20.
  ASSERT_TRUE(StepUntil([&] { return o->transform().position().x < -20.5f; }, 10 * 60));
  float low = 1e9f, high = -1e9f;
  // Twelve seconds at speed 5 is 60 units, three round trips of a band 10 wide.
  for (int i = 0; i < 12 * 60; ++i, Frames(1)) {
    low = std::min(low, o->transform().position().x);
    high = std::max(high, o->transform().position().x);
  }
  EXPECT_NEAR(low, -30, 0.2f);
  EXPECT_NEAR(high, -20, 0.2f);
}

TEST_F(ReefPropsTest, ACrocodileOpensAtTheSubmarineFollowsItOneUnitFromHomeAndBitesAsItLeaves) {
  GameObject* o = GameObject::Create("croc");
  auto* croc = o->AddComponent<Crocodile>();
  GameObject* body = GameObject::Create("body", o);
  SkeletonAnimation* rig = Rig(body, "crocodile");
  GameObject* lure = GameObject::Create("lure", o);
  // The lure is placed before the first frame, so this is the home it is later measured from.
  lure->transform().SetPosition({0, 2, 0});
  croc->point = lure;
  croc->open = "open";
  croc->close = "close";
  croc->bite = "bite";
  Frames(1);
  // At the lure's own height, so the pull is purely along x: ten units away, yet the lure moves
  // just one, to x = 1.
  Collider2D* sub = Player({10, 2, 0});
  croc->OnTriggerEnter2D(*sub);
  EXPECT_EQ(rig->CurrentAnimationName(), "open");
  Frames(1);
  EXPECT_NEAR(lure->transform().position().x, 1, 1e-4f);
  EXPECT_NEAR(lure->transform().position().y, 2, 1e-4f);
  // The sound comes from an event within the opening animation, not from the trigger call, so some
  // frames have to play first.
  Seconds(0.1);
  EXPECT_TRUE(MultiSounding("dt_04_08_0")) << "the jaws' event";
  croc->OnTriggerExit2D(*sub);
  EXPECT_EQ(rig->CurrentAnimationName(), "bite");
  Seconds(0.2);
  EXPECT_TRUE(MultiSounding("dt_04_09_0")) << "the bite's snap";
  // With target and home at one point there is no direction to scale to one unit, and the lure
  // must rest at home rather than end up at an undefined position.
  sub->transform().SetPosition({0, 2, 0});  // right on its home: it stays at home
  Frames(2);
  EXPECT_NEAR(lure->transform().position().x, 0, 1e-4f);
  EXPECT_EQ(croc->target(), &sub->gameObject()) << "the target is kept after it left";
  // A second collider without the Player tag must not replace the target that was kept.
  Collider2D* other = Player({0, 0, 0}, "Untagged");
  croc->OnTriggerEnter2D(*other);
  EXPECT_EQ(croc->target(), &sub->gameObject());
}

TEST_F(ReefPropsTest, AnEyeballWinksWithASoundAtOnceAgainAsTheWinkStartsAndThenEveryThreeSeconds) {
  Collider2D* sub = Player({-10, 0, 0});
  GameObject* o = GameObject::Create("eyeball");
  auto* eye = o->AddComponent<Eyeball>();
  GameObject* lid = GameObject::Create("lid", o);
  eye->skeleton = Rig(lid, "eyeball");
  eye->open = "lookopen";
  eye->wink = "wink";
  eye->close = "lookclose";
  GameObject* left = GameObject::Create("eyeL", o);
  eye->eyes.emplace_back(left);
  Frames(2);
  // The eye has turned before the trigger is touched at all, so following the submarine does not
  // wait for it to come close. With the submarine at x = -10, the eye's right side points to
  // positive x.
  EXPECT_NEAR(left->transform().right().x, 1, 1e-3f) << "its negative x side faces the submarine";
  eye->OnTriggerEnter2D(*sub);
  // Entering sets the timer to the full gap, so a wink is already due and does not have to wait
  // three seconds.
  EXPECT_FLOAT_EQ(eye->timer(), Eyeball::kWinkGap);
  EXPECT_TRUE(Sounding(Eyeball::kWinkClip));
  // The timer goes back to the start when a wink sounds, so a value under 0.1 means that one has
  // just happened. Here that is about a second in, after the lid has opened.
  ASSERT_TRUE(StepUntil([&] { return eye->timer() < 0.1f; }, 80)) << "the wink sounded";
  EXPECT_NEAR(Time::time, 1.0, 0.1);
  EXPECT_EQ(eye->skeleton->CurrentAnimationName(), "wink");
  // Just after a wink the timer is still under 0.1, so without this pause the next wait would end
  // at once on the same wink.
  Seconds(1);
  ASSERT_TRUE(StepUntil([&] { return eye->timer() < 0.1f; }, 200));
  EXPECT_NEAR(Time::time, 4.0, 0.1) << "about every three seconds";
  eye->OnTriggerExit2D(*sub);
  EXPECT_EQ(eye->skeleton->CurrentAnimationName(), "lookclose");
}

TEST_F(ReefPropsTest, APearlFlashesEveryFourPointFourSecondsWhileTheSubmarineLingers) {
  GameObject* o = GameObject::Create("pearl");
  auto* pearl = o->AddComponent<Pearl>();
  pearl->idle = "idle";
  pearl->bling = "bling";
  SkeletonAnimation* rig = Rig(o, "pearl");
  Frames(1);
  EXPECT_EQ(rig->CurrentAnimationName(), "idle");
  Collider2D* sub = Player({0, 0, 0});
  Collider2D* near = Player({0, 0, 0}, "PlayerPart");
  // This collider lies in the same place as the submarine but has another tag, so the tag alone
  // decides.
  pearl->OnTriggerStay2D(*near);
  EXPECT_FALSE(pearl->busy()) << "only the submarine itself";
  int flashes = 0;
  for (int i = 0; i < 10 * 60; ++i, Frames(1)) {
    const bool was = pearl->busy();
    // Called every frame, as physics would while the two overlap. Counting the moments when busy
    // turns true gives the flashes, however long each one lasts; a fourth would come at 13.2 s,
    // after the ten seconds run here.
    pearl->OnTriggerStay2D(*sub);
    if (!was && pearl->busy()) ++flashes;
  }
  EXPECT_EQ(flashes, 3) << "at 0, 4.4 and 8.8 s";
}

TEST_F(ReefPropsTest, AWreckBubblesWhileTheSubmarineIsInsideAndTheSmallPropsStartTheirMotion) {
  GameObject* wreck = GameObject::Create("wreck");
  auto* w = wreck->AddComponent<Shipwrecks>();
  w->buble = GameObject::Create("bubbles", wreck)->AddComponent<ParticleSystem>();
  Frames(1);
  Collider2D* sub = Player({0, 0, 0});
  w->OnTriggerEnter2D(*sub);
  EXPECT_TRUE(w->buble->isEmitting());
  w->OnTriggerExit2D(*sub);
  EXPECT_FALSE(w->buble->isEmitting());

  GameObject* boat = GameObject::Create("boat");
  auto* b = boat->AddComponent<SpecialBoat>();
  b->skeleton = Rig(boat, "boat");
  b->bubble = "bubble";
  b->idle = "sway";
  Frames(1);
  EXPECT_EQ(b->skeleton->CurrentAnimationName(0), "sway");
  // Both animations run at once on separate tracks, so the bubbles do not stop the sway.
  EXPECT_EQ(b->skeleton->CurrentAnimationName(1), "bubble");

  struct Turn {
    int speed;
    float after;  // degrees after one second
  };
  // The speed is in degrees a second and a positive one turns clockwise, so the angle comes out
  // with the opposite sign. At 30 a second one frame is half a degree, which the slack of 0.6
  // allows for.
  for (const Turn& t : {Turn{20, -20}, Turn{0, 0}, Turn{-30, 30}}) {
    GameObject* ring = GameObject::Create("ring");
    ring->AddComponent<BubbleRotation>()->speed = t.speed;
    Seconds(1);
    EXPECT_NEAR(ring->transform().rotation(), t.after, 0.6f) << t.speed;
    Destroy(ring);
  }
}

TEST_F(ReefPropsTest, AnArchClanksAtASlowTouchAndBangsAtAFastOne) {
  GameObject* o = GameObject::Create("arch");
  o->AddComponent<BoxCollider2D>();
  auto* arch = o->AddComponent<Arch>();
  Collider2D* sub = Player({0, 0, 0});
  Collision2D hit;
  hit.gameObject = &sub->gameObject();
  // The arch judges the strike by the speed of the body that hit it, so this hand-made collision
  // needs the rigidbody filled in.
  hit.rigidbody = sub->attachedRigidbody();
  hit.rigidbody->SetVelocity({0.05f, 0});
  arch->OnCollisionEnter2D(hit);
  // A slow touch may play either of two clips, so the test accepts both. The bang is checked to be
  // silent here, so that hearing it later can be put down to the second touch.
  EXPECT_TRUE(Sounding("dt_08_04_po01") || Sounding("dt_08_04_po02"));
  EXPECT_FALSE(Sounding("dt_08_04_bang"));
  hit.rigidbody->SetVelocity({3, 0});
  arch->OnCollisionEnter2D(hit);
  EXPECT_TRUE(Sounding("dt_08_04_bang"));
  EXPECT_TRUE(log_->Contains("arch: struck at"));
}

TEST_F(ReefPropsTest, StonesThatMeetOnlyCrackAndARockNeverDroppedLiesStill) {
  auto stone = [&](Vec3 at) {
    GameObject* o = GameObject::Create("stone");
    // Stones are on the Obstacle layer themselves, the same one that breaks them. A stone
    // therefore has to recognise another stone before it looks at the layer, or two that met would
    // both shatter.
    o->SetLayer(Layers::NameToLayer("Obstacle"));
    o->transform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetSimulated(false);
    o->AddComponent<CircleCollider2D>();
    return o->AddComponent<Stone>();
  };
  Stone* a = stone({0, 0, 0});
  Stone* b = stone({5, 0, 0});
  Frames(1);
  Collision2D meet;
  meet.gameObject = &b->gameObject();
  a->OnCollisionEnter2D(meet);
  EXPECT_FALSE(a->broken());
  EXPECT_FALSE(b->broken());
  Collision2D ground;
  // The floor has the same layer as the stones but no Stone on it, which is the one difference
  // that makes this touch break.
  GameObject* floor = GameObject::Create("floor");
  floor->SetLayer(Layers::NameToLayer("Obstacle"));
  ground.gameObject = floor;
  a->OnCollisionEnter2D(ground);
  EXPECT_TRUE(a->broken());

  GameObject* r = GameObject::Create("rock");
  r->AddComponent<Rigidbody2D>();
  r->AddComponent<CircleCollider2D>();
  auto* rock = r->AddComponent<FallingRocks>();
  Frames(1);
  rock->OnCollisionEnter2D(ground);
  Handle<FallingRocks> kept(rock);
  // Longer than the nine seconds that a dropped rock lasts after landing, so a countdown started
  // by the touch would have ended it.
  Seconds(10);
  EXPECT_TRUE(kept) << "a rock never dropped ignores what it touches";
  EXPECT_EQ(r->GetComponent<Rigidbody2D>()->constraints(), kFreezeAll);
}

TEST_F(ReefPropsTest, AStandingPillarLetsTheSubmarineByAndAFallingOneBurstsWhereItMeetsTheFloor) {
  GameObject* o = GameObject::Create("pillar");
  o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  auto* pillar = o->AddComponent<StonePillar>();
  GameObject* block = GameObject::Create("block", o);
  // The block is held by the pillar and not simulated until the burst lets it go, so its simulated
  // flag tells the two states apart.
  block->AddComponent<Rigidbody2D>()->SetSimulated(false);
  block->AddComponent<SpriteRenderer>();
  Frames(1);
  Collider2D* sub = Player({0, 0, 0});
  // The same callback serves the standing and the falling pillar, and while it stands the
  // submarine's touch must change nothing.
  pillar->OnTriggerEnter2D(*sub);
  EXPECT_FALSE(pillar->broken()) << "it stands";
  pillar->Topple();
  Seconds(1);
  EXPECT_TRUE(pillar->toppling());
  EXPECT_GT(o->transform().rotation(), 0) << "it swings over, ever faster";
  // While it swings over, the foot also slides left, by one unit in this first second.
  EXPECT_NEAR(o->transform().position().x, -1, 0.05f);
  GameObject* floor = GameObject::Create("floor");
  floor->SetLayer(Layers::NameToLayer("Obstacle"));
  auto* floorCollider = floor->AddComponent<BoxCollider2D>();
  // Taken while the block still exists, because the burst gives it a limited life and the plain
  // pointer must not be used once that has run out.
  Handle<GameObject> piece(block);
  pillar->OnTriggerEnter2D(*floorCollider);
  EXPECT_TRUE(pillar->broken());
  EXPECT_FALSE(pillar->toppling());
  EXPECT_TRUE(block->GetComponent<Rigidbody2D>()->simulated());
  // A tenth of a second past the life of a piece, so that the block's removal has taken effect by
  // the check.
  Seconds(StonePillar::kPieceLife + 0.1);
  EXPECT_FALSE(piece);
}

}  // namespace
