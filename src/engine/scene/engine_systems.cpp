#include "engine/scene/engine_systems.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/net/http_client.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/scene/engine.hpp"
#include "engine/tween/tween_system.hpp"

namespace engine {

void InstallEngineSystems(Engine& engine) {
  // Headless, nobody listens: mix on the frame clock so a run repeats itself.
  AudioDeviceDef audio;
  audio.preferred = engine.headless() ? AudioOutput::Loopback : AudioOutput::Device;
  engine.AddSystem(std::make_unique<AudioSystem>(audio));
  engine.AddSystem(std::make_unique<HttpClient>());
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  engine.AddSystem(std::make_unique<TweenSystem>());
}

}  // namespace engine
