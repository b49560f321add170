/*
 * Binds the two camera component classes to the type names under which the registry knows them.
 */
#include "engine/camera/camera_types.hpp"

#include "engine/camera/camera_shake.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/content/component_registry.hpp"

namespace engine {

void RegisterCameraComponentTypes(ComponentRegistry& r) {
  r.Register<CameraShake>("CameraShake");
  r.Register<FollowCamera>("FollowCamera");
}

}  // namespace engine
