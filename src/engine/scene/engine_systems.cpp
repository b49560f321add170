#include "engine/scene/engine_systems.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/camera/camera_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/net/http_client.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/engine.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void InstallEngineSystems(Engine& engine) {
  // Input first: touches of this frame reach the UI and the detectors before anything runs.
  engine.AddSystem(std::make_unique<InputSystem>());
  // Headless, nobody listens: mix on the frame clock so a run repeats itself.
  AudioDeviceDef audio;
  audio.preferred = engine.headless() ? AudioOutput::Loopback : AudioOutput::Device;
  engine.AddSystem(std::make_unique<AudioSystem>(audio));
  engine.AddSystem(std::make_unique<HttpClient>());
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  engine.AddSystem(std::make_unique<TweenSystem>());
  // The camera follows after the late tweens have moved what it follows.
  engine.AddSystem(std::make_unique<CameraSystem>());
  engine.AddSystem(std::make_unique<UISystem>());
  engine.AddSystem(std::make_unique<RenderSystem>(engine));
}

}  // namespace engine
