#include "level/autoplayer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/saved_keys.hpp"
#include "dinosaurs/boss_controller.hpp"
#include "core/app.hpp"
#include "core/mgr_level.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_root.hpp"
#include "level/finish_ui.hpp"
#include "level/game_controller.hpp"
#include "level/level_controller.hpp"
#include "level/menu_views.hpp"

namespace dino {
namespace {
engine::Vec2 ScreenCentre() {
  return {engine::Platform::screenWidth() * 0.5f, engine::Platform::screenHeight() * 0.5f};
}
// Where a world point shows on screen, kept inside the window.
engine::Vec2 OnScreen(engine::Vec3 world) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return ScreenCentre();
  engine::Vec3 s = camera->WorldToScreenPoint(world);
  return {std::clamp(s.x, 8.0f, engine::Platform::screenWidth() - 8.0f),
          std::clamp(s.y, 8.0f, engine::Platform::screenHeight() - 8.0f)};
}
// Where a widget shows on screen.
engine::Vec2 UITarget(engine::GameObject& target) {
  auto* root = target.GetComponentInParent<engine::UIRoot>();
  if (!root) return ScreenCentre();
  engine::Vec3 p = target.transform().position() - root->transform().position();
  return root->UIToScreen({p.x, p.y});
}
}  // namespace

void Autoplayer::Awake() { Say("autoplay: on"); }

void Autoplayer::PlayCampaign() {
  campaign_ = true;
  campaignWallAt_ = Clock::now();
  Say("autoplay: campaign: every level of the map in map order, then the book");
}

void Autoplayer::Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  transcript_ += line + "\n";
}

void Autoplayer::Release() {
  if (!held_) return;
  if (auto* input = engine::InputSystem::Get()) input->InjectUp(heldAt_);
  held_ = false;
}

void Autoplayer::Hold(engine::Vec2 at) {
  auto* input = engine::InputSystem::Get();
  if (!input) return;
  if (held_) {
    input->InjectMove(at);
  } else {
    input->InjectDown(at);
    pressedAt_ = engine::Time::time;
  }
  held_ = true;
  heldAt_ = at;
}

void Autoplayer::Press(engine::Vec2 at) {
  Release();
  if (auto* input = engine::InputSystem::Get()) input->InjectDown(at);
  held_ = true;
  heldAt_ = at;
}

void Autoplayer::Tap(engine::Vec2 at) {
  // Down now, up on the next frame, as a finger does.
  Press(at);
  tapUpPending_ = true;
}

engine::Vec2 Autoplayer::NextMenuTarget() {
  struct Step {
    const char* scene;
    const char* path;
    bool ui;
  };
  // What a child taps on each screen, in order: the first driver and the first vehicle, then play.
  static const Step kSteps[] = {
      {"title", "UI/Start", true},
      {"12_level_select", "Icons/Level1", false},
      {"13_driver_select", "UI/Drivers/Driver1", true},
      {"13_driver_select", "UI/Play", true},
      {"14_car_select", "UI/Icons/Icon1", true},
      {"14_car_select", "UI/Play", true},
      {"15_boat_select", "UI/Icons/Icon1", true},
      {"15_boat_select", "UI/Play", true},
  };
  const std::string& scene = engine::SceneManager::Get().active().name();
  if (campaign_ && scene == MgrLevel::kMapScene) {
    if (engine::GameObject* icon = NextCampaignIcon()) return MapTarget(*icon);
    // Every level is played: the book button in the corner.
    engine::GameObject* book = engine::Find("UI/Book");
    return book ? UITarget(*book) : ScreenCentre();
  }
  std::vector<const Step*> here;
  for (const Step& step : kSteps)
    if (scene == step.scene) here.push_back(&step);
  if (here.empty()) return ScreenCentre();
  const Step* step = here[static_cast<std::size_t>(menuStep_++) % here.size()];
  engine::GameObject* target = engine::Find(step->path);
  if (!target) return ScreenCentre();
  if (!step->ui) {
    const int before = dragFramesLeft_;
    engine::Vec2 at = MapTarget(*target);
    if (dragFramesLeft_ > before) --menuStep_;  // the drag first, then this step again
    return at;
  }
  return UITarget(*target);
}

engine::Vec2 Autoplayer::MapTarget(engine::GameObject& target) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return ScreenCentre();
  engine::Vec3 s = camera->WorldToScreenPoint(target.transform().position());
  float w = static_cast<float>(engine::Platform::screenWidth());
  if (s.x < 40 || s.x > w - 40) {
    // Off the screen: drag the map towards it first, as a child would, then try again.
    dragStep_ = s.x < 40 ? 30.0f : -30.0f;
    dragFramesLeft_ = 14;
    return {w * 0.5f - dragStep_ * 7, engine::Platform::screenHeight() * 0.55f};
  }
  return OnScreen(target.transform().position());
}

engine::GameObject* Autoplayer::NextCampaignIcon() {
  LevelMapView* map = engine::FindObjectOfType<LevelMapView>();
  if (!map) return nullptr;
  for (const LevelMapView::Stop& stop : map->Route()) {
    if (std::find(played_.begin(), played_.end(), stop.level) != played_.end()) continue;
    if (!engine::SceneManager::Get().SceneExists(stop.level)) {
      if (skipped_.insert(stop.level).second)
        Say(fmt::format("autoplay: '{}' skipped: its scene is not in the game", stop.level));
      continue;
    }
    if (stop.icon) return stop.icon;
  }
  return nullptr;
}

engine::Vec3 Autoplayer::LeadTarget(engine::Vec3 car, engine::Vec3 boss) {
  // The boss's pace, smoothed over a few frames, as a child sees it run.
  const float dt = engine::Time::delta;
  if (bossSeen_ && dt > 0) bossSpeed_ += ((boss.x - lastBossX_) / dt - bossSpeed_) * 0.4f;
  bossSeen_ = true;
  lastBossX_ = boss.x;
  // A shell crosses the ground at about this pace; aim where the two meet, at the body's middle.
  constexpr float kShellPace = 8;
  float meetX = boss.x;
  for (int i = 0; i < 4; ++i) meetX = boss.x + bossSpeed_ * std::max(0.0f, meetX - car.x) / kShellPace;
  return {meetX, boss.y + 1.5f, boss.z};
}

engine::Vec3 Autoplayer::LeadTargetAtSea(engine::Vec3 sub, engine::Vec3 boss) {
  const float dt = engine::Time::delta;
  if (bossSeen_ && dt > 0) {
    bossSpeed_ += ((boss.x - lastBossX_) / dt - bossSpeed_) * 0.4f;
    bossClimb_ += ((boss.y - lastBossY_) / dt - bossClimb_) * 0.4f;
  }
  bossSeen_ = true;
  lastBossX_ = boss.x;
  lastBossY_ = boss.y;
  // The submarine's shell crosses the water at about this pace.
  constexpr float kShellPace = 12;
  // A child leads a swimmer by a little, never by more than a second and a half of its swim.
  constexpr float kMaxLead = 1.5f;
  engine::Vec3 meet = boss;
  for (int i = 0; i < 4; ++i) {
    const float t = std::min(kMaxLead, engine::Vec3::Distance({meet.x, meet.y, sub.z}, sub) / kShellPace);
    meet = {boss.x + bossSpeed_ * t, boss.y + bossClimb_ * t, boss.z};
  }
  return meet;
}

std::vector<int> Autoplayer::LevelUnlocks() {
  GameController* game = GameController::Find();
  LevelController* level = game ? game->GetLevel() : nullptr;
  FinishUI* finish = level ? level->finish.get() : nullptr;
  return finish ? finish->unlockDinasour : std::vector<int>{};
}

void Autoplayer::WatchLevel() {
  // What the book held of this level's dinosaurs before it was played.
  alreadyHeld_ = true;
  for (int n : LevelUnlocks()) alreadyHeld_ = alreadyHeld_ && SavedKeys::DinosaurUnlocked(n);
  level_ = engine::SceneManager::Get().active().name();
  levelAt_ = sceneAt_;
  levelWallAt_ = sceneWallAt_;
  MgrLevel* levels = App::GetLevelManager();
  if (!levels || watchingLoads_) return;
  watchingLoads_ = true;
  engine::Handle<Autoplayer> self(this);
  levels->OnLoadStart.Add([self](const std::string& name) {
    if (Autoplayer* me = self.get()) me->OnLoadStart(name);
  });
}

void Autoplayer::OnLoadStart(const std::string& name) {
  if (lastStage_ != LevelStage::EndBattle || finished_) return;
  finished_ = true;
  std::string stored;
  for (int n : LevelUnlocks())
    if (SavedKeys::DinosaurUnlocked(n)) stored += (stored.empty() ? "" : ", ") + SavedKeys::DinosaurKey(n);
  Say(fmt::format("autoplay: stored {}{}", stored.empty() ? "nothing" : stored,
                  !stored.empty() && alreadyHeld_ ? " (already in the book)" : ""));
  Say(fmt::format("autoplay: {:.2f} s: requested scene '{}'", engine::Time::time, name));
  Say("autoplay: level finished");
  GameController* game = GameController::Find();
  const std::chrono::duration<double> wall = Clock::now() - levelWallAt_;
  Say(fmt::format("autoplay: summary of '{}': game time {:.1f} s, wall time {:.2f} s, {} salvos, {} hits", level_,
                  engine::Time::time - levelAt_, wall.count(), game ? game->salvosFired : 0, game ? game->salvosHit : 0));
  if (campaign_) {
    played_.push_back(level_);
    return;  // on to the map and the next level
  }
  // One level is the whole run: the player stops here.
  engine::Platform::Quit();
}

void Autoplayer::ForgetLevel() {
  lastStage_ = LevelStage::None;
  finished_ = false;
  bossSeen_ = false;
  bossSpeed_ = bossClimb_ = 0;
  progressX_ = 0;
  progressAt_ = 0;
}

void Autoplayer::CloseCampaign() {
  bookClosed_ = true;
  DinosaurBookView* book = engine::FindObjectOfType<DinosaurBookView>();
  Say(fmt::format("autoplay: book reached: {} of {} dinosaurs live", book ? book->LiveCount() : 0,
                  book ? book->DinosaurCount() : 0));
  const std::chrono::duration<double> wall = Clock::now() - campaignWallAt_;
  Say(fmt::format("autoplay: campaign finished: {} levels ({}), game time {:.1f} s, wall time {:.2f} s", played_.size(),
                  fmt::join(played_, ", "), engine::Time::time, wall.count()));
  engine::Platform::Quit();
}

void Autoplayer::WatchFailures() {
  MgrLevel* levels = App::GetLevelManager();
  if (!levels || watchingFailures_) return;
  watchingFailures_ = true;
  engine::Handle<Autoplayer> self(this);
  levels->OnLoadFailed.Add([self](const std::string& name) {
    Autoplayer* me = self.get();
    if (!me || !me->failedLoad_.empty()) return;
    me->failedLoad_ = name;
    me->Say(fmt::format("autoplay: {:.2f} s: '{}' could not be loaded", engine::Time::time, name));
    // Nothing to go back to from the title: the run ends at once.
    if (name == MgrLevel::kTitleScene) {
      me->Say("autoplay: run ended");
      engine::Platform::Quit();
    }
  });
}

void Autoplayer::Update() {
  WatchFailures();
  if (dragFramesLeft_ > 0) {
    if (--dragFramesLeft_ == 0) {
      Release();
    } else if (auto* input = engine::InputSystem::Get()) {
      heldAt_.x += dragStep_;
      input->InjectMove(heldAt_);
    }
    return;
  }
  if (tapUpPending_) {
    tapUpPending_ = false;
    Release();
    return;
  }
  const std::string& scene = engine::SceneManager::Get().active().name();
  if (scene != lastScene_) {
    lastScene_ = scene;
    menuStep_ = 0;
    held_ = false;  // a new scene knows nothing of the old finger
    sceneAt_ = engine::Time::time;
    sceneWallAt_ = Clock::now();
    if (finished_) ForgetLevel();  // the last level is left behind
    Say(fmt::format("autoplay: {:.2f} s: scene '{}'", engine::Time::time, scene));
    // After a failed load, the game is back on the map (or the title): that is as far as this run goes.
    if (!failedLoad_.empty() && (scene == MgrLevel::kMapScene || scene == MgrLevel::kTitleScene)) {
      Say("autoplay: run ended");
      engine::Platform::Quit();
      return;
    }
  }
  if (campaign_ && scene == kBookScene) {
    // The book opens on its own; once its cards are set out, it is read and the campaign ends.
    if (!bookClosed_ && engine::Time::time - sceneAt_ >= 1) CloseCampaign();
    return;
  }
  GameController* game = GameController::Find();
  if (game && finished_) return;  // the finished level fades out; its finger is already lifted
  if (!game) {
    // Menus and finish screens: a tap now and then moves things on.
    if (engine::Time::time >= nextAction_) {
      engine::Vec2 at = NextMenuTarget();
      if (dragFramesLeft_ > 0) Press(at);  // the finger stays down for the drag
      else Tap(at);
      nextAction_ = engine::Time::time + 1.5;
    }
    return;
  }
  LevelStage stage = game->GetStage();
  if (stage != lastStage_) {
    if (lastStage_ == LevelStage::None) WatchLevel();
    lastStage_ = stage;
    Say(fmt::format("autoplay: {:.2f} s: stage {}", engine::Time::time, StageName(stage)));
    if (stage == LevelStage::EndBattle) {
      BossController* boss = game->GetBoss();
      Say(boss && boss->healthPoint <= 0 ? "autoplay: boss defeated" : "autoplay: battle over, boss not beaten");
    }
  }
  double now = engine::Time::time;
  engine::Vec3 car = game->GetVehiclePosition();
  switch (stage) {
    case LevelStage::None:
    case LevelStage::Title:
    case LevelStage::EndBattle:
      if (now >= nextAction_) {
        Tap(ScreenCentre());  // close the overlay, or leave the finish screen
        nextAction_ = now + 1.0;
      }
      break;
    case LevelStage::Exploration:
      if (!held_ || car.x > progressX_ + 0.5f) {
        progressX_ = car.x;
        progressAt_ = now;
      } else if (now - progressAt_ > 1.0) {
        Release();  // stalled: lift the finger and press again next frame
        progressAt_ = now;
        break;
      }
      if (game->GetSubmarine()) {
        // Swim on ahead at mid-depth, where a child steers, not along the surface.
        const LevelController* level = game->GetLevel();
        const float depth = (level ? level->waterHeight : 0) - 5;
        Hold(OnScreen({car.x + 8, car.y + std::clamp(depth - car.y, -2.0f, 2.0f), car.z}));
        break;
      }
      // Drive on: a finger held ahead of the car, a little above the ground.
      Hold(OnScreen(car + engine::Vec3{8, 1, 0}));
      break;
    case LevelStage::Pursuit:
    case LevelStage::Battle: {
      BossController* boss = game->GetBoss();
      const bool atSea = game->GetSubmarine() != nullptr;
      engine::Vec3 meet{};
      if (boss) meet = atSea ? LeadTargetAtSea(car, boss->transform().position()) : LeadTarget(car, boss->transform().position());
      engine::Vec2 aim = boss ? OnScreen(meet) : ScreenCentre();
      // In the battle the shot waits for the boss's charge, while it is still well off (close up it
      // strikes and cannot be hit), or for the boss walking right over the car. A child who has
      // waited long enough fires anyway.
      const bool walking = std::fabs(bossSpeed_) > 2;
      const bool charging = bossSpeed_ < -2 && meet.x - car.x > 9.5f;
      const bool overCar = walking && boss && std::fabs(boss->transform().position().x - car.x) < 1.5f;
      // At sea the boss patrols well off and can be hit wherever it swims, so long as it is ahead.
      const bool clearShot = atSea && boss && boss->state == BossState::move && meet.x - car.x > 4;
      const bool chance = stage == LevelStage::Pursuit || charging || overCar || clearShot;
      if (held_ && now - pressedAt_ >= 0.35 && (chance || now - pressedAt_ >= 15)) {
        heldAt_ = aim;
        Release();  // let go: fire
        nextAction_ = now + 0.4;
      } else if (held_ || now >= nextAction_) {
        Hold(aim);  // aim at the boss
      }
      break;
    }
    default:
      Release();  // cut-scenes take no input
      break;
  }
}

}  // namespace dino
