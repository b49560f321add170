#pragma once
#include <string>
#include <vector>

#include "engine/anim/keyframe.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace engine {

/// One animated property of the object or of a descendant at a path of child names ("" = the object).
struct ClipCurve {
  enum class Property { Position, Rotation, Scale, Active, Enabled };
  std::string path;
  Property property = Property::Position;
  std::string component;                 ///< Enabled: the registered type name of the component
  std::vector<Keyframe<Vec3>> vectors;   ///< Position, Scale (local)
  std::vector<Keyframe<float>> angles;   ///< Rotation (local degrees)
  std::vector<Keyframe<bool>> flags;     ///< Active, Enabled (stepped)
};

/// A named clip of keyframes, as a scene lists it under a ClipAnimator's "clips":
/// {"name": "Shake", "loop": false, "curves": [{"path": "Lid", "property": "rotation",
///   "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 15, "curve": "outQuad"}]}]}
/// Properties: position and scale ([x, y] or [x, y, z]), rotation (degrees), active and enabled
/// (bools; enabled also names its "component").
struct AnimationClip {
  std::string name;
  bool loop = false;
  float length = 0;  ///< the last key, unless the clip gives more
  std::vector<ClipCurve> curves;
};

template <> struct FieldTraits<AnimationClip> {
  static std::string Read(const Json& j, AnimationClip& clip, ReadContext& ctx);
};

/// Plays named keyframe clips on a plain object and its children, one at a time.
class ClipAnimator : public Component {
public:
  std::vector<AnimationClip> clips;
  std::string playOnStart;    ///< a clip to play when the object starts; "" for none
  float speed = 1;            ///< factor on time; 0 holds the clip
  bool unscaledTime = false;  ///< advance by real time (plays on while the game is paused)

  static void Describe(Fields<ClipAnimator>& f);

  void Start() override;
  void Update() override;

  /// Plays a clip from its start (its own loop setting holds). False, with a log line, for an unknown name.
  bool Play(const std::string& name);
  /// Holds the pose where it is.
  void Stop();
  /// Whether a clip is playing; with a name, whether that clip is.
  bool IsPlaying(const std::string& name = "") const;
  /// Seconds of a clip; 0 for an unknown name.
  float ClipLength(const std::string& name) const;
  const std::string& currentClip() const { return current_; }
  float time() const { return time_; }

  /// Advances by dt seconds (before speed); Update does this each frame.
  void Step(float dt);

private:
  const AnimationClip* Find(const std::string& name) const;
  void ApplyAt(const AnimationClip& clip, float t);

  std::string current_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace engine
