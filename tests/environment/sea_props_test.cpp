// The sea levels' props on their own: schools, ammonites, shoals, drifters and the whirl's rule.
#include <gtest/gtest.h>

#include <set>

#include "core/app.hpp"
#include "engine/content/fields.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "environment/ambient_sea_fish.hpp"
#include "environment/ammonites.hpp"
#include "environment/group_controller.hpp"
#include "environment/group_member.hpp"
#include "environment/red_fish.hpp"
#include "environment/screw_anim.hpp"
#include "environment/sea_plants.hpp"
#include "environment/small_things.hpp"
#include "environment/vortex.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// Each test builds its own objects in code and steps them with Frames, 60 frames to the second.
// Most trigger and collision callbacks are called by hand, so a contact comes exactly when the
// test wants it and does not depend on two colliders overlapping.
class SeaPropsTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();
    // Switched on once App exists; the tests that search log_ for a message would otherwise find
    // nothing.
    Log::SetEnabled(true);
  }
  // Builds the least that passes for the vehicle: the "Player" tag, a body and a box collider to
  // hand to the callbacks. Gravity is zero so that it stays where it was put while frames run.
  GameObject* Player(Vec3 at) {
    GameObject* o = GameObject::Create("sub");
    o->SetTag("Player");
    o->transform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    o->AddComponent<BoxCollider2D>();
    return o;
  }
};

TEST_F(SeaPropsTest, ASchoolNeverGivenAnOperationStaysStillAndOneThatClingsFollowsItsTarget) {
  GameObject* school = GameObject::Create("school");
  auto* group = school->AddComponent<GroupController>();
  group->startUp = true;  // set in the scene, but no operation yet
  GameObject* fish = GameObject::Create("fish");
  fish->transform().SetPosition({5, 0, 0});
  auto* member = fish->AddComponent<GroupMember>();
  member->myGroup = group;
  member->moveSpeed = 4;
  // Half a second at moveSpeed 4 would be about 2 units, so a member that swam without an
  // operation would show up clearly in the exact comparison below.
  Frames(30);
  EXPECT_FALSE(group->startUp);
  EXPECT_EQ(fish->transform().position(), (Vec3{5, 0, 0}));

  GameObject* target = GameObject::Create("target");
  target->transform().SetPosition({0, -20, 0});
  group->Attach(target);
  // From (5, 0) to (0, -20) is about 20.6 units, some 5.2 s at speed 4; 8 s leave room for turning
  // and for coming to rest.
  Frames(8 * 60);
  EXPECT_TRUE(group->startUp) << "clinging has no time limit";
  EXPECT_LT(Vec3::Distance(fish->transform().position(), {0, -20, 0}), group->stopDis + 0.5f);
  EXPECT_LT(member->speed(), 1) << "at the goal it stops swimming";

  group->Scatter(1, target);
  // The first argument of Scatter is its duration in seconds: 60 frames, and two more so that the
  // end has been noticed.
  Frames(60 + 2);
  EXPECT_FALSE(group->startUp) << "a scatter lasts its duration";
}

TEST_F(SeaPropsTest, AMemberNeverRisesAboveTheWater) {
  GameObject* school = GameObject::Create("school");
  auto* group = school->AddComponent<GroupController>();
  GameObject* above = GameObject::Create("above");
  above->transform().SetPosition({0, 50, 0});
  GameObject* fish = GameObject::Create("fish");
  fish->transform().SetPosition({0, 5, 0});
  auto* member = fish->AddComponent<GroupMember>();
  member->myGroup = group;
  member->moveSpeed = 10;
  member->rotateSpeed = 1;
  group->Attach(above);
  // The target at y 50 is out of reach on purpose. Three seconds at speed 10 could lift the fish
  // from 5 to about 35, so ending at 9 or below means that the water height held it.
  Frames(3 * 60);
  EXPECT_LE(fish->transform().position().y, 9 + 1e-3f) << "9: the water height outside a level";
}

TEST_F(SeaPropsTest, AnAmmoniteRowSwimsOnlyWhenSetMovingAtItsThreeSpeedsAndGoesPastMinX) {
  GameObject* a = GameObject::Create("ammonite");
  a->transform().SetPosition({100, 0, 0});
  auto* row = a->AddComponent<Ammonites2>();
  row->minX = 90;
  Frames(30);
  EXPECT_EQ(a->transform().position().x, 100) << "still until isMove";
  row->isMove = true;
  // The row destroys its object at minX. The handle turns false then, whereas a and row would
  // dangle, so row is read only after held has been tested in the same pass.
  Handle<GameObject> held(a);
  std::set<float> speeds;
  // The 10 units to minX take between about 1.8 s (at 5.5) and 2.2 s (at 4.5), so the row leaves
  // during these 4 s and the set holds the speeds it had on the way.
  for (int i = 0; i < 60 * 4 && held; ++i) {
    Frames(1);
    if (held) speeds.insert(row->currentSpeed());
  }
  // Exact comparison is right here: 4.5, 5 and 5.5 are all represented exactly as floats.
  for (float s : speeds) EXPECT_TRUE(s == 4.5f || s == 5 || s == 5.5f) << s;
  Frames(60 * 3);
  EXPECT_FALSE(held) << "gone once at or left of minX";

  GameObject* b = GameObject::Create("past");
  b->transform().SetPosition({90, 0, 0});
  // isMove is left false, so the bound has to be checked even for a row at rest. minX keeps its
  // default as well, and the start at 90 must stay at or left of that default.
  b->AddComponent<Ammonites2>();
  Handle<GameObject> past(b);
  Frames(2);
  EXPECT_FALSE(past) << "one placed at minX goes at its first step";
}

TEST_F(SeaPropsTest, ARoamingAmmoniteWrapsToItsLeftBound) {
  GameObject* a = GameObject::Create("roamer");
  auto* roam = a->AddComponent<Ammonites>();
  roam->left = 0;
  roam->right = 3;
  roam->speed = 20;
  EXPECT_FALSE(roam->swimming()) << "it starts resting";
  float maxX = 0;
  // Twenty seconds cover rests as well as swims. At speed 20 the 3 units between the bounds take
  // only 9 frames.
  for (int i = 0; i < 60 * 20; ++i) {
    Frames(1);
    maxX = std::max(maxX, a->transform().position().x);
  }
  // The bound is met in whole steps, so one frame's travel may pass it: 20 / 60 = 0.333, which
  // allows x up to about 3.334.
  EXPECT_LE(maxX, 3 + 20.0f / 60 + 1e-3f);
}

TEST_F(SeaPropsTest, ARedFishDoublesItsSpeedOnceInAFrightAndEachLeaveHalvesIt) {
  GameObject* fish = GameObject::Create("red");
  fish->transform().SetPosition({0, 0, 0});
  auto* red = fish->AddComponent<RedFish>();
  red->rightup = {100, 5};
  red->leftdown = {-100, -5};
  Frames(1);
  // Taken from the fish once it has run a frame, so the test does not depend on which speed it
  // starts with.
  const int base = red->currentSpeed();
  // Two units below the fish, which makes up the way to flee.
  GameObject* sub = Player({0, -2, 0});
  Collider2D& c = *sub->GetComponent<BoxCollider2D>();
  red->OnTriggerEnter2D(c);
  EXPECT_EQ(red->currentSpeed(), base * 2);
  EXPECT_EQ(red->direction(), 1) << "above the vehicle it flees upward";
  red->OnTriggerEnter2D(c);
  EXPECT_EQ(red->currentSpeed(), base * 2) << "only once";
  red->OnTriggerExit2D(c);
  red->OnTriggerExit2D(c);
  Frames(40);
  // Doubling happens once but each leave halves, so two leaves end at half the base. The divisions
  // stay separate steps in whole numbers, as in 5, 10, 5, 2.
  EXPECT_EQ(red->currentSpeed(), base * 2 / 2 / 2);
  EXPECT_EQ(red->direction(), 0);

  // An entry cancels the calm-down still on its way.
  red->OnTriggerEnter2D(c);
  red->OnTriggerExit2D(c);
  // Ten frames are too few for the calm-down to have come. The 40 after the new entry bring the
  // total since the leave to 50, beyond the 40 that were enough above, so a calm-down still
  // running would have reset the direction.
  Frames(10);
  red->OnTriggerEnter2D(c);
  Frames(40);
  EXPECT_NE(red->direction(), 0) << "the calm-down was cancelled";
}

TEST_F(SeaPropsTest, TheWhirlLetsABossMoreThanTenAheadGoOn) {
  struct Case {
    float boss, player;
    bool reacts;
  };
  // The limit itself still reacts: 20 - 10 = 10 does, 20.01 - 10 does not. A boss level with the
  // player or behind it reacts too.
  for (const Case& c : {Case{20, 10, true}, Case{20.01f, 10, false}, Case{5, 10, true}, Case{10, 10, true}})
    EXPECT_EQ(Vortex::BossReacts(c.boss, c.player), c.reacts) << c.boss << " vs " << c.player;
}

TEST_F(SeaPropsTest, TheWhirlCarriesThePlayerAlongItsPathAndHandsItBack) {
  GameObject* whirl = GameObject::Create("whirl");
  auto* box = whirl->AddComponent<BoxCollider2D>();
  box->SetTrigger(true);
  auto* vortex = whirl->AddComponent<Vortex>();
  vortex->time = 2;
  vortex->boxCollider = box;
  GameObject* end = GameObject::Create("end");
  end->transform().SetPosition({6, 3, 0});
  vortex->paths = {Handle<GameObject>(end)};
  GameObject* sub = Player({0, 0, 0});
  // Entering takes the body over: it turns kinematic, so forces do not pull it off the path, and
  // the whirl's own box is disabled for the length of the ride. Both have to be undone at the end.
  vortex->OnTriggerEnter2D(*sub->GetComponent<BoxCollider2D>());
  EXPECT_TRUE(vortex->carrying());
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(sub->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
  // The ride lasts vortex->time, 2 s; the five extra frames let the hand-back happen.
  Frames(2 * 60 + 5);
  EXPECT_FALSE(vortex->carrying());
  EXPECT_TRUE(box->enabled()) << "it can carry the submarine again";
  EXPECT_EQ(sub->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_LT(Vec3::Distance(sub->transform().position(), {6, 3, 0}), 0.2f);
}

TEST_F(SeaPropsTest, DriftersKeepToTheirBounds) {
  GameObject* thing = GameObject::Create("shell");
  thing->transform().SetPosition({10, 0, 0});
  // The shell may move between its start and start + distance, here x 10 to 12, and not to the
  // left of its start.
  thing->AddComponent<SmallThings>()->distance = 2;
  GameObject* stream = GameObject::Create("stream");
  stream->transform().SetPosition({0, 1, 0});
  stream->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  auto* move = stream->AddComponent<FishMove>();
  // From 0 to endX at 6 units a second takes half a second, and each later lap of 8 units from
  // StartX about 1.3 s, so the 12 s below see the restart several times.
  move->speed = 6;
  move->endX = -3;
  move->StartX = 5;
  GameObject* nursery = GameObject::Create("nursery");
  auto* incubator = nursery->AddComponent<FishIncubator>();
  incubator->num = 3;
  incubator->fish = TemplateRef{"Environment/SwapFish"};
  incubator->startPos = {0, -4};
  incubator->height = 2;
  // The extremes begin at the objects' own starting x, 10 and 0; any other seed could count as a
  // position they never had.
  float lo = 10, hi = 10, sLo = 0, sHi = 0;
  for (int i = 0; i < 60 * 12; ++i) {
    Frames(1);
    lo = std::min(lo, thing->transform().position().x);
    hi = std::max(hi, thing->transform().position().x);
    sLo = std::min(sLo, stream->transform().position().x);
    sHi = std::max(sHi, stream->transform().position().x);
  }
  EXPECT_GE(lo, 10 - 0.01f);
  EXPECT_LE(hi, 12 + 0.01f);
  // A step is 6 / 60 = 0.1, so the stream may be slightly past endX before it is sent back.
  EXPECT_GE(sLo, -3 - 0.2f);
  EXPECT_LE(sHi, 5 + 0.01f) << "it starts again at StartX";
  EXPECT_EQ(incubator->made(), 3);
  EXPECT_EQ(nursery->childCount(), 3u);
  for (std::size_t i = 0; i < nursery->childCount(); ++i) {
    const float y = nursery->child(i)->transform().position().y;
    // The offsets are whole numbers from 0 up to but not including height: with startPos.y -4 and
    // height 2 that gives -4 or -3, never -2.
    EXPECT_TRUE(y == -4 || y == -3) << y;
  }
}

TEST_F(SeaPropsTest, ASwapFishTurnsAtObstaclesOnlyAndALaunchWithoutASubmarineDoesNothing) {
  GameObject* fish = GameObject::Create("swap");
  auto* swap = fish->AddComponent<SwapFish>();
  Frames(1);
  EXPECT_TRUE(swap->swimsRight());
  GameObject* sub = Player({0, 0, 0});
  swap->OnTriggerEnter2D(*sub->GetComponent<BoxCollider2D>());
  EXPECT_TRUE(swap->swimsRight()) << "the vehicle does not turn it";
  GameObject* rock = GameObject::Create("rock");
  rock->SetLayer(8);  // Obstacle
  auto* rockCollider = rock->AddComponent<BoxCollider2D>();
  swap->OnTriggerEnter2D(*rockCollider);
  EXPECT_FALSE(swap->swimsRight());
  // The turn mirrors the picture through a negative x scale, so the sign of the scale and
  // swimsRight have to change together.
  EXPECT_LT(fish->transform().localScale().x, 0);

  GameObject* launcher = GameObject::Create("launcher");
  auto* screw = launcher->AddComponent<ScrewAnim>();
  // No submarine has been assigned: the launch must leave a message in the log and keep launched
  // false, not go half-way.
  screw->StartLaunch();
  EXPECT_FALSE(screw->launched());
  EXPECT_TRUE(log_->Contains("has no submarine to launch"));
}

TEST_F(SeaPropsTest, SeaweedSoundsOnlyForTheVehicleItselfAndAJellyfishDriftsAboutItsHome) {
  GameObject* weed = GameObject::Create("weed");
  auto* seaweed = weed->AddComponent<Seaweed>();
  // A clip that does not exist makes the attempt visible: looking for it puts its name in the log,
  // so the log tells whether the seaweed tried to play.
  seaweed->sound = "no_such_clip";
  GameObject* other = Player({0, 0, 0});
  other->SetTag("PlayerShot");  // contains the word, but is not the vehicle
  Collision2D touch;
  touch.collider = other->GetComponent<BoxCollider2D>();
  touch.gameObject = other;
  seaweed->OnCollisionEnter2D(touch);
  EXPECT_FALSE(log_->Contains("no_such_clip"));
  other->SetTag("Player");
  seaweed->OnCollisionEnter2D(touch);
  EXPECT_TRUE(log_->Contains("no_such_clip")) << "it tried to play its sound";

  GameObject* jelly = GameObject::Create("jelly");
  jelly->transform().SetPosition({3, 4, 0});
  auto* j = jelly->AddComponent<Jellyfish>();
  j->radius = 2;
  float far = 0;
  for (int i = 0; i < 60 * 12; ++i) {
    Frames(1);
    // The largest distance from home over the whole run is kept, so a single frame outside the
    // radius fails the test even if the jellyfish came back.
    far = std::max(far, Vec3::Distance(jelly->transform().position(), {3, 4, 0}));
  }
  EXPECT_GT(far, 0.05f) << "it drifts";
  EXPECT_LE(far, 2 + 1e-3f) << "never out of its radius";
}

}  // namespace
