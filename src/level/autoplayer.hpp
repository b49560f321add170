#pragma once
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "core/level_stage.hpp"

namespace dino {

/// The built-in player behind --autoplay. It plays the way a child does and only through the touch
/// input path: taps through overlays and finish screens, holds a finger ahead of the vehicle while
/// exploring, and aims at the boss and lets go to fire in the chase and the battle. It prints each
/// stage change and the result on standard output (the release log is off).
class Autoplayer : public engine::Component {
public:
  void Awake() override;
  void Update() override;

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
};

}  // namespace dino
