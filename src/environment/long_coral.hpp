#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/math.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "vehicles/vehicle_props.hpp"

namespace engine {
class TapRecognizer;
}

namespace dino {

/// A clump of long coral arms that grabs the submarine swimming too close, wraps its arm tips round
/// the hull one after another and lets go arm by arm as the child taps it. While held, a finger on
/// the screen makes the submarine strain: the coral shakes and hums. When the last arm lets go the
/// level goes back to exploring. It catches once.
class LongCoral : public CoralHold {
public:
  std::string idle;
  std::string attach;
  float dis = 1;
  engine::Handle<engine::ParticleSystem> ps;
  std::vector<engine::Handle<engine::SkeletonAnimation>> skeletons;
  std::vector<engine::Handle<engine::GameObject>> points;
  std::vector<std::string> catchClips{"dt_08_05_01", "dt_08_05_02", "dt_08_05_03", "dt_08_05_04"};
  std::vector<std::string> releaseClips{"dt_08_05_out_01", "dt_08_05_out_02", "dt_08_05_out_03", "dt_08_05_out_04"};
  static constexpr const char* kHum = "dt_08_05_huang";
  static constexpr const char* kTapMessage = "OnCoralTap";

  static void Describe(engine::Fields<LongCoral>& f) {
    f.Add("idle", &LongCoral::idle).Add("attach", &LongCoral::attach).Add("dis", &LongCoral::dis);
    f.Add("ps", &LongCoral::ps).Add("skeletons", &LongCoral::skeletons).Add("points", &LongCoral::points);
  }

  void Awake() override;
  void Start() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  /// A tap on the coral once it holds the submarine: the first only counts, each further one frees
  /// the next arm; taps while an arm is still going back are lost.
  void OnCoralTap();
  /// The child strains (on) or lets go of the screen (off).
  void SetStruggle(bool struggling) override;

  bool busy() const { return busy_; }
  int tapCount() const { return tapCount_; }
  bool caught() const { return caught_; }
  /// The clip of arm k from a list of clips: the lists hold four, so further arms take them in turn.
  static const std::string& ClipFor(const std::vector<std::string>& list, int k);

private:
  engine::Routine WrapRoutine(engine::Vec3 a, engine::Vec3 b);
  engine::Routine ReleaseRoutine(int k);
  engine::TapRecognizer* Taps();
  void FadeHum();

  bool busy_ = false;
  bool caught_ = false;
  int tapCount_ = 0;
  std::vector<engine::Vec3> startPositions_;
  engine::Tween humFade_;
};

}  // namespace dino
