#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the animation components (SkeletonAnimation, ClipAnimator) with the content factory.
void RegisterAnimComponentTypes(ComponentRegistry& registry);

}  // namespace engine
