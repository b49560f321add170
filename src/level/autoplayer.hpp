#pragma once
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "core/level_stage.hpp"

namespace dino {

/// The built-in player behind --autoplay. It plays the way a child does and only through the touch
/// input path: taps through overlays and finish screens, holds a finger ahead of the vehicle while
/// exploring, and aims at the boss and lets go to fire in the chase and the battle. It prints each
/// stage change and the result on standard output (the release log is off).
///
/// Alone it plays one level and stops at its end. In a campaign it plays every level of the map in
/// map order whose scene is in the game, back to the map after each, and ends in the dinosaur book;
/// after each level it prints a one-line summary (game time, wall time, salvos, hits).
class Autoplayer : public engine::Component {
public:
  static constexpr const char* kBookScene = "dinosaur_book";

  void Awake() override;
  void Update() override;

  /// Plays the whole campaign rather than one level; called before the first frame.
  void PlayCampaign();

  /// What it has printed, for tests.
  const std::string& transcript() const { return transcript_; }

private:
  void Say(const std::string& line);
  void Release();
  void Press(engine::Vec2 at);  // a finger down, after lifting any held one
  void Tap(engine::Vec2 at);
  void Hold(engine::Vec2 at);
  /// On a menu screen: the next thing a child would tap there.
  engine::Vec2 NextMenuTarget();
  /// Where to aim so that a shell meets the boss, which is moving.
  engine::Vec3 LeadTarget(engine::Vec3 car, engine::Vec3 boss);
  /// At sea the shell flies straight at the aim and the boss swims up and down as well: aim where
  /// the two meet in both axes, at the body's middle.
  engine::Vec3 LeadTargetAtSea(engine::Vec3 sub, engine::Vec3 boss);
  /// A level has begun: note what the book holds and listen for the scene it asks for at the end.
  void WatchLevel();
  /// The dinosaurs the level's finish screen puts in the book.
  static std::vector<int> LevelUnlocks();
  void OnLoadStart(const std::string& name);
  void WatchFailures();
  /// Where to tap (or start a drag) to choose something on the map, a world object.
  engine::Vec2 MapTarget(engine::GameObject& target);
  /// The next icon of the campaign's route not yet played; nullptr when every level is played.
  engine::GameObject* NextCampaignIcon();
  /// A new level begins from a clean slate: nothing of the last one's boss or finger is kept.
  void ForgetLevel();
  /// In the book at the campaign's end: what it shows, the campaign's totals, and the run ends.
  void CloseCampaign();

  LevelStage lastStage_ = LevelStage::None;
  std::string lastScene_;
  bool held_ = false;
  engine::Vec2 heldAt_;
  double nextAction_ = 0;
  double pressedAt_ = 0;
  bool tapUpPending_ = false;
  int dragFramesLeft_ = 0;
  float dragStep_ = 0;
  int menuStep_ = 0;
  // The car's progress under a held finger: when it stalls (a cut-scene took control and gave it
  // back), the finger lifts and presses again, as a child would.
  float progressX_ = 0;
  double progressAt_ = 0;
  bool bossSeen_ = false;
  float lastBossX_ = 0;
  float bossSpeed_ = 0;
  float lastBossY_ = 0;
  float bossClimb_ = 0;  // smoothed vertical pace, at sea
  bool alreadyHeld_ = false;  // the level's dinosaurs were in the book before it was played
  bool watchingLoads_ = false;
  bool finished_ = false;
  bool watchingFailures_ = false;
  std::string failedLoad_;  // set once a load failed: the run ends where the game goes back to
  std::string transcript_;

  using Clock = std::chrono::steady_clock;
  bool campaign_ = false;
  std::vector<std::string> played_;  // the campaign's finished levels, in the order played
  std::set<std::string> skipped_;    // icons whose level is not in the game, said once each
  double sceneAt_ = 0;               // game time when the active scene began
  Clock::time_point sceneWallAt_ = Clock::now();
  std::string level_;  // the level being played, and when it began
  double levelAt_ = 0;
  Clock::time_point levelWallAt_ = Clock::now();
  Clock::time_point campaignWallAt_ = Clock::now();
  bool bookClosed_ = false;
};

}  // namespace dino
