#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "dinosaurs/boss_controller.hpp"

namespace dino {

class LandBoss;

/// One of the land boss's animation settings, named by the member that holds it, so that data can
/// say "the yell" while the name itself comes from the object's settings.
using LandBossAnimation = std::string LandBoss::*;

/// An animation queued on track 0.
struct LandBossStep {
  LandBossAnimation animation = nullptr;
  bool loop = false;
  float delay = 0;  ///< seconds, as AddAnimation takes it
};

/// The clips a land boss plays; names of the sound list, "" for none.
struct LandBossClips {
  std::vector<std::string> hitCries;       ///< one at random per survived hit
  std::vector<std::string> footsteps;      ///< on "down" and "jump" events
  std::vector<std::string> sandFootsteps;  ///< instead, once the level says the ground is sand
  std::string roar;          ///< the battle-entry and the scripted roar
  std::string backRoar;      ///< back at the battle position
  std::string strikeVoice;   ///< through the audio manager as the strike animation starts
  std::string strikeCar = "crash_car";
  std::string strikeDino = "crash_dino";
  std::string defeatVoice;   ///< the cry of the last hit
  std::string defeatRoar;    ///< once the last hit has played
  std::string counterRoar;   ///< of the counter-attack or the dodge
  std::string enragedPause;  ///< at the battle place, once enraged
  std::string preyQuake;     ///< on the prey when the boss is back at its place
};

/// How the boss closes in on one of its targets and strikes it; seconds.
struct LandBossApproach {
  float slack = 0;       ///< × the current speed, added to the reach: the distance at which it goes in
  float close = 0.05f;   ///< the closing move to its strike distance
  float hop = 0;         ///< the supporter hops for this long as the boss closes in; 0: no hop
  float wait = 0.05f;    ///< from the start of the closing move to the strike animation
  float windup = 1.15f;  ///< from the strike animation to the impact
};

/// The numbers in which the land bosses' battles differ.
struct LandBossTiming {
  float moveWait = 2;  ///< seconds in move before the next charge
  LandBossApproach atVehicle{};
  LandBossApproach atSupporter{0.5f, 0.5f, 0.5f, 0.5f, 1.15f};
};

/// What the boss does in state counter while one animation plays.
struct LandBossCounterPhase {
  enum class End {
    stays,      ///< the counter goes on
    rush,       ///< the charge resumes at once
    afterFall,  ///< the charge resumes, with the walk, once fallTime has passed in this phase
  };
  LandBossAnimation animation = nullptr;
  bool collider = false;
  float retreat = 0;          ///< units per second it backs away to the right
  bool clearBullets = false;  ///< every frame: the roar blows the player's bullets in flight away
  End end = End::stays;
};

/// The counter-attack on a counted hit.
struct LandBossCounter {
  int onHit = 0;         ///< the hitCount that starts it; 0: the species has none
  bool repeats = false;  ///< hitCount starts over, so every onHit-th hit counters; else it comes once
  bool enrages = false;  ///< from then on it charges and goes back running
  std::vector<LandBossStep> steps;  ///< queued after the hit
  float roarDelay = 0;   ///< seconds from the hit to the counter roar
};

/// The dodge: every `every`-th counted hit arms it and turns the boss "NotEnemy"; the first player
/// bullet inside the watch circle (radius rayRadius, centred rayRadius above the boss) then makes it
/// leap back, and it is "Enemy" again once its roar has died away.
struct LandBossDodge {
  int every = 0;               ///< 0: the species does not dodge
  bool armedHitsFree = false;  ///< a volley that still strikes while armed costs no health
  LandBossAnimation leap = nullptr;  ///< then a yell and the walk
  float roarAfter = 0;         ///< seconds from the leap to the roar
  float hittableAfter = 2;     ///< seconds from the roar to turning "Enemy" again
};

/// What PerformScriptedAction does for a level script.
enum class LandBossScripted {
  none,  ///< the base's: one frame, neither callback
  roar,  ///< before, the roar, once it has settled in idle (and scriptedSettle more seconds), after
};

/// Everything in which one land boss species differs from another, short of its own scripted routines.
struct LandBossProfile {
  std::string species;
  // Defaults of the settings; the object's own settings override them.
  float attackPlayerDistance = 8.5f;
  float attackSupDistance = 0;
  bool ownSupporterDistance = false;  ///< false: attackPlayerDistance serves against the supporter too
  int playerBoundary = 535;

  LandBossClips clips;
  LandBossTiming timing;
  /// The states in which a striking volley in battle counts as a hit.
  std::vector<BossState> hitStates{BossState::rush, BossState::counter, BossState::goback};
  LandBossAnimation pursuitHitRun = nullptr;  ///< queued after a hit in the pursuit; nullptr: run
  LandBossCounter counter;
  std::vector<LandBossCounterPhase> counterPhases;  ///< state counter, whether from a counter or a dodge
  LandBossDodge dodge;
  /// Queued at the end of the pause in move once enraged (the boss faces left, its collider on);
  /// empty: the walk, as before.
  std::vector<LandBossStep> enragedPause;
  LandBossScripted scripted = LandBossScripted::none;
  float scriptedSettle = 0;  ///< seconds after the scripted roar has settled in idle
};

/// The profile of a land boss species by its class name ("Bahariasaurus", "Ceratosaurus",
/// "Baryonyx", "Suchomimus", "Dilophosaurus", "Carnotaurus"); nullptr for any other name.
const LandBossProfile* LandBossProfileOf(std::string_view species);

}  // namespace dino
