#pragma once
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// The title art: the Chinese or the English one by the language, playing in and then looping.
class TitleAnim : public engine::Component {
public:
  std::string startAnim, loopAnim;
  bool CH = false;  ///< kept for the scenes; nothing reads it
  engine::Handle<engine::SkeletonAnimation> chSkeleton, enSkeleton;

  static void Describe(engine::Fields<TitleAnim>& f) {
    f.Add("startAnim", &TitleAnim::startAnim).Add("loopAnim", &TitleAnim::loopAnim).Add("CH", &TitleAnim::CH);
    f.Add("chSkeleton", &TitleAnim::chSkeleton).Add("enSkeleton", &TitleAnim::enSkeleton);
  }

  void Start() override;
};

/// A character of the title scene whose animations the scene's events set.
class TitleRole : public engine::Component {
public:
  std::string run, animation1, animation2;

  static void Describe(engine::Fields<TitleRole>& f) {
    f.Add("run", &TitleRole::run).Add("animation1", &TitleRole::animation1).Add("animation2", &TitleRole::animation2);
  }

  void Start() override { skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true); }
  void PlayAnimation(const std::string& name, bool loop) {
    if (engine::SkeletonAnimation* s = skeleton_.get()) s->SetAnimation(0, name, loop);
  }

private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

}  // namespace dino
