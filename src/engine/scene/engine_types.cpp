/*
 * Gathers the component types of the animation, audio, camera, input, physics, render and UI
 * modules into the one registry it is given; a further module's types need a call of their own
 * here.
 */
#include "engine/scene/engine_types.hpp"

#include "engine/anim/anim_component_types.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/camera/camera_types.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/render_types.hpp"
#include "engine/ui/ui_component_types.hpp"

namespace engine {

void RegisterEngineComponentTypes(ComponentRegistry& r) {
  RegisterAnimComponentTypes(r);
  RegisterAudioComponentTypes(r);
  RegisterCameraComponentTypes(r);
  RegisterInputComponentTypes(r);
  RegisterPhysicsComponentTypes(r);
  RegisterRenderComponentTypes(r);
  RegisterUIComponentTypes(r);
}

}  // namespace engine
