/*
 * Ties a loaded rig to its animation tracks and its pose, and hands out slots and bones in world
 * space. Step advances the tracks and poses at once, while changes to tracks, skin or rig only set
 * dirty_, and pose() catches up when somebody asks. NamedSkin caches what depends on the rig and
 * skin, and tells Pose through setupStale_ when the setup pose must be rebuilt.
 */
#include "engine/anim/skeleton_animation.hpp"

#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"

namespace engine {

void SkeletonAnimation::Describe(Fields<SkeletonAnimation>& f) {
  f.Add("skeleton", &SkeletonAnimation::skeleton).Add("skin", &SkeletonAnimation::skin);
  f.Add("animationName", &SkeletonAnimation::animationName).Add("loop", &SkeletonAnimation::loop);
  f.Add("timeScale", &SkeletonAnimation::timeScale).Add("tint", &SkeletonAnimation::tint);
  f.Add("realTime", &SkeletonAnimation::realTime);
}

void SkeletonAnimation::Awake() {
  // A rig handed over through SetSkeletonData before Awake is kept.
  if (!skeleton.empty() && !data_) Load(skeleton);
}

bool SkeletonAnimation::Load(const std::string& name) {
  auto data = Resources::Load<SkeletonData>(name);
  if (!data) {
    // The loader logged the error and the file; this says who goes undrawn.
    Log::Warning(gameObject().Path() + ": skeleton '" + name + "' did not load; nothing is drawn");
    return false;
  }
  skeleton = name;
  SetSkeletonData(std::move(data));
  return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  // The cached skin points into the old rig, so it must be looked up again even if the name stays
  // the same.
  skinKnown_ = false;
  state_.SetData(data_);
  // The new rig must already be in data_ and state_ here, since names are looked up in it. A skin
  // it doesn't have is cleared, which falls back to the rig's own look.
  if (!skin.empty() && !SetSkin(skin)) skin.clear();
  if (!animationName.empty()) state_.SetAnimation(0, animationName, loop);
  dirty_ = true;
}

// An empty name is valid and passes a null skin on; an unknown one keeps the current skin.
bool SkeletonAnimation::SetSkin(const std::string& name) {
  if (!data_) return false;
  const SkinData* s = name.empty() ? nullptr : data_->FindSkin(name);
  if (!name.empty() && !s) {
    Log::Warning("skeleton '" + data_->name + "' has no skin '" + name + "'");
    return false;
  }
  skin = name;
  state_.SetSkin(s);
  dirty_ = true;
  return true;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loopIt) {
  dirty_ = true;
  return state_.SetAnimation(track, name, loopIt);
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loopIt, float delay) {
  dirty_ = true;
  return state_.AddAnimation(track, name, loopIt, delay);
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
  animationName = name;
  // Compares with what track 0 really plays, not with the old field, so a changed loop setting
  // alone restarts nothing. An idle track reports "", so clearing it again also ends here.
  if (CurrentAnimationName(0) == name) return;
  if (name.empty()) ClearTrack(0);
  else SetAnimation(0, name, loop);
}

const std::string& SkeletonAnimation::CurrentAnimationName(int track) const {
  // Gives the returned reference something that outlives the call when the track is idle.
  static const std::string none;
  const TrackEntry* e = state_.GetCurrent(track);
  return e ? e->name : none;
}

float SkeletonAnimation::Duration(const std::string& name) const {
  const AnimationData* a = state_.FindAnimation(name);
  if (!a) {
    Log::Warning("skeleton '" + (data_ ? data_->name : skeleton) + "' has no animation '" + name + "'");
    return 0;
  }
  return a->duration;
}

void SkeletonAnimation::Update() { Step(realTime ? Time::unscaledDelta : Time::delta); }

void SkeletonAnimation::Step(float dt) {
  if (!data_) return;
  state_.Update(dt * timeScale);
  Pose();
}

const SkinData* SkeletonAnimation::NamedSkin() {
  // skin is a public field, so comparing names also catches a direct write that bypassed SetSkin.
  // skinKnown_ is needed because an empty skin would match the initial empty skinName_ before any
  // lookup. Callers make sure that data_ is set.
  if (skinKnown_ && skinName_ == skin) return namedSkin_;
  skinKnown_ = true;
  skinName_ = skin;
  namedSkin_ = data_->FindSkin(skin);
  setupStale_ = true;
  // The rig and skin are fixed data: a picture's place on its bone stays until they change.
  const SkinData* species = skin.empty() ? nullptr : namedSkin_;
  attachMaps_.resize(data_->slots.size());
  for (std::size_t i = 0; i < data_->slots.size(); ++i) {
    const AttachmentData& a = data_->Attachment(i, species);
    // Scale stays 1 because the picture's size travels separately, in PosedSlot::size.
    attachMaps_[i] = Affine2::FromTRS(a.offset, a.rotation, {1, 1});
  }
  return namedSkin_;
}

void SkeletonAnimation::Pose() {
  dirty_ = false;
  if (!data_) return;
  // Must come before the test of setupStale_, which it sets when the rig or skin has changed.
  const SkinData* named = NamedSkin();
  if (setupStale_) {
    pose_.Reset(*data_, named);
    setupStale_ = false;
  } else {
    pose_.Restart();
  }
  state_.Apply(pose_);
  // Comes after Apply, so that the bone maps include the animated values.
  pose_.UpdateMaps(*data_);
}

const SkeletonPose& SkeletonAnimation::pose() {
  if (dirty_) Pose();
  return pose_;
}

Affine2 SkeletonAnimation::ObjectMap() const {
  const Transform& t = gameObject().transform();
  return Affine2::FromTRS(t.position().xy(), t.rotation(), t.lossyScale().xy());
}

std::vector<PosedSlot> SkeletonAnimation::PosedSlots() {
  std::vector<PosedSlot> out;
  PosedSlots(out);
  return out;
}

void SkeletonAnimation::PosedSlots(std::vector<PosedSlot>& out) {
  if (!data_) {
    out.clear();
    return;
  }
  const SkeletonPose& p = pose();
  Affine2 root = ObjectMap();
  // Also brings attachMaps_ up to date when pose() had nothing to do.
  const SkinData* named = NamedSkin();
  const SkinData* species = skin.empty() ? nullptr : named;
  // Every field of every slot is written below: the kept entries need no clearing first.
  out.resize(data_->slots.size());
  for (std::size_t i = 0; i < data_->slots.size(); ++i) {
    const SlotData& s = data_->slots[i];
    const AttachmentData& a = data_->Attachment(i, species);
    Color c = p.slotColors()[i];
    PosedSlot& slot = out[i];
    slot.name = s.name;
    slot.attachment = a.name;
    // Read from right to left: picture to bone, bone to skeleton, skeleton to world.
    slot.world = root * p.bones()[static_cast<std::size_t>(s.bone)].skeleton * attachMaps_[i];
    slot.size = a.size;
    slot.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    slot.drawOrder = static_cast<int>(i);
  }
}

Affine2 SkeletonAnimation::BoneWorld(const std::string& bone) {
  int i = data_ ? data_->FindBone(bone) : -1;
  if (i < 0) return {};
  return ObjectMap() * pose().bones()[static_cast<std::size_t>(i)].skeleton;
}

}  // namespace engine
