#pragma once
#include <string>
#include <vector>

#include "dinosaurs/prey_controller.hpp"

namespace dino {

/// The clips a sea prey plays; each species fills them in its constructor.
struct SeaPreyClips {
  std::vector<std::string> cries;  ///< one at random when the boss closes in
  float cryVolume = 0.8f;
};

/// The shared core of the sea prey: it swims ahead facing right with its escape animation through
/// the pursuit, cowers in its hiding place, and cries when the boss closes in. The level scripts turn
/// it with FaceRight and PointAt. A species sets its clips in its constructor and overrides the hooks
/// where it behaves apart (what it shows in hiding, what follows a cry).
class SeaPrey : public PreyController {
public:
  std::string idle, astonish, escape;
  SeaPreyClips clips;

  template <class T> static void DescribeSeaPrey(engine::Fields<T>& f) {
    DescribePrey(f);
    f.Add("idle", &T::idle).Add("astonish", &T::astonish).Add("escape", &T::escape);
  }
  static void Describe(engine::Fields<SeaPrey>& f) { DescribeSeaPrey(f); }

  void SetStage(LevelStage newStage) override;
  void OnHidden() override;
  /// One cry at random on itself; with followUp, AfterCry once the cry has played.
  void Cry(bool followUp) override;

  /// Base scale × (1, 1, 1) when right, × (−1, 1, 1) when not.
  void FaceRight(bool right) { Face(right); }
  /// Its right axis toward the point, or away from it.
  void PointAt(engine::Vec3 point, bool toward);

protected:
  /// The looping animation of its hiding place.
  virtual const std::string& HideAnimation() const { return idle; }
  /// What a species does once a cry with follow-up has played.
  virtual void AfterCry() {}
};

}  // namespace dino
