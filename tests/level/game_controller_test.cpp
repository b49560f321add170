#include <gtest/gtest.h>

#include <algorithm>

#include "level/game_controller.hpp"
#include "level/level_stand_ins.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/time/time.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;
using namespace level_test;

namespace {

/// A hub built in code: stand-ins for the player, camera, level and cast, and a plain vehicle.
class GameControllerTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio = App::GetAudio();
    Log::SetEnabled(true);
    // The list is shared by all tests, so entries of an earlier one have to go before the hub is
    // built.
    Calls().clear();
    hub = GameObject::Create("GameController");
    hub->SetTag("GameController");
    player = hub->AddComponent<StandInPlayer>();
    camera = hub->AddComponent<StandInCamera>();
    level = hub->AddComponent<StandInLevel>();
    boss = GameObject::Create("Boss")->AddComponent<StandInBoss>();
    prey = GameObject::Create("Prey")->AddComponent<StandInPrey>();
    supporter = GameObject::Create("Supporter")->AddComponent<StandInSupporter>();
    level->boss = boss;
    level->prey = prey;
    level->supporter = supporter;
    game = hub->AddComponent<GameController>();
    game->transitionTime = 100;  // the camera would move the stages on by itself
    game->SetEnabled(false);     // no vehicle spawn: these tests drive the hub by hand
    GameObject* car = GameObject::Create("car");
    car->SetTag("Player");
    vehicle = car->AddComponent<Vehicle>();
    player->vehicle = vehicle;
    // With the spawn switched off, the hub learns of its vehicle only through this call.
    game->SetVehicleObject(car);
  }
  // A clip without a source gives -1, so that music which was never started cannot pass for music
  // faded to 0.
  float Volume(const char* clip) {
    AudioSource* s = audio->FindSource(clip);
    return s ? s->volume : -1;
  }

  MgrAudio* audio = nullptr;
  GameObject* hub = nullptr;
  StandInPlayer* player = nullptr;
  StandInCamera* camera = nullptr;
  StandInLevel* level = nullptr;
  StandInBoss* boss = nullptr;
  StandInPrey* prey = nullptr;
  StandInSupporter* supporter = nullptr;
  GameController* game = nullptr;
  Vehicle* vehicle = nullptr;
};

TEST_F(GameControllerTest, EachStageReachesPlayerCameraLevelThenTheCastAndTheMusicFollows) {
  // The level music has to be playing already, since EnterPursuit is expected to fade it out.
  audio->PlaySound("bgm_game_play", true, 0.8f, 1, nullptr, false);
  struct Case {
    LevelStage stage;
    std::vector<std::string> playingBefore;  // stage music already there when the cast hears the stage
    const char* started;                     // faded in after the cast, to its volume
    float volume;
    const char* faded;                       // faded to 0 and kept playing
  };
  // The rows run in order on one hub and build on each other: bgm_chase, started by EnterPursuit,
  // is what Pursuit and later rows expect to find playing. Moving a row changes what the following
  // ones need.
  const Case cases[] = {
      {LevelStage::None, {}, nullptr, 0, nullptr},
      {LevelStage::Title, {}, nullptr, 0, nullptr},
      {LevelStage::OnStage, {}, nullptr, 0, nullptr},
      {LevelStage::Exploration, {}, nullptr, 0, nullptr},
      {LevelStage::CrossShow, {}, nullptr, 0, nullptr},
      {LevelStage::EnterPursuit, {}, "bgm_chase", 1, "bgm_game_play"},
      {LevelStage::Pursuit, {"bgm_chase"}, nullptr, 0, nullptr},
      {LevelStage::EnterBattle, {"bgm_chase"}, "bgm_fight", 0.8f, "bgm_chase"},
      {LevelStage::Battle, {"bgm_chase", "bgm_fight"}, nullptr, 0, nullptr},
      {LevelStage::EndBattle, {"bgm_chase", "bgm_fight"}, nullptr, 0, "bgm_fight"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StageName(c.stage));
    Calls().clear();
    game->SetStage(c.stage);
    std::string s = StageName(c.stage);
    std::vector<std::string> expected = {"player:" + s, "camera:" + s, "level:" + s, "boss:" + s, "prey:" + s,
                                         "supporter:" + s};
    // These notes follow the supporter's because the music is looked at when the last of the cast
    // has been told. At EnterBattle that shows bgm_chase but not yet bgm_fight, which proves that
    // the new music starts after the cast.
    for (auto& clip : c.playingBefore) expected.push_back("  playing:" + clip);
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(game->GetStage(), c.stage);
    EXPECT_EQ(level->stage, c.stage);
    if (c.started) {
      // Right after SetStage the new source exists but is silent; the fade has not had a frame
      // yet.
      EXPECT_FLOAT_EQ(Volume(c.started), 0);
    }
    // 130 frames are about 2.17 s, enough for the fades to reach their end values.
    Frames(130);  // the 2 s fades
    if (c.started) {
      EXPECT_NEAR(Volume(c.started), c.volume, 1e-3);
    }
    if (c.faded) {
      EXPECT_NEAR(Volume(c.faded), 0, 1e-3);
      // Faded music keeps playing at volume 0; the next rows still count it among what plays.
      EXPECT_TRUE(audio->IsPlaying(c.faded));
    }
  }
}

// A level may go to the battle without a pursuit. The fight music must then start although there
// is no chase music to fade.
TEST_F(GameControllerTest, EnterBattleStartsTheFightMusicWithoutAChase) {
  game->SetStage(LevelStage::EnterBattle);
  ASSERT_NE(audio->FindSource("bgm_fight"), nullptr);
  EXPECT_EQ(audio->FindSource("bgm_chase"), nullptr);
}

TEST_F(GameControllerTest, EachSalvoIsReportedToTheBossOnce) {
  struct Case {
    const char* name;
    std::vector<bool> bullets;  // hit or miss, in the order they end
    std::vector<bool> reports;
    // Counted from 0, and in every row the index of the last bullet: a salvo of three gives 2, a
    // single shot 0.
    int cooldownAt;  // the bullet after which the fire cool-down has started
  };
  // A hit is reported at once and settles the salvo; a miss is reported only when the last bullet
  // has missed too. For {false, true, true} bullet 0 reports nothing, bullet 1 reports true and
  // bullet 2 adds nothing, so the boss hears {true}. The cool-down waits for the last bullet in
  // either case.
  const Case cases[] = {
      {"second of three hits", {false, true, true}, {true}, 2},
      {"second of three hits, third misses", {false, true, false}, {true}, 2},
      {"one that misses", {false}, {false}, 0},
      {"all three miss", {false, false, false}, {false}, 2},
      {"the first hits", {true, false}, {true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boss->salvos.clear();
    vehicle->coolingDown = false;
    game->BeginSalvo(static_cast<int>(c.bullets.size()));
    // All bullets are registered before the first one ends, as in a real salvo, where several are
    // in flight together.
    std::vector<GameObject*> shots;
    for (std::size_t i = 0; i < c.bullets.size(); ++i) {
      shots.push_back(GameObject::Create("bullet"));
      game->RegisterSpawned(shots.back());
    }
    for (std::size_t i = 0; i < c.bullets.size(); ++i) {
      game->OnBulletFinished(c.bullets[i], shots[i]);
      EXPECT_EQ(vehicle->coolingDown, static_cast<int>(i) >= c.cooldownAt) << "after bullet " << i;
    }
    EXPECT_EQ(boss->salvos, c.reports);
    // Each finished bullet is also taken off the hub's list.
    EXPECT_TRUE(game->spawnedObjects.empty());
    // 100 frames are about 1.67 s.
    Frames(100);  // the 1.5 s cool-down ends
    EXPECT_TRUE(vehicle->canFire);
  }
}

TEST_F(GameControllerTest, DestroySpawnedClearsTheBulletsAndStartsTheCooldown) {
  game->DestroySpawned();
  EXPECT_FALSE(vehicle->coolingDown);  // nothing in flight: no cool-down either
  Handle<GameObject> a(GameObject::Create("a")), b(GameObject::Create("b"));
  game->RegisterSpawned(a.get());
  game->RegisterSpawned(b.get());
  game->DestroySpawned();
  EXPECT_TRUE(game->spawnedObjects.empty());
  EXPECT_TRUE(vehicle->coolingDown);
  // Destroy takes effect with the frame, so the handles are tested only after one has run, while
  // the list is already empty straight after the call.
  Frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(GameControllerTest, MissedAttacksGrantDifferentPowerUpsFromTheSeededPool) {
  // The kind the vehicle holds, or -1 for none, so that the first draw also counts as a change.
  auto held = [this] { return vehicle->buffs.empty() ? -1 : static_cast<int>(vehicle->buffs.front()->kind); };
  // The rule behind the pool: every kind is either in buffPool or in grantedBuffs, once. Both
  // lists are joined and sorted, so the list compared with has to be written in the order of the
  // enum.
  auto eachKindOnce = [this] {
    std::vector<BuffKind> all = game->buffPool;
    all.insert(all.end(), game->grantedBuffs.begin(), game->grantedBuffs.end());
    std::sort(all.begin(), all.end());
    return all == std::vector<BuffKind>{BuffKind::huge, BuffKind::division, BuffKind::guidance, BuffKind::anaesthesia};
  };
  std::vector<int> firstRun;
  for (int run = 0; run < 2; ++run) {
    Random::Seed(42);
    // Both runs need the same seed and the same pool in the same order; a pool left over from the
    // first run could lead the same random numbers to other kinds.
    game->buffPool = {BuffKind::huge, BuffKind::division, BuffKind::guidance, BuffKind::anaesthesia};
    game->grantedBuffs.clear();
    vehicle->buffs.clear();
    std::vector<int> drawn;
    // Six draws from four kinds work only if the replaced kind returns to the pool. The held kind
    // is not in the pool while the next is drawn, so two draws running cannot give the same one.
    for (int i = 0; i < 6; ++i) {
      int before = held();
      game->OnBossAttack(false);
      drawn.push_back(held());
      EXPECT_NE(held(), before) << "draw " << i;
      EXPECT_EQ(vehicle->buffs.size(), 1u);
      EXPECT_EQ(game->grantedBuffs.size(), 1u);  // the one replaced came straight back
      EXPECT_TRUE(eachKindOnce());
    }
    if (run == 0) {
      firstRun = drawn;
    } else {
      EXPECT_EQ(drawn, firstRun);  // the same seed, the same grants
    }
  }
  // The held kind also comes back when its time runs out.
  vehicle->UpdateBuffs(game->buffTime);
  EXPECT_TRUE(vehicle->buffs.empty());
  EXPECT_TRUE(game->grantedBuffs.empty());
  EXPECT_EQ(game->buffPool.size(), 4u);
  // Whichever kind was held last, everything a power-up can change on the vehicle is back to its
  // plain value.
  EXPECT_EQ(vehicle->fireNum, 1);
  EXPECT_FALSE(vehicle->isHuge || vehicle->isGuide || vehicle->isAnaesthesia);

  game->buffPool.clear();
  game->OnBossAttack(false);  // an empty pool grants nothing
  EXPECT_TRUE(vehicle->buffs.empty());
}

// A hit makes obstacles whether or not the boss asks for a shake, and grants no power-up; those
// come from missed attacks.
TEST_F(GameControllerTest, AHitShakesWhenTheBossSaysSoAndMakesObstacles) {
  game->OnBossAttack(true);
  EXPECT_EQ(level->obstacles, 1);
  EXPECT_EQ(camera->shakeLeft, 0);
  boss->autoShake = true;
  game->OnBossAttack(true);
  EXPECT_EQ(level->obstacles, 2);
  EXPECT_FLOAT_EQ(camera->shakeLeft, camera->shakeTime);
  EXPECT_TRUE(vehicle->buffs.empty());
}

}  // namespace

TEST_F(GameControllerTest, StageListenersHearTheStageAfterTheCastAndTheMusicInSubscriptionOrder) {
  LevelHub* hubView = LevelHub::Current();
  ASSERT_EQ(hubView, static_cast<LevelHub*>(game));
  // Declared ahead of the lambdas, which capture them by reference and read them while a stage
  // change is running. Zero stands for "not subscribed yet", which keeps late from joining twice.
  StageEvent::Token late = 0;
  StageEvent::Token second = 0;
  StageEvent::Token first = hubView->SubscribeStage([&](LevelStage s) {
    Note("first", s);
    if (audio->FindSource("bgm_chase")) Calls().push_back("  playing:bgm_chase");
    // Joins during a change: hears the next one, not this.
    if (!late) late = hubView->SubscribeStage([](LevelStage s2) { Note("late", s2); });
  });
  second = hubView->SubscribeStage([&](LevelStage s) {
    Note("second", s);
    if (s == LevelStage::Pursuit) {
      // Removing listeners while they are being called must not skip or repeat any. Here the
      // current one and the one before it leave, and late, which comes after both, still has to
      // hear Pursuit.
      hubView->UnsubscribeStage(first);  // itself and one before it, during the change
      hubView->UnsubscribeStage(second);
    }
  });

  Calls().clear();
  game->SetStage(LevelStage::EnterPursuit);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"player:EnterPursuit", "camera:EnterPursuit", "level:EnterPursuit",
                                               "boss:EnterPursuit", "prey:EnterPursuit", "supporter:EnterPursuit",
                                               "first:EnterPursuit", "  playing:bgm_chase", "second:EnterPursuit"}));
  Calls().clear();
  game->SetStage(LevelStage::Pursuit);
  // The first playing note comes from the cast, the second from the listener named first. That
  // listener and second still appear because they leave only once second has been called.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"player:Pursuit", "camera:Pursuit", "level:Pursuit", "boss:Pursuit",
                                               "prey:Pursuit", "supporter:Pursuit", "  playing:bgm_chase", "first:Pursuit",
                                               "  playing:bgm_chase", "second:Pursuit", "late:Pursuit"}));
  Calls().clear();
  game->SetStage(LevelStage::EnterBattle);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"player:EnterBattle", "camera:EnterBattle", "level:EnterBattle",
                                               "boss:EnterBattle", "prey:EnterBattle", "supporter:EnterBattle",
                                               "  playing:bgm_chase", "late:EnterBattle"}));
  // Only late is still subscribed.
  EXPECT_EQ(hubView->StageListenerCount(), 1u);
}

TEST_F(GameControllerTest, TheHubIsCurrentWhileItLivesAndANewerOneIsNotClearedByTheOld) {
  EXPECT_EQ(LevelHub::Current(), static_cast<LevelHub*>(game));
  EXPECT_EQ(GameController::Find(), game);
  GameObject* next = GameObject::Create("NextLevel");
  auto* newer = next->AddComponent<GameController>();
  newer->SetEnabled(false);
  // A new hub takes over as soon as its component is added, even though it is then disabled and
  // the old one is still alive.
  EXPECT_EQ(LevelHub::Current(), static_cast<LevelHub*>(newer));
  // A hub that goes may clear the current one only if that is itself. Otherwise the old level's
  // hub, destroyed after the new one was made, would leave the new level with none.
  Destroy(hub);
  Frames(1);
  EXPECT_EQ(LevelHub::Current(), static_cast<LevelHub*>(newer));  // the old one's leaving left it
  Destroy(next);
  Frames(1);
  EXPECT_EQ(LevelHub::Current(), nullptr);
  EXPECT_EQ(GameController::Find(), nullptr);
}
