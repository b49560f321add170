// Level four's script on the real level: the opening, the door-and-lift start and the cut-scenes keep
// their timings and order, the rescue carries the car out of the swamp and lets it drive on, and each
// of the swamp forest's props acts where it stands in the scene.
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/log/log.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "environment/floating_object.hpp"
#include "environment/rope.hpp"
#include "environment/swamp.hpp"
#include "environment/timber.hpp"
#include "environment/vines.hpp"
#include "environment/wind_zones.hpp"
#include "level/level_four.hpp"
#include "level/zone_controller.hpp"
#include "level_script_fixture.hpp"
#include "vehicles/car.hpp"

using namespace engine;
using namespace dino;

namespace {

// Plays the real level four scene through the shared script fixture and checks its events and
// props at set moments. Each test first opens the level or plays it on to Exploration, because the
// game, level and scene objects it reads belong to that run. It then sets the car beside a prop or
// calls one of the level's Start methods, lets game time pass, and reads positions, animations,
// speed caps and body constraints. Expected values come mostly from the props' own fields, so
// retuning a prop need not break its test, while the script's timings are written out as numbers.
class LevelFourTest : public testing_support::LevelScriptTest<LevelFour> {
protected:
  // The base name must be spelled out: this overload hides the inherited one, so a plain call with
  // an argument would not compile.
  void OpenLevel() { LevelScriptTest::OpenLevel("level4"); }
  // Callers assert that the result is at least 0, since a negative time means the stage was not
  // reached.
  double PlayToExploration() { return LevelScriptTest::PlayToExploration("level4"); }
  GameObject* Vehicle() const { return game->VehicleObject(); }
  // The return type is qualified because the member function Vehicle hides the class of that name
  // inside this fixture.
  dino::Vehicle* Caps() const { return game->GetPlayer()->GetVehicle(); }
  // The car set down at x on the ground, still; the physics needs a step to see it there.
  void PutCar(float x, float y = 0.9f) {
    Vehicle()->transform().SetPosition({x, y, Vehicle()->transform().position().z});
    // Without this, speed left from an earlier drive or fall could carry the car off the spot
    // before the checks that follow.
    if (Rigidbody2D* b = game->GetCar()->GetBody()) b->SetVelocity({0, 0});
    Frames(2);
  }
  // A missing audio manager counts as silence. Being static, it can be called from a lambda that
  // captures nothing.
  static bool Playing(const std::string& clip) {
    MgrAudio* audio = App::GetAudio();
    return audio && audio->FindSource(clip);
  }
};

TEST_F(LevelFourTest, OpeningWalksTheBossInAndTheLiftHandsTheCarOverOnTime) {
  OpenLevel();
  double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Suchomimus* boss = level->GetSuchomimus();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(level->GetSmallDiplodocus(), nullptr);
  ASSERT_NE(level->GetBigDiplodocus(), nullptr);
  EXPECT_EQ(level->GetMusicName(), "anm_04_monitor");
  const float startX = boss->transform().position().x;
  // Waits until a moment counted from the title, not for a length of time: at(2.1) after at(1.2)
  // runs about 0.9 s. A slight overrun in one wait is therefore not added to the next.
  auto at = [&](double fromTitle) { RunFor(fromTitle - (Time::time - title)); };
  at(1.2);
  EXPECT_EQ(boss->CurrentAnimation(), boss->walk) << "the opening ends at 1 s; the walk goes on";
  at(2.1);
  EXPECT_NEAR(boss->transform().position().x - startX, 10, 0.05f);
  EXPECT_EQ(boss->CurrentAnimation(), boss->idle);
  Tap({640, 360});
  double onStage = RunUntilStage(LevelStage::OnStage, 3 * 60);
  ASSERT_GE(onStage, 0);
  ASSERT_NE(game->GetCar(), nullptr);
  // Taken before the doors and the lift run, as the check at the end needs the value from before
  // the start sequence.
  const bool onSand = game->GetCar()->IsOnSand();
  // Counted from OnStage, the steps add up to 1.5 + 1.5 + 1.5 + 1 + 1 = 6.5 s.
  double exploration = RunUntilStage(LevelStage::Exploration, 8 * 60);
  ASSERT_GE(exploration, 0);
  // Doors 1.5 s after the tap for 1.5 s, the lift 1.5 s, the engine 1 s later, the car 1 s after that.
  EXPECT_NEAR(exploration - onStage, 6.5, 0.1);
  EXPECT_TRUE(InControl());
  EXPECT_EQ(game->GetCar()->IsOnSand(), onSand) << "the start leaves the car's ground as it was";
}

TEST_F(LevelFourTest, FourCheckpointsEachHaveTheirOperationByName) {
  OpenLevel();
  // Has to come after the level opens, as start-up turns the log off, and before Title, so that
  // complaints about the scene are recorded. With the log off, the last check would pass whatever
  // happened.
  Log::SetEnabled(true);
  ASSERT_GE(RunUntilStage(LevelStage::Title, 60), 0);
  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->CheckpointNames(), (std::vector<std::string>{"Zone", "Rescue", "Pursuit", "Battle"}));
  ASSERT_EQ(zone->callbacks.size(), 4u);
  // An empty callback would mean a checkpoint whose name found no operation.
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level4'"));
}

TEST_F(LevelFourTest, AmbushFrightensThePreyShootsTheBossAndSendsItAlongItsPath) {
  ASSERT_GE(PlayToExploration(), 0);
  Suchomimus* boss = level->GetSuchomimus();
  SmallDiplodocus* prey = level->GetSmallDiplodocus();
  const float bossX = boss->transform().position().x;
  const float carX = Vehicle()->transform().position().x;
  // Called directly, so the car need not drive to the checkpoint and the times below count from
  // this call.
  level->StartBossAmbush();
  double start = Time::time;
  EXPECT_FALSE(InControl());
  RunFor(0.6);
  EXPECT_NEAR(Vehicle()->transform().position().x - carX, 2, 0.2f) << "knocked back 2";
  EXPECT_EQ(boss->CurrentAnimation(), boss->yell);
  RunFor(0.5);  // 1.1 s: the young one is frightened
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->fright);
  EXPECT_LT(prey->transform().localScale().x, 0) << "facing the boss";
  RunFor(2.5);  // 3.6 s: the walk of 7.5 in 1.5 s began at 2 s
  // The walk ends at 2 + 1.5 = 3.5 s, so 0.1 s later the whole distance must be covered.
  EXPECT_NEAR(boss->transform().position().x - bossX, 7.5, 0.1f);
  double back = RunUntilInControl(12 * 60);
  ASSERT_GE(back, 0);
  // The steps sum to 9.5 s, of which 3.6 s had already run before the wait for control began.
  EXPECT_NEAR(back - start, 1 + 1 + 2 + 3.6 + 0.9 + 1, 0.1);
  EXPECT_EQ(game->GetStage(), LevelStage::Exploration);
  EXPECT_EQ(boss->CurrentAnimation(), boss->run);
  RunFor(12);
  // Measured from before the ambush, so the earlier walk already accounts for 7.5 of these 20
  // units.
  EXPECT_GT(boss->transform().position().x, bossX + 20) << "along its 20 s path";
  RunFor(4);  // the young one runs at 12 units a second to where it waits
  EXPECT_NEAR(prey->transform().position().x, prey->pursuitPos.x, 0.1f);
  EXPECT_EQ(prey->skeleton->CurrentAnimationName(), prey->idle) << "idles where it waits";
}

TEST_F(LevelFourTest, TheRescueLiftsTheCarOutOfTheSwampAndLetsItDriveOn) {
  ASSERT_GE(PlayToExploration(), 0);
  BigDiplodocus* carrier = level->GetBigDiplodocus();
  ASSERT_NE(carrier, nullptr);
  GameObject* wall = level->airWall.get();
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(wall->activeSelf());
  GameObject* rescue = At("Route/Rescue");
  ASSERT_NE(rescue, nullptr);
  PutCar(rescue->transform().position().x - 1, 0.3f);
  // Lets the car settle in the mud first, so that the distance it is carried is measured from
  // where it rests.
  RunFor(1);
  const float startX = Vehicle()->transform().position().x;
  GameObject* parent = Vehicle()->parent();
  level->StartRescue();
  double start = Time::time;
  EXPECT_FALSE(InControl());
  // The whole rescue takes 2.333 + 1.5 = 3.833 s, so at 2.4 s the car is still being carried.
  RunFor(2.4);
  EXPECT_EQ(Vehicle()->parent(), carrier->mouth.get()) << "in its mouth";
  // Held as it was, though the carrier faces left at its own size.
  EXPECT_NEAR(Vehicle()->transform().lossyScale().x, 1, 1e-4f);
  // World scale includes that of the parents, so hanging the car on a mirrored or resized carrier
  // would flip or resize it unless the carry makes up for it.
  EXPECT_NEAR(Vehicle()->transform().lossyScale().y, 1, 1e-4f);
  EXPECT_NEAR(Vehicle()->transform().rotation(), 0, 3);
  double back = RunUntilInControl(4 * 60);
  ASSERT_GE(back, 0);
  EXPECT_NEAR(back - start, 2.333 + 1.5, 0.1);
  EXPECT_EQ(Vehicle()->parent(), parent) << "set down where it was held before";
  EXPECT_TRUE(wall->activeSelf());
  EXPECT_EQ(carrier->skeleton->CurrentAnimationName(), carrier->tired);
  EXPECT_NEAR(Vehicle()->transform().position().x - startX, 1 + carrier->moveDistance, 0.6f);
  // Out of the mud, on its wheels, and free to drive: nothing of the carry holds it.
  RunFor(1);
  EXPECT_FALSE(game->GetCar()->brakingMode);
  EXPECT_EQ(game->GetCar()->GetBody()->constraints(), kConstraintsNone);
  // The swamp puts a FloatingObject on the wheels while they are in it. One left on any body of
  // the car would keep it afloat on dry ground.
  for (Rigidbody2D* part : Vehicle()->GetComponentsInChildren<Rigidbody2D>(true))
    EXPECT_EQ(part->GetComponent<FloatingObject>(), nullptr) << part->gameObject().name();
  EXPECT_NEAR(Vehicle()->transform().rotation(), 0, 5);
  EXPECT_GT(Vehicle()->transform().position().y, 0.2f) << "on the bank, not in it";
}

TEST_F(LevelFourTest, TheDryVineHoldsTheCarTillItPullsThreeSecondsPastAndTheTreeCreaksMeanwhile) {
  ASSERT_GE(PlayToExploration(), 0);
  DryVine* vine = At("DryVine")->GetComponent<DryVine>();
  ASSERT_NE(vine, nullptr);
  LineRenderer* line = vine->GetComponent<LineRenderer>();
  // A copy, since the line's last point is about to follow the car and the original place is
  // needed at the end.
  const Vec3 rest = line->points.back();
  const float vineX = vine->transform().position().x;
  const float cap = Caps()->maxSpeed;
  PutCar(vineX - 0.5f);
  ASSERT_TRUE(vine->IsStretched());
  EXPECT_FLOAT_EQ(Caps()->rightMaxSpeed, cap - vine->maxForce);
  EXPECT_FLOAT_EQ(Caps()->leftMaxSpeed, cap - vine->maxForce);
  // Short of the vine the strain does not count.
  RunFor(4);
  // These 4 s are longer than the 3 s the vine lasts once passed, so a timer that ran on this side
  // would have broken it by now.
  EXPECT_TRUE(vine->IsStretched());
  EXPECT_FLOAT_EQ(vine->elapsed, 0);
  // Past it the line follows the car, and the tree beyond creaks at it.
  PutCar(vineX + 3);
  RunFor(0.2);
  EXPECT_NEAR(line->points.back().x, game->GetVehiclePosition().x, 0.01f);
  EXPECT_NEAR(line->points.front().x, vineX, 0.01f) << "anchored";
  Log::SetEnabled(true);
  GameObject* tree = At("Treevine");
  PutCar(tree->transform().position().x + 3);
  EXPECT_TRUE(log_->Contains("zhiya"));
  // The 0.2 s and the few frames since the car passed the vine count too, which takes the strain
  // just over its 3 s.
  RunFor(3);
  EXPECT_FALSE(vine->IsStretched());
  EXPECT_FLOAT_EQ(Caps()->rightMaxSpeed, cap);
  EXPECT_FLOAT_EQ(Caps()->leftMaxSpeed, cap);
  RunFor(1.6);
  EXPECT_NEAR(line->points.back().x, rest.x, 0.01f) << "sprung home";
  EXPECT_NEAR(line->points.back().y, rest.y, 0.01f);
  // It catches once.
  PutCar(vineX - 0.5f);
  EXPECT_FALSE(vine->IsStretched());
  EXPECT_FLOAT_EQ(Caps()->rightMaxSpeed, cap);

  // A tree with no vines creaks at any car that enters at or right of it, and only then.
  GameObject* bare = GameObject::Create("BareTree");
  bare->transform().SetPosition({24, 0, 0});
  auto* area = bare->AddComponent<BoxCollider2D>();
  area->SetTrigger(true);
  area->SetSize({1, 6});
  // With this offset and size the area reaches from x = 24 to 25 and from the ground up to 6, so
  // its left edge stands at the tree itself.
  area->SetOffset({0.5f, 3});
  bare->AddComponent<Treevine>();
  // The scene's own tree has already logged the same word, which would make the next check fail
  // and the last one meaningless.
  log_->Clear();
  PutCar(23);  // enters with its middle left of the tree
  EXPECT_FALSE(log_->Contains("zhiya"));
  // Takes the car right out of the area, so that the next placement is a new entry and not a
  // continued stay.
  PutCar(10);
  PutCar(26);
  EXPECT_TRUE(log_->Contains("zhiya"));
}

// Leaving the wind gives back what it took, not the whole cap: a vine that still holds the car, or
// caught it inside the wind, keeps its own share until it lets go.
TEST_F(LevelFourTest, AVineAndTheHeadwindLeaveTheSpeedCapsRightWhicheverEndsFirst) {
  ASSERT_GE(PlayToExploration(), 0);
  const float cap = Caps()->maxSpeed;
  const float windX = 24;  // open ground, clear of the scene's own wind and vine
  auto vineAt = [&](float x) {
    GameObject* o = GameObject::Create("TestVine");
    o->transform().SetPosition({x, 0, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize({0.6f, 4});
    auto* line = o->AddComponent<LineRenderer>();
    // The first point is the anchor; the last is the free end that follows the car.
    line->points = {{x, 6, 0}, {x, 1, 0}};
    return o->AddComponent<DryVine>();
  };
  struct Case {
    const char* name;
    bool vineFirst;
  };
  for (Case c : {Case{"caught in the wind, the wind left first", false}, Case{"caught before the wind", true}}) {
    SCOPED_TRACE(c.name);
    // A fresh wind each time: a zone blows once.
    GameObject* wind = GameObject::Create("TestWind");
    wind->transform().SetPosition({windX, 0, 0});
    auto* area = wind->AddComponent<BoxCollider2D>();
    area->SetTrigger(true);
    // Centred on 24 and 4 wide, the wind blows from x = 22 to 26.
    area->SetSize({4, 6});
    auto* zone = wind->AddComponent<HeadwindZone>();
    // The zone destroys itself during the test, and a handle can still be asked about it
    // afterwards where a raw pointer would dangle.
    Handle<GameObject> windHandle(wind);
    // Held first, the vine stands at 20, outside the wind; otherwise at 24.5, inside it.
    DryVine* vine = vineAt(c.vineFirst ? windX - 4 : windX + 0.5f);
    if (c.vineFirst) {
      PutCar(windX - 4.2f);
      ASSERT_TRUE(vine->IsStretched());
      PutCar(windX);
    } else {
      PutCar(windX - 0.5f);
      PutCar(windX + 0.4f);
      ASSERT_TRUE(vine->IsStretched());
    }
    // The wind takes its power from the right cap and adds it to the left one, while the vine
    // takes its force from both. The sums must come out the same whichever acted first.
    EXPECT_FLOAT_EQ(Caps()->rightMaxSpeed, cap - zone->power - vine->maxForce);
    EXPECT_FLOAT_EQ(Caps()->leftMaxSpeed, cap + zone->power - vine->maxForce);
    // At x = 30 the car is clear of the wind, so only the wind's share may come back.
    PutCar(windX + 6);  // out of the wind, still held
    EXPECT_FLOAT_EQ(Caps()->rightMaxSpeed, cap - vine->maxForce);
    EXPECT_FLOAT_EQ(Caps()->leftMaxSpeed, cap - vine->maxForce);
    RunFor(vine->breakTime + 0.2);
    EXPECT_FALSE(vine->IsStretched());
    EXPECT_FLOAT_EQ(Caps()->rightMaxSpeed, cap);
    EXPECT_FLOAT_EQ(Caps()->leftMaxSpeed, cap);
    Frames(1);
    EXPECT_FALSE(windHandle) << "the wind blows once";
    // Clears the ground for the second case; the frame after it lets the removal take effect.
    Destroy(&vine->gameObject());
    Frames(1);
  }
}

TEST_F(LevelFourTest, TheRattanKeepsTheTimeOfEveryStayAndGivesWayAfterTwoSeconds) {
  ASSERT_GE(PlayToExploration(), 0);
  Rattan* rattan = At("Rattan")->GetComponent<Rattan>();
  ASSERT_NE(rattan, nullptr);
  const float x = rattan->transform().position().x;
  Rigidbody2D* strand = At("Rattan/Strand0")->GetComponent<Rigidbody2D>();
  EXPECT_EQ(strand->constraints(), kFreezeAll);
  PutCar(x - 1.8f);
  RunFor(1.2);
  PutCar(x - 8);  // out before the limit
  RunFor(1);
  // The time is kept while the car is away. The next stay then needs only about 0.8 s more to
  // reach 2 s, and it is given 1 s.
  EXPECT_NEAR(rattan->holdTimer, 1.2, 0.1);
  EXPECT_EQ(strand->constraints(), kFreezeAll);
  PutCar(x - 1.8f);
  RunFor(1);
  // Once the rattan has given way, -1 stands in place of the time held.
  EXPECT_FLOAT_EQ(rattan->holdTimer, -1);
  EXPECT_EQ(strand->constraints(), kConstraintsNone);
  EXPECT_EQ(strand->gameObject().layer(), Layers::NameToLayer("Ignore Player"));
}

TEST_F(LevelFourTest, TheTrunkBreaksAndLeavesTheCarSlowedTheBranchDropsOnItsRoof) {
  ASSERT_GE(PlayToExploration(), 0);
  Trunk* trunk = At("Trunk")->GetComponent<Trunk>();
  ASSERT_NE(trunk, nullptr);
  Joint2D* joint = At("Trunk/Log")->GetComponent<Joint2D>();
  PutCar(trunk->transform().position().x - 4);
  // Has to follow PutCar, which stops the car.
  game->GetCar()->GetBody()->SetVelocity({6, 0});
  RunFor(0.5);
  EXPECT_FALSE(trunk->edge->enabled());
  EXPECT_FALSE(joint->enabled());
  // The car came in at 6; its speed must now be within the cap less slowSpeed, with 0.5 to spare
  // for the physics.
  EXPECT_LE(game->GetCar()->GetBody()->speed(), Caps()->maxSpeed - trunk->slowSpeed + 0.5f);
  RunFor(3);
  EXPECT_LT(std::abs(At("Trunk/Log")->transform().rotation()), 170);
  EXPECT_GT(std::abs(At("Trunk/Log")->transform().rotation()), 30) << "fallen over";

  GameObject* branch = At("Branch");
  Rigidbody2D* body = branch->GetComponent<Rigidbody2D>();
  EXPECT_EQ(body->constraints(), kFreezeAll);
  const float y = branch->transform().position().y;
  PutCar(branch->transform().position().x - 3.5f);
  // Read straight after PutCar: the two frames it runs are enough for the branch to notice the car
  // and let go.
  EXPECT_EQ(body->constraints(), kConstraintsNone);
  RunFor(1.5);
  EXPECT_LT(branch->transform().position().y, y - 2);
  EXPECT_EQ(branch->layer(), Layers::NameToLayer("Ignore Player")) << "it lies where it fell, through the car";
}

TEST_F(LevelFourTest, TheSwampBrakesTheCarAndFloatsEachWheelOnce) {
  ASSERT_GE(PlayToExploration(), 0);
  Swamp* swamp = At("Swamp")->GetComponent<Swamp>();
  ASSERT_NE(swamp, nullptr);
  const float x = swamp->transform().position().x;
  PutCar(x, 0.2f);
  RunFor(0.2);
  EXPECT_TRUE(game->GetCar()->brakingMode);
  EXPECT_EQ(swamp->FloatingCount(), 2u);
  for (const char* wheel : {"BackWheel", "FrontWheel"}) {
    GameObject* w = nullptr;
    for (std::size_t i = 0; i < Vehicle()->childCount(); ++i)
      if (Vehicle()->child(i)->name() == wheel) w = Vehicle()->child(i);
    ASSERT_NE(w, nullptr);
    // Counts the components, because a single lookup would not show a second float added by
    // repeated contact.
    EXPECT_EQ(w->GetComponents<FloatingObject>().size(), 1u) << wheel;
    EXPECT_FLOAT_EQ(w->GetComponent<FloatingObject>()->_Density, Swamp::kWheelDensity);
  }
  // A branch that falls in plops.
  GameObject* stick = GameObject::Create("Stick");
  stick->transform().SetPosition({x + 3, 3, 0});
  stick->AddComponent<Rigidbody2D>();
  stick->AddComponent<BoxCollider2D>()->SetSize({1, 0.3f});
  stick->AddComponent<Branch>();
  Frames(1);  // a branch holds still until it is let go
  stick->GetComponent<Rigidbody2D>()->SetConstraints(kConstraintsNone);
  // Polled as the stick falls, since the clip may start at any moment and could be over after a
  // fixed wait.
  EXPECT_GE(RunUntil([] { return Playing("dt_04_04"); }, 90), 0);
  PutCar(x + 20);
  RunFor(0.2);
  EXPECT_FALSE(game->GetCar()->brakingMode);
  EXPECT_EQ(swamp->FloatingCount(), 0u);
}

TEST_F(LevelFourTest, TheRopeIsDrawnThroughItsLinksAndGoesWithTheLast) {
  OpenLevel();
  Frames(2);
  GameObject* rope = At("Rope");
  ASSERT_NE(rope, nullptr);
  LineRenderer* line = rope->GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  // One point for each link, so that a point and its link share an index; moving child 3 below
  // must move point 3.
  ASSERT_EQ(line->positionCount(), static_cast<int>(rope->childCount()));
  EXPECT_FLOAT_EQ(line->startWidth, rope->GetComponent<Rope>()->Width);
  rope->child(3)->transform().SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(line->points[3].x, 0);
  // The links' own sprites stay hidden, as the line draws the rope in their place.
  for (auto* sprite : rope->GetComponentsInChildren<SpriteRenderer>(true)) EXPECT_FALSE(sprite->enabled());
  // Watches the rope through its own removal. Detaching child 0 each time empties it, because the
  // remaining links move down one place; a rising index would skip every other one.
  Handle<GameObject> held(rope);
  while (rope->childCount() > 0) rope->child(0)->SetParent(nullptr);
  Frames(2);
  EXPECT_FALSE(held) << "gone with its last link";
}

}  // namespace
