/*
 * Fires single bullets by hand in the sea test scene and checks their flight, homing, hits and how
 * their end is reported. Shoot places a bullet, registers it with the game and opens a salvo, so
 * the game's counters and spawned list show when the shot is over. Tests that need a target add a
 * boss first, and the game's level then points to it. Time is counted in frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "core/mgr_audio.hpp"
#include "dinosaurs/boss_controller.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "vehicles/bullet.hpp"
#include "dinosaurs/slow_down_buff.hpp"
#include "vehicles/vehicle_scene.hpp"

using namespace engine;
using namespace dino;
using namespace vehicles_test;

namespace {

/// Shots fired by hand in open water, with a boss to home in on.
class BulletTest : public VehicleScene {
protected:
  void SetUp() override {
    VehicleScene::SetUp();
    Open("vehicle_sea_test");
  }
  void AddBoss(Vec3 at) {
    GameObject* b = GameObject::Create("Boss");
    b->SetLayer(Layers::NameToLayer("Enemy"));
    b->transform().SetPosition(at);
    b->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    boss = b->AddComponent<BossController>();
    game->GetLevel()->boss = boss;
    Frames(1);
    // Enabled only after the frame above, so that the boss's own start-up cannot change the
    // collider afterwards.
    b->GetComponent<Collider2D>()->SetEnabled(true);  // the boss can be hit from the pursuit on
  }
  Bullet* Shoot(const char* tpl, Vec3 at, bool guide) {
    GameObject* o = Instantiate(std::string("Prefabs/") + tpl, at, 0);
    Bullet* b = o->GetComponent<Bullet>();
    b->isGuide = guide;
    game->RegisterSpawned(o);
    // With a salvo of one, the end of this bullet alone completes it; salvoFinished going past 1
    // would mean a double report.
    game->BeginSalvo(1);
    return b;
  }
  float Heading(Bullet* b) { return b->transform().rotation(); }
  BossController* boss = nullptr;
};

TEST_F(BulletTest, AStraightShotFliesAlongItsRightAxis) {
  Bullet* b = Shoot("SubShot", {0, -4, 0}, false);
  Frames(30);
  // 30 frames are half a second, hence half the speed as distance; the tolerance leaves room for a
  // little lost at the start.
  EXPECT_NEAR(b->transform().position().x, b->speed * 0.5f, 0.25f);
  EXPECT_NEAR(b->transform().position().y, -4, 1e-3f);
}

TEST_F(BulletTest, AStraightHomingShotTurnsAfterAFifthOfASecondAndHitsTheBoss) {
  AddBoss({6, 2, 0});
  Bullet* b = Shoot("SubShot", {0, -4, 0}, true);
  // 8 frames are about 0.13 s, short of the fifth of a second; the 6 after them bring it to about
  // 0.23 s, when the turn has begun. The boss is up and to the right, so the heading grows.
  Frames(8);
  EXPECT_NEAR(Heading(b), 0, 1e-3f);
  Frames(6);
  EXPECT_GT(Heading(b), 5);
  EXPECT_TRUE(App::GetAudio()->IsPlaying("skill_follow"));
  Frames(120);
  EXPECT_TRUE(game->spawnedObjects.empty());
  EXPECT_TRUE(game->salvoReported);
  EXPECT_TRUE(log_->Contains("Boss受到攻击"));  // the salvo reached the boss
  EXPECT_FALSE(App::GetAudio()->IsPlaying("skill_follow"));
}

// With no target there is no direction to steer by, so the test looks for NaN as well as for an
// unchanged height.
TEST_F(BulletTest, HomingWithoutABossKeepsFlyingStraight) {
  Bullet* b = Shoot("SubShot", {0, -4, 0}, true);
  b->isAnaesthesia = true;
  Frames(30);
  Vec3 p = b->transform().position();
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
  EXPECT_NEAR(p.y, -4, 1e-3f);
}

TEST_F(BulletTest, AParabolaShotPassesItsTargetWhenTheHalfSpeedSaysAndKeepsPaceInThePursuit) {
  // Flies one shot in the given stage and returns where it is after one and after two seconds. The
  // shot is destroyed at the end, so the two flights do not meet.
  auto fly = [this](LevelStage stage) {
    game->stage = stage;
    Bullet* b = Shoot("CarShot", {0, -4, 0}, false);
    b->speed = 10;
    b->TargetX = 10;
    b->TargetY = -4;
    // Long enough that the two-second flight is not cut short by the lifetime.
    b->liftTime = 10;
    Frames(60);
    Vec3 at1 = b->transform().position();
    Frames(60);
    Vec3 at2 = b->transform().position();
    Destroy(&b->gameObject());
    Frames(1);
    return std::pair{at1, at2};
  };
  auto [calm1, calm2] = fly(LevelStage::Battle);
  // The target is 10 units away and the speed is 10, yet arrival is expected after two seconds:
  // the shot covers the ground at half its speed, 5 units a second.
  EXPECT_NEAR(calm2.x, 10, 0.2f);
  EXPECT_NEAR(calm2.y, -4, 0.1f);
  auto [chase1, chase2] = fly(LevelStage::Pursuit);
  // Both flights are compared after one second, so the pursuit shot should be ahead by one
  // second's worth of pursuitSpeed.
  EXPECT_NEAR(chase1.x - calm1.x, game->pursuitSpeed * 1, 0.2f);
  (void)chase2;
}

TEST_F(BulletTest, AnAnaestheticHitSlowsTheBossAndASecondOneRestartsTheSlowDown) {
  AddBoss({4, -4, 0});
  // Read before the first hit: if the slow-downs stacked, two hits would leave 0.6 × 0.6 = 0.36 of
  // this speed instead of 0.6.
  float speed = boss->moveSpeed;
  for (int shot = 0; shot < 2; ++shot) {
    Bullet* b = Shoot("SubShot", {0, -4, 0}, false);
    b->isAnaesthesia = true;
    Frames(40);
  }
  EXPECT_EQ(boss->GetComponentsInChildren<SlowDownBuff>().size(), 1u);
  EXPECT_NEAR(boss->moveSpeed, speed * 0.6f, 1e-4f);
}

TEST_F(BulletTest, AShotEndingOnAStoneBreaksItWithTheElementsObstacleSound) {
  GameObject* stone = GameObject::Create("Stone");
  stone->SetLayer(Layers::NameToLayer("Obstacle"));
  stone->transform().SetPosition({3, -4, 0});
  stone->AddComponent<BoxCollider2D>()->SetSize({1, 3});
  int breaks = 0;
  stone->GetComponent<BoxCollider2D>()->OnMessage("Break", [&](const std::any&) { ++breaks; });
  Bullet* b = Shoot("SubShot", {0, -4, 0}, false);
  b->type = BulletType::fire;
  b->isHuge = true;
  Frames(16);
  EXPECT_EQ(breaks, 1);
  MgrAudio* audio = App::GetAudio();
  AudioSource* played = nullptr;
  // One of several clips may be chosen for the break, so the test takes whichever is playing.
  for (const char* c : {"skill_fire_er01", "skill_fire_er02", "skill_fire_er03"})
    if (audio->IsPlaying(c)) played = audio->FindSource(c);
  ASSERT_NE(played, nullptr);
  EXPECT_FLOAT_EQ(played->pitch, 0.8f);
  EXPECT_EQ(game->salvoFinished, 1);  // reported once
}

TEST_F(BulletTest, AShotThatOutlivesItsLifetimeCountsAsAMissOnce) {
  Bullet* b = Shoot("SubShot", {0, -4, 0}, false);
  b->liftTime = 0.2f;
  // The lifetime of 0.2 s ends after about 12 frames; the rest give a second report the time to
  // show up.
  Frames(20);
  EXPECT_EQ(game->salvoFinished, 1);
  EXPECT_TRUE(game->spawnedObjects.empty());
}

}  // namespace
