#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the animation components (SkeletonAnimation, SkeletonRenderer, ClipAnimator) with the content factory.
void RegisterAnimComponentTypes(ComponentRegistry& registry);

}  // namespace engine
