#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the camera package's component types (FollowCamera, CameraShake) in the factory.
void RegisterCameraComponentTypes(ComponentRegistry& r);

}  // namespace engine
