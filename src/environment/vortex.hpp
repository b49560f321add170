#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/routine.hpp"

namespace dino {

/// A whirlpool: the submarine that swims in loses control and is carried round the whirl path; when
/// it comes out, a sea boss that is not far ahead roars at it and waits before the chase goes on.
class Vortex : public engine::Component {
public:
  int time = 4;  ///< seconds along the whirl path
  std::vector<engine::Handle<engine::GameObject>> paths;
  engine::Handle<engine::Collider2D> boxCollider;
  static constexpr float kFarAhead = 10;  ///< a boss further ahead than this does not react
  static constexpr float kReactionTime = 3.5f;

  static void Describe(engine::Fields<Vortex>& f) {
    f.Add("time", &Vortex::time).Add("paths", &Vortex::paths).Add("boxCollider", &Vortex::boxCollider);
  }

  void OnTriggerEnter2D(engine::Collider2D& other) override;

  /// After the whirl: the boss at bossX reacts unless it is more than kFarAhead ahead of playerX.
  static bool BossReacts(float bossX, float playerX) { return !(bossX > playerX && bossX - playerX > kFarAhead); }
  bool carrying() const { return carrying_; }

private:
  void OnPathDone(engine::GameObject* carried);
  engine::Routine BossReactionRoutine(bool bossAhead);
  bool carrying_ = false;
};

}  // namespace dino
