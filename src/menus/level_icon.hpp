#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// One dinosaur of the level map: it blinks and stirs now and then, and when chosen it roars, the
/// level is stored and the driver screen follows. A level whose scene is not in the game yet shows
/// its `lockGo` and cannot be chosen.
class LevelIcon : public engine::Component {
public:
  std::string idleWink = "idle", idleLong = "cheer", yell = "yell";
  std::string levelName;
  std::string clipName;
  bool carSelect = true;  ///< a land level (car); false: a sea level (boat)
  engine::Handle<engine::GameObject> lockGo;

  static void Describe(engine::Fields<LevelIcon>& f) {
    f.Add("idleWink", &LevelIcon::idleWink).Add("idleLong", &LevelIcon::idleLong).Add("yell", &LevelIcon::yell);
    f.Add("levelName", &LevelIcon::levelName).Add("clipName", &LevelIcon::clipName);
    f.Add("carSelect", &LevelIcon::carSelect).Add("lockGo", &LevelIcon::lockGo);
  }

  static constexpr const char* kNextScene = "13_driver_select";

  void Start() override;
  void Update() override;

  /// Whether the level's scene exists (a locked icon logs and is not chosen).
  bool Playable() const;
  void Select();

  int idleMin = 10, idleMax = 20;
  int nextIdle = 0;
  float idleTimer = 0;

private:
  engine::Routine SelectRoutine();
  void DrawIdle();
  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

}  // namespace dino
