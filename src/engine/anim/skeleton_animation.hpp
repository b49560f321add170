#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_pose.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace engine {

/// Plays a skeleton's animations on tracks and poses its bones and slots each frame; a renderer draws
/// PosedSlots(). Several may sit on one creature (on child objects), each with its own skeleton.
class SkeletonAnimation : public Component {
public:
  std::string skeleton;       ///< skeletons/<name>.json
  std::string skin;           ///< the species variant; empty: the rig's own proportions and colours
  std::string animationName;  ///< played on track 0 when the skeleton loads
  bool loop = true;           ///< for animationName
  float timeScale = 1;        ///< skeleton-wide; negative plays backwards, 0 holds the pose
  Color tint;                 ///< multiplies every slot colour
  bool realTime = false;      ///< advance by unscaled time (plays on while the game is paused)

  static void Describe(Fields<SkeletonAnimation>& f);

  void Awake() override;
  void Update() override;

  /// Loads skeletons/<name>.json (cached): resets the tracks and plays animationName. False, with a log
  /// line, for a missing or broken file; the component then plays and draws nothing.
  bool Load(const std::string& name);
  /// Uses already loaded data (tests and rig makers).
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  bool valid() const { return data_ != nullptr; }
  const SkeletonData* data() const { return data_.get(); }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

  /// Switches the species variant; "" for none. False (and a log line) for an unknown skin.
  bool SetSkin(const std::string& name);

  TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  /// Track 0 plays name with the loop setting, unless it is already playing it (no restart).
  void SetAnimationName(const std::string& name);
  /// The current animation's name on a track, "" when it plays nothing.
  const std::string& CurrentAnimationName(int track = 0) const;
  TrackEntry* GetCurrent(int track = 0) { return state_.GetCurrent(track); }
  bool HasAnimation(const std::string& name) const { return state_.FindAnimation(name) != nullptr; }
  /// Seconds of one pass of an animation; 0 (and a log line) for an unknown name.
  float Duration(const std::string& name) const;
  void ClearTrack(int track) { state_.ClearTrack(track); dirty_ = true; }
  void ClearTracks() { state_.ClearTracks(); dirty_ = true; }

  /// Subscribers to named events (with their string payload) and to finished passes.
  int OnEvent(std::function<void(const AnimationEvent&)> handler) { return state_.onEvent.Add(std::move(handler)); }
  void RemoveEventHandler(int id) { state_.onEvent.Remove(id); }
  int OnComplete(std::function<void(const TrackEntry&)> handler) { return state_.onComplete.Add(std::move(handler)); }
  void RemoveCompleteHandler(int id) { state_.onComplete.Remove(id); }

  AnimationState& state() { return state_; }

  /// Advances by dt seconds (before the time scale) and poses; Update does this each frame.
  void Step(float dt);
  /// The pose in skeleton space, brought up to date with any animation set since the last step.
  const SkeletonPose& pose();
  /// Every slot, in draw order, in world space (through the object's transform as it is now).
  std::vector<PosedSlot> PosedSlots();
  /// The same into out, whose storage a caller that asks every frame keeps.
  void PosedSlots(std::vector<PosedSlot>& out);
  /// A bone's map to world space; identity for an unknown bone.
  Affine2 BoneWorld(const std::string& bone);

private:
  void Pose();
  Affine2 ObjectMap() const;
  /// data_->FindSkin(skin), looked up again only when the name changes; the species' setup pose and
  /// attachment maps are worked out again with it.
  const SkinData* NamedSkin();

  std::shared_ptr<const SkeletonData> data_;
  AnimationState state_;
  SkeletonPose pose_;
  bool dirty_ = true;
  // What NamedSkin found, and for which name; cleared with the rig.
  bool skinKnown_ = false;
  std::string skinName_;
  const SkinData* namedSkin_ = nullptr;
  bool setupStale_ = true;            // the pose's setup is not yet that of the current rig and skin
  std::vector<Affine2> attachMaps_;   // per slot: the picture's map on its bone, for the current skin
};

}  // namespace engine
