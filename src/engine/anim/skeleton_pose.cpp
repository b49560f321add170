/*
 * Turns a rig and skin into bone maps. Reset builds the setup pose, Apply writes sampled keys into
 * a working copy, and UpdateMaps chains the local values into skeleton space. Maps are current
 * only once UpdateMaps has run after the last Apply.
 */
#include "engine/anim/skeleton_pose.hpp"

#include <cmath>

namespace engine {

Affine2 Affine2::FromTRS(Vec2 t, float degrees, Vec2 s) {
  float r = degrees * kDegToRad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

float Affine2::rotation() const { return std::atan2(b, a) * kRadToDeg; }

// A mirror always shows in y: scale (-1, 1) reads back as (1, -1), with rotation() half a turn
// off.
Vec2 Affine2::scale() const {
  float sx = std::sqrt(a * a + b * b);
  float det = a * d - b * c;
  return {sx, sx > 1e-9f ? det / sx : 0.0f};
}

void SkeletonPose::Reset(const SkeletonData& data, const SkinData* skin) {
  setup_.resize(data.bones.size());
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    const BoneData& b = data.bones[i];
    Vec2 f = skin && i < skin->boneScale.size() ? skin->boneScale[i] : Vec2{1, 1};
    setup_[i] = {b.x, b.y, b.rotation, b.scaleX * f.x, b.scaleY * f.y, {}};
  }
  setupColors_.resize(data.slots.size());
  for (std::size_t i = 0; i < data.slots.size(); ++i) {
    bool own = skin && i < skin->slotColor.size() && skin->slotColor[i];
    setupColors_[i] = own ? *skin->slotColor[i] : data.slots[i].color;
  }
  Restart();
}

// Apply leaves unkeyed properties alone, so without this they keep what an earlier animation
// wrote.
void SkeletonPose::Restart() {
  bones_ = setup_;
  slotColors_ = setupColors_;
}

void SkeletonPose::Apply(const AnimationData& anim, float t) {
  for (const BoneTimeline& tl : anim.bones) {
    auto i = static_cast<std::size_t>(tl.bone);
    // A negative index casts to a huge value, so this skips it too.
    if (i >= bones_.size()) continue;
    BonePose& p = bones_[i];
    const BonePose& s = setup_[i];
    // Adds to the setup value, not the current one, so repeated calls don't accumulate: setup 30
    // and key 20 give 50 every time.
    if (!tl.rotate.empty()) p.rotation = s.rotation + Sample(tl.rotate, t);
    if (!tl.translate.empty()) {
      Vec2 v = Sample(tl.translate, t);
      p.x = s.x + v.x;
      p.y = s.y + v.y;
    }
    if (!tl.scale.empty()) {
      Vec2 v = Sample(tl.scale, t);
      p.scaleX = s.scaleX * v.x;
      p.scaleY = s.scaleY * v.y;
    }
  }
  for (const SlotTimeline& tl : anim.slots) {
    auto i = static_cast<std::size_t>(tl.slot);
    if (i >= slotColors_.size() || tl.color.empty()) continue;
    Color k = Sample(tl.color, t), s = setupColors_[i];
    slotColors_[i] = {s.r * k.r, s.g * k.g, s.b * k.b, s.a * k.a};
  }
}

// Needs the rig given to Reset, as bones_ indexes data.bones.
void SkeletonPose::UpdateMaps(const SkeletonData& data) {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    BonePose& p = bones_[i];
    Affine2 local = Affine2::FromTRS({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
    int parent = data.bones[i].parent;
    // The parent's map must already be this pass's, hence parents first.
    p.skeleton = parent >= 0 ? bones_[static_cast<std::size_t>(parent)].skeleton * local : local;
  }
}

}  // namespace engine
