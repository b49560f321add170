#pragma once

namespace engine {

/// Registers the camera package's component types (FollowCamera, CameraShake) in the factory.
void RegisterCameraComponentTypes();

}  // namespace engine
