#pragma once

namespace engine {

class Engine;

/// Adds the engine's modules (physics, tweens, input, audio, net, rendering) to a new engine, in
/// the order their frame hooks must run. Called once by the Engine's constructor.
void InstallEngineSystems(Engine& engine);

}  // namespace engine
