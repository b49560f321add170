/*
 * Drives a real vehicle through the test level and checks its driver, power-ups, aim dots,
 * cooldown, knock-back and voice lines. Both fixtures build on VehicleScene, whose Open fills
 * game, player and vehicle before a test body runs. A test changes some state, runs a counted
 * number of frames at 60 to the second, and looks again. The timing checks therefore sit a few
 * frames on either side of the moment a timer should run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/mgr_audio.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "vehicles/driver.hpp"
#include "vehicles/vehicle_scene.hpp"

using namespace engine;
using namespace dino;
using namespace vehicles_test;

namespace {

class VehicleBaseTest : public VehicleScene {
protected:
  void SetUp() override {
    VehicleScene::SetUp();
    Open("vehicle_test");
  }
};

TEST_F(VehicleBaseTest, TheDriverIsCreatedAndItsNamesCopied) {
  Driver* d = vehicle->GetDriver();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->gameObject().name(), "driver1");
  // The vehicle plays the driver's skeleton by its own idle and brake names, so both must match
  // the driver that was loaded.
  EXPECT_EQ(vehicle->idle, d->idle);
  EXPECT_EQ(vehicle->brake, d->brake);
  EXPECT_TRUE(vehicle->driverSkeleton);
  EXPECT_TRUE(vehicle->GetComponent<Collider2D>()->enabled());  // on since OnStage
}

TEST_F(VehicleBaseTest, EachPowerUpActsForItsTimeInBattleThenItsKindGoesBack) {
  struct Case {
    BuffKind kind;
    std::function<bool(const Vehicle&)> active;
  };
  const Case cases[] = {
      {BuffKind::huge, [](const Vehicle& v) { return v.isHuge; }},
      {BuffKind::division, [](const Vehicle& v) { return v.fireNum == 3; }},
      {BuffKind::guidance, [](const Vehicle& v) { return v.isGuide; }},
      {BuffKind::anaesthesia, [](const Vehicle& v) { return v.isAnaesthesia; }},
  };
  // Power-ups age in the battle stage, so it must be set before the frames are counted.
  game->SetStage(LevelStage::Battle);
  game->buffTime = 1;
  for (const Case& c : cases) {
    // With one kind in the pool the draw has a single outcome, and each case can name the effect
    // it expects.
    game->buffPool = {c.kind};
    game->grantedBuffs.clear();
    game->OnBossAttack(false);  // a miss grants it
    EXPECT_TRUE(c.active(*vehicle)) << static_cast<int>(c.kind);
    // A buffTime of 1 is 60 frames: after 57 the effect must still hold, after 57 + 6 = 63 it must
    // be gone.
    Frames(57);
    EXPECT_TRUE(c.active(*vehicle)) << "ages only with the frames: " << static_cast<int>(c.kind);
    Frames(6);
    EXPECT_FALSE(c.active(*vehicle)) << static_cast<int>(c.kind);
    EXPECT_EQ(vehicle->fireNum, 1);
    EXPECT_TRUE(vehicle->buffs.empty());
    EXPECT_EQ(game->buffPool, std::vector<BuffKind>{c.kind}) << "back once";
    EXPECT_TRUE(game->grantedBuffs.empty());
  }
}

TEST_F(VehicleBaseTest, PowerUpsDoNotAgeOutsideTheBattle) {
  game->buffTime = 0.5f;
  game->buffPool = {BuffKind::huge};
  game->OnBossAttack(false);
  // 120 frames are 2 s, four times buffTime, and the stage is still the OnStage that Open set, so
  // the effect lasts only if its timer stands still.
  Frames(120);
  EXPECT_TRUE(vehicle->isHuge);
}

TEST_F(VehicleBaseTest, AimDotsShownEveryFrameFadeInOnceAndAHideOvertakenByAShowKeepsThem) {
  auto alpha = [this] { return vehicle->aimDots[0]->color.a; };
  // Calls on 15 successive frames, then 16 more, make 31 frames since the first call but only 17
  // since the last. A fade of 30 frames that restarted with each call would not have reached 1
  // yet.
  for (int i = 0; i < 15; ++i) {
    vehicle->ShowAimDots(true);
    Frames(1);
  }
  Frames(16);
  EXPECT_FLOAT_EQ(alpha(), 1);  // 0.5 s after the first call, not after the last
  vehicle->ShowAimDots(false);
  Frames(10);
  // The show comes 10 frames into the hide. Had the hide kept running, it would have switched the
  // dots off well within the next 40 frames.
  vehicle->ShowAimDots(true);
  Frames(40);
  EXPECT_TRUE(vehicle->aims[0]->activeSelf());
  EXPECT_FLOAT_EQ(alpha(), 1);
  vehicle->ShowAimDots(false);
  Frames(10);
  // A repeated hide must not keep the first from finishing: the dots end both inactive and fully
  // transparent.
  vehicle->ShowAimDots(false);
  Frames(40);
  for (auto& dot : vehicle->aims) EXPECT_FALSE(dot->activeSelf());
  EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(VehicleBaseTest, ASecondCooldownEndsAfterAFrameAndTheFireComesBackOnce) {
  vehicle->canFire = false;
  RoutineHandle first = vehicle->StartRoutine(vehicle->FireCooldown());
  // The second routine finds a cooldown under way and must end by itself, leaving the first to
  // give the fire back after bulletCD seconds.
  RoutineHandle second = vehicle->StartRoutine(vehicle->FireCooldown());
  Frames(2);
  EXPECT_FALSE(second.IsRunning());
  EXPECT_TRUE(first.IsRunning());
  Frames(static_cast<int>(vehicle->bulletCD * 60));
  EXPECT_TRUE(vehicle->canFire);
  EXPECT_FALSE(vehicle->coolingDown);
}

TEST_F(VehicleBaseTest, KnockBackPushesTheVehicleWithInputOff) {
  Explore();
  float x0 = Position().x;
  // The argument is a signed distance along x: from x0 the vehicle should come to rest near x0 -
  // 3, give or take 0.4, within 40 frames.
  player->KnockBack(-3);
  EXPECT_FALSE(player->moveMode);
  EXPECT_EQ(vehicle->driverSkeleton->CurrentAnimationName(0), vehicle->brake);
  Frames(40);
  EXPECT_NEAR(Position().x, x0 - 3, 0.4f);
}

TEST_F(VehicleBaseTest, StageNoneAndUnknownCameraTargetsTouchNothing) {
  auto* hub = GameObject::Create("Other");
  // This controller sits on a bare object that never had a vehicle, so both stage changes must
  // cope with having none.
  auto* fresh = hub->AddComponent<PlayerController>();
  fresh->SetStage(LevelStage::None);  // no vehicle yet
  fresh->SetStage(LevelStage::EnterBattle);
  CameraController* cam = game->GetCamera();
  cam->SetTargetInfluence(9, 1, 1, 0, 0);
  cam->SetOffset(2, 3);
  // The offset still arrives after the call with an unknown target, so that call left the camera
  // working.
  EXPECT_FLOAT_EQ(cam->GetCamera()->offsetX, 2);
}

/// The driver's voice lines, one clip per kind so that its length is known.
class DriverVoiceTest : public VehicleScene {
protected:
  void SetUp() override {
    VehicleScene::SetUp();
    Open("vehicle_test");
    driver = vehicle->GetDriver();
    ASSERT_NE(driver, nullptr);
    driver->frightenAudios = {"vr_ug_frighten01"};
    driver->focusAudios = {"vr_ug_focus01"};
    driver->cheerAudios = {"vr_ug_cheer01", "vr_ug_cheer02"};
    driver->hitAudios = {"vr_ug_hit01"};
    audio = App::GetAudio();
  }
  Driver* driver = nullptr;
  MgrAudio* audio = nullptr;
};

TEST_F(DriverVoiceTest, EachKindIsLockedWhileItsLinePlays) {
  struct Case {
    const char* kind;
    std::function<void(Driver&)> say;
    // A pointer to the flag itself lets one loop check a different lock for each kind.
    bool Driver::*lock;
    const char* clip;
    float extra;
  };
  const Case cases[] = {
      {"frighten", [](Driver& d) { d.PlayFrightenVoice(); }, &Driver::frightenPlaying, "vr_ug_frighten01", 0},
      {"focus", [](Driver& d) { d.PlayFocusVoice(); }, &Driver::focusPlaying, "vr_ug_focus01", 0},
      {"cheer 1", [](Driver& d) { d.PlayCheerVoice(1); }, &Driver::cheerPlaying, "vr_ug_cheer02", 0},
      {"hit", [](Driver& d) { d.PlayHitVoice(); }, &Driver::hitPlaying, "vr_ug_hit01", 0.5f},
  };
  for (const Case& c : cases) {
    c.say(*driver);
    EXPECT_TRUE(driver->*c.lock) << c.kind;
    AudioSource* s = audio->FindSource(c.clip);
    ASSERT_NE(s, nullptr) << c.kind;
    float length = s->clipLength() + c.extra;
    Frames(10);
    float playedAt = s->time();
    c.say(*driver);  // locked: the line is not started again
    // A line started again would jump back to its beginning and show a smaller time than before.
    EXPECT_GE(s->time(), playedAt) << c.kind;
    if (std::string(c.kind) == "frighten") {
      driver->PlayFocusVoice();  // another kind still speaks
      EXPECT_TRUE(driver->focusPlaying);
    }
    // For a clip of 1 s the frames run 10 + 46 = 56, still locked, then 8 more to 64, free. The
    // hit line's extra 0.5 s moves both checks 30 frames later.
    Frames(static_cast<int>(length * 60) - 14);
    EXPECT_TRUE(driver->*c.lock) << c.kind;
    Frames(8);
    EXPECT_FALSE(driver->*c.lock) << c.kind;
    Frames(150);  // every other lock runs out too
  }
}

TEST_F(DriverVoiceTest, ExcitedLinesFollowTheDriversKind) {
  for (bool boy : {true, false}) {
    driver->boy = boy;
    for (int i = 0; i < 6; ++i) {
      driver->PlayExcitedVoice();
      bool own = false, other = false;
      for (int k = 1; k <= 6; ++k) {
        bool playing = audio->IsPlaying("dino_excited" + std::to_string(k));
        ((k <= 3) == boy ? own : other) |= playing;
      }
      // Clips 1 to 3 belong to a boy and 4 to 6 to a girl: for a girl, k = 5 gives false == false
      // and counts as her own.
      EXPECT_TRUE(own);
      EXPECT_FALSE(other);
      Frames(150);
      // A clip left playing would be counted in the next round, so all six are stopped.
      for (int k = 1; k <= 6; ++k) audio->StopSound("dino_excited" + std::to_string(k));
    }
  }
}

TEST_F(DriverVoiceTest, AnEmptyDriverIdStillCreatesDriverOne) {
  SettingsStore::Global().SetString("DriverID", "");
  vehicle->driverId = "driver1";
  vehicle->LoadDriver();
  EXPECT_EQ(vehicle->GetDriver()->gameObject().name(), "driver1");
  // The stored id decides which driver is loaded, and GetDriver is asked again because the driver
  // may be another object after a load.
  SettingsStore::Global().SetString("DriverID", "driver2");
  vehicle->LoadDriver();
  EXPECT_EQ(vehicle->GetDriver()->gameObject().name(), "driver2");
  EXPECT_FALSE(vehicle->GetDriver()->boy);
}

}  // namespace
