// Level six's script on the real level: the opening's walk, the eight checkpoints by name, the
// meteor shower that the rain ends (and only the script's own routines with it), the shower's meteors
// that do not pile up, and the UFO that brings the huge stone down so the car can burst it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/meteors.hpp"
#include "environment/ufo.hpp"
#include "environment/volcano_props.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "level/level_six.hpp"
#include "level/zone_controller.hpp"
#include "level_script_fixture.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/car.hpp"

using namespace engine;
using namespace dino;

namespace {

// Binds the shared script fixture to level six. The helpers fetch the car, the hub and the swarm
// afresh on each call, so they hold no pointer to an object the script may have destroyed
// meanwhile.
class LevelSixTest : public testing_support::LevelScriptTest<LevelSix> {
protected:
  void OpenLevel() { LevelScriptTest::OpenLevel("level6"); }
  double PlayToExploration() { return LevelScriptTest::PlayToExploration("level6"); }
  GameObject* Vehicle() const { return game->VehicleObject(); }
  // Moves the car in one jump, keeping its depth and clearing its velocity so that no speed from
  // the previous spot carries over. The two frames matter: the tests read triggered() straight
  // after the call, so the contact must have been handled by then.
  void PutCar(float x, float y = 0.9f) {
    Vehicle()->transform().SetPosition({x, y, Vehicle()->transform().position().z});
    if (Rigidbody2D* b = game->GetCar()->GetBody()) b->SetVelocity({0, 0});
    Frames(2);
  }
  // Counts the live meteors by walking the swarm's children. A missing swarm counts as zero.
  int Meteors() const {
    MeteoricSwarm* swarm = level->swarm.get();
    return swarm ? static_cast<int>(swarm->gameObject().GetComponentsInChildren<Meteor>().size()) : 0;
  }
  // Adds one per frame for as long as its owner keeps running it, so a count that stands still
  // means the routine was stopped. It holds a bare pointer, so the counter must outlive the last
  // frame it runs in.
  static Routine Ticking(int* ticks) {
    for (;;) {
      ++*ticks;
      co_await NextFrame{};
    }
  }
};

TEST_F(LevelSixTest, TheOpeningWalksTheBossInAndEightCheckpointsHaveTheirOperations) {
  OpenLevel();
  // Logging is on from here, so that the search of the log further down covers the run up to the
  // title.
  Log::SetEnabled(true);
  double title = RunUntilStage(LevelStage::Title, 60);
  ASSERT_GE(title, 0);
  Ceratosaurus* boss = level->GetCeratosaurus();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(level->GetSmallMaiasaura(), nullptr);
  ASSERT_NE(level->GetBigMaiasaura(), nullptr);
  EXPECT_EQ(level->GetMusicName(), "anm_06_monitor");
  const float startX = boss->transform().position().x;
  // Takes off the time already spent since the title, so the check falls at 2.05 s after it
  // whatever happened in between. Had 0.02 s passed, it would run 2.03 s. The extra 0.05 s puts it
  // just past the end of the first move.
  RunFor(2.05 - (Time::time - title));
  EXPECT_NEAR(boss->transform().position().x - startX, 6, 0.1f) << "6 units in 2 s";
  EXPECT_EQ(boss->CurrentAnimation(), boss->jump);
  RunFor(level->inOutTime);
  EXPECT_NEAR(boss->transform().position().x - startX, 10.5f, 0.1f) << "then 4.5 more";
  EXPECT_EQ(level->GetSmallMaiasaura()->skeleton->CurrentAnimationName(), level->GetSmallMaiasaura()->quake);

  ZoneController* zone = level->zone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->CheckpointNames(), (std::vector<std::string>{"Zone", "Headbutt", "Shower", "Rain", "Ufo",
                                                               "Rampage", "Pursuit", "Battle"}));
  // An empty callback would mean a checkpoint whose name was not matched to an operation.
  for (const auto& callback : zone->callbacks) EXPECT_TRUE(callback);
  EXPECT_FALSE(log_->Contains("Level scene 'level6'"));
  EXPECT_EQ(boss->paths.size(), 9u) << "three moves of three points";
}

TEST_F(LevelSixTest, TheShowersMeteorsLandFadeAndGoAndTheRainStopsOnlyTheScriptsRoutines) {
  ASSERT_GE(PlayToExploration(), 0);
  // Two witnesses outside the level's script: one routine started on the hub, one on the camera
  // controller that shares its object. If ending the shower stopped every routine on that object,
  // their counts would freeze.
  int hubTicks = 0, cameraTicks = 0;
  game->StartRoutine(Ticking(&hubTicks));
  CameraController* camera = game->gameObject().GetComponent<CameraController>();
  ASSERT_NE(camera, nullptr);
  camera->StartRoutine(Ticking(&cameraTicks));
  level->StartMeteorShower();
  // Starts far above the ground so that the first meteor seen replaces it. Without meteors it
  // would stay at 100 and pass the ground check by itself, which is why landed must also be above
  // zero.
  float lowest = 100;
  int landed = 0;
  for (int i = 0; i < 20 * 60; ++i) {
    Frames(1);
    // The list is gathered again each frame because meteors come and go. One that lies landed for
    // several frames is counted in each of them, so landed shows that landings happen, not how
    // many.
    for (Meteor* m : level->swarm->gameObject().GetComponentsInChildren<Meteor>()) {
      lowest = std::min(lowest, m->transform().position().y);
      if (m->landed()) ++landed;
    }
  }
  EXPECT_GT(landed, 0);
  EXPECT_GT(lowest, -1) << "they land on the ground rather than fall through it";
  // One every 0.5 s for 20 s is 40; each lands within about 2 s and is gone half a second later.
  EXPECT_GT(Meteors(), 0);
  // One meteor per 0.5 s, each living about 2.5 s, leaves about 5 at a time; 8 allows some slack,
  // while a pile would be near 40.
  EXPECT_LE(Meteors(), 8) << "landed meteors do not pile up";
  level->StartRain();
  for (auto& r : level->rain) EXPECT_TRUE(r->isEmitting());
  const int hubBefore = hubTicks, cameraBefore = cameraTicks;
  // Four seconds outlast the roughly 2.5 s that a meteor dropped just before the rain still has to
  // live.
  RunFor(4);
  EXPECT_EQ(Meteors(), 0) << "the shower has ended and its last meteors are gone";
  EXPECT_GT(hubTicks, hubBefore) << "the hub's routine on the same object runs on";
  EXPECT_GT(cameraTicks, cameraBefore) << "and so does the camera's";
  level->StartRampage();
  for (auto& r : level->rain) EXPECT_FALSE(r->isEmitting());
}

TEST_F(LevelSixTest, TheUfoBringsTheHugeStoneDownAndTheCarBurstsItOnce) {
  ASSERT_GE(PlayToExploration(), 0);
  Ufo* ufo = level->ufo.get();
  ASSERT_NE(ufo, nullptr);
  HugeStone* stone = ufo->hugeStone.get();
  ASSERT_NE(stone, nullptr);
  EXPECT_GT(stone->transform().localScale().x, 2) << "huge across the road";
  // The first approach only makes the saucer follow. The ray and the stone wait for CallUfo,
  // called by hand below.
  PutCar(ufo->transform().position().x);
  RunFor(1);
  EXPECT_TRUE(ufo->following()) << "it follows the car once the car reaches it";
  GameObject* checkpoint = At("Route/Ufo");
  ASSERT_NE(checkpoint, nullptr);
  PutCar(checkpoint->transform().position().x - 1);
  level->CallUfo();
  EXPECT_FALSE(InControl());
  Rigidbody2D* body = game->GetCar()->GetBody();
  // The constraints are a bit mask, so only the sideways bit is tested and others may be set
  // beside it.
  EXPECT_TRUE(body->constraints() & kFreezePositionX) << "the car holds still under the ray";
  GameObject* ray = ufo->ray.get();
  ASSERT_NE(ray, nullptr);
  // Polls for at most 180 frames. The loop also ends when the ray never shows, so the assertion
  // after it decides.
  for (int i = 0; i < 3 * 60 && !ray->activeSelf(); ++i) Frames(1);
  ASSERT_TRUE(ray->activeSelf()) << "the ray is cast";
  RunFor(1.1);  // it has slid out of the saucer to its place
  // Measured from the saucer rather than in the world, so the comparison still holds when the
  // saucer itself moves.
  const Vec3 hung = ray->transform().position() - ufo->transform().position();
  EXPECT_NEAR(hung.x, 0, 0.5f) << "the ray hangs from the saucer";
  EXPECT_LT(hung.y, 0);
  EXPECT_GT(hung.y, -1.5f);
  // Pushes the saucer half a unit each way. A ray fixed in the world would be off by 0.5 on both
  // axes, far beyond the 0.001 allowed.
  ufo->transform().SetPosition(ufo->transform().position() + Vec3{0.5f, 0.5f, 0});
  Frames(1);
  const Vec3 moved = ray->transform().position() - ufo->transform().position();
  EXPECT_NEAR(moved.x, hung.x, 1e-3f) << "and moves with it";
  EXPECT_NEAR(moved.y, hung.y, 1e-3f);
  double back = RunUntilInControl(10 * 60);
  ASSERT_GE(back, 0);
  // The stone measured more than 2 across at the start and must be down to its plain size once
  // control returns.
  EXPECT_NEAR(stone->transform().localScale().x, 1, 1e-3f);
  EXPECT_FALSE(body->constraints() & kFreezePositionX) << "and drives on";
  EXPECT_FALSE(stone->triggered());
  // The saucer destroys itself later, so a handle is taken while it still exists: it turns false
  // with the object, where the raw pointer would dangle.
  Handle<Ufo> leaving(ufo);
  // Stops short of the stone first, then moves onto it, so that the car enters its trigger anew.
  PutCar(stone->transform().position().x - 1.5f);
  PutCar(stone->transform().position().x);
  EXPECT_TRUE(stone->triggered()) << "the car bursts the small stone";
  for (auto& piece : stone->bodys) EXPECT_TRUE(piece->simulated());
  RunFor(6);
  EXPECT_FALSE(leaving) << "flown away";
}

TEST_F(LevelSixTest, TheVolcanoThrowsLavaThatSettlesAndTheSparksDustAndLogsAnswerWhereTheyStand) {
  ASSERT_GE(PlayToExploration(), 0);
  MagmaMaker* volcano = At("MagmaMaker")->GetComponent<MagmaMaker>();
  ASSERT_NE(volcano, nullptr);
  PutCar(volcano->transform().position().x);
  EXPECT_TRUE(volcano->triggered());
  // A fixed 0.4 s, then 0.025 s for each pair, then 0.1 s of margin. With num at 10 that would be
  // 0.75 s.
  RunFor(0.4 + 0.025 * volcano->num + 0.1);
  std::vector<Magma*> blobs = volcano->startPos->GetComponentsInChildren<Magma>();
  EXPECT_EQ(blobs.size(), static_cast<std::size_t>(2 * volcano->num)) << "num pairs in a fan";
  RunFor(5);
  for (Magma* blob : volcano->startPos->GetComponentsInChildren<Magma>()) {
    EXPECT_FALSE(blob->flying()) << "every blob has landed";
    EXPECT_EQ(Layers::LayerToName(blob->gameObject().layer()), "Obstacle") << "and is ground now";
    EXPECT_GT(blob->transform().position().y, -0.5f);
    // The remainder folds whole turns away: 360 becomes 0 and 359.5 becomes -0.5, so both count as
    // flat.
    EXPECT_NEAR(std::remainder(blob->transform().rotation(), 360.0f), 0, 1) << "the puddle lies flat";
    EXPECT_GT(blob->transform().localScale().y, 0) << "and right way up";
    EXPECT_TRUE(blob->skeleton->gameObject().activeSelf());
  }
  // Counts the settled blobs, then drives the car off and on again. A second eruption would raise
  // the number within the following second.
  const int before = static_cast<int>(volcano->startPos->GetComponentsInChildren<Magma>().size());
  PutCar(volcano->transform().position().x + 0.5f);
  PutCar(volcano->transform().position().x);
  RunFor(1);
  EXPECT_EQ(static_cast<int>(volcano->startPos->GetComponentsInChildren<Magma>().size()), before) << "it erupts once";

  Lizi* sparks = At("Sparks")->GetComponent<Lizi>();
  ASSERT_NE(sparks, nullptr);
  PutCar(sparks->transform().position().x);
  for (auto& p : sparks->ps) EXPECT_TRUE(p->isEmitting()) << "sparks while the car is by the volcano";
  PutCar(sparks->transform().position().x + 12);
  for (auto& p : sparks->ps) EXPECT_FALSE(p->isEmitting());

  // The head-butted meteorite raises its dust where it comes down on the ground.
  GameObject* meteorite = At("Meteorite");
  ASSERT_NE(meteorite, nullptr);
  FogController* fog = meteorite->GetComponent<FogController>();
  ASSERT_NE(fog, nullptr);
  // Half a second at rest comes first, so that the dust seen after the headbutt can only come from
  // the fall.
  RunFor(0.5);
  EXPECT_FALSE(fog->triggered()) << "lying still it raises nothing";
  level->FocusMeteorHeadbutt();
  RunFor(3);
  EXPECT_TRUE(fog->triggered()) << "dust where it lands";
  EXPECT_TRUE(meteorite->GetComponent<Rigidbody2D>()->simulated());

  BurntWood* wood = At("BurntWood")->GetComponent<BurntWood>();
  ASSERT_NE(wood, nullptr);
  // The heights are kept in the order of the logs, so each log is later compared with its own
  // start: it may sink in the jolt but not end up higher.
  std::vector<float> ys;
  for (auto& log : wood->bodys) ys.push_back(log->transform().position().y);
  PutCar(wood->transform().position().x);
  EXPECT_TRUE(wood->triggered());
  RunFor(0.5);
  for (std::size_t i = 0; i < wood->bodys.size(); ++i) {
    EXPECT_EQ(wood->bodys[i]->constraints(), kFreezeAll) << "held again after its jolt";
    EXPECT_LE(wood->bodys[i]->transform().position().y, ys[i] + 1e-3f);
  }
}

}  // namespace
