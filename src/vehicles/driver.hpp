#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace dino {

/// The child at the wheel: the names of its animations, which the vehicle copies, and its voice lines.
/// Each kind of line is locked while one of its clips plays, so repeated triggers never stack the same
/// kind; different kinds may overlap.
class Driver : public engine::Component {
public:
  std::string drive, idle, frighten, focus, frown, cheer1, cheer2, brake, start, retreat;
  engine::Handle<engine::SkeletonAnimation> driver;
  bool boy = true;
  std::vector<std::string> frightenAudios, focusAudios, cheerAudios, hitAudios;
  std::vector<std::string> boyExcitedLines{"dino_excited1", "dino_excited2", "dino_excited3"};
  std::vector<std::string> girlExcitedLines{"dino_excited4", "dino_excited5", "dino_excited6"};
  bool frightenPlaying = false, focusPlaying = false, cheerPlaying = false, hitPlaying = false,
       excitedPlaying = false;

  static void Describe(engine::Fields<Driver>& f) {
    f.Add("drive", &Driver::drive).Add("idle", &Driver::idle).Add("frighten", &Driver::frighten);
    f.Add("focus", &Driver::focus).Add("frown", &Driver::frown).Add("cheer1", &Driver::cheer1);
    f.Add("cheer2", &Driver::cheer2).Add("brake", &Driver::brake).Add("start", &Driver::start);
    f.Add("retreat", &Driver::retreat).Add("boy", &Driver::boy);
    f.Add("frightenAudios", &Driver::frightenAudios).Add("focusAudios", &Driver::focusAudios);
    f.Add("cheerAudios", &Driver::cheerAudios).Add("hitAudios", &Driver::hitAudios);
  }

  void Awake() override;

  void PlayFrightenVoice();
  void PlayFocusVoice();
  /// cheerAudios[index]; the caller pairs index 0 with cheer1 and 1 with cheer2.
  void PlayCheerVoice(int index);
  /// Locked until 0.5 s after the clip ends.
  void PlayHitVoice();
  void PlayExcitedVoice();
  /// Unlocked, at volume 1.
  void PlayRandomVoice(const std::vector<std::string>& clips);

  void EndFrightenVoice() { frightenPlaying = false; }
  void EndFocusVoice() { focusPlaying = false; }
  void EndCheerVoice() { cheerPlaying = false; }
  void EndHitVoice() { hitPlaying = false; }
  void EndExcitedVoice() { excitedPlaying = false; }

private:
  /// Plays clip under lock, releasing it after the clip's length plus extra seconds. A silent line
  /// (no clip) releases the lock at once, so the next trigger may speak.
  void PlayLocked(bool Driver::*lock, const std::string& clip, float extra);
};

}  // namespace dino
