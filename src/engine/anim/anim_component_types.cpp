/*
 * Ties each animation component class to the name the registry knows it by; a renamed string no
 * longer matches content that uses the old one.
 */
#include "engine/anim/anim_component_types.hpp"

#include "engine/anim/clip_animator.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/anim/skeleton_renderer.hpp"
#include "engine/content/component_registry.hpp"

namespace engine {

void RegisterAnimComponentTypes(ComponentRegistry& r) {
  r.Register<ClipAnimator>("ClipAnimator");
  r.Register<SkeletonAnimation>("SkeletonAnimation");
  r.Register<SkeletonRenderer>("SkeletonRenderer");
}

}  // namespace engine
