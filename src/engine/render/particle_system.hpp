#pragma once
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

/// A point emitter: particles leave the object's position along its up direction (spread over
/// spreadAngle), live startLifetime seconds of game time, fall with gravity and fade out. They
/// live in world space, so a moving emitter leaves a trail. Random draws come from the game's one
/// generator, so a headless run repeats itself.
class ParticleSystem : public Renderer {
public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;          ///< seconds of emission when not looping
  float emissionRate = 10;     ///< particles per second
  Color startColor{};
  float startSpeed = 5;        ///< world units per second
  float startLifetime = 5;     ///< seconds
  float startSize = 0.5f;      ///< world units
  float gravity = 0;           ///< multiples of 9.81 m/s² downwards
  float spreadAngle = 30;      ///< degrees, the whole cone
  float radius = 0;            ///< particles start anywhere within this distance of the emitter
  int maxParticles = 1000;
  std::string sprite;          ///< picture under assets/art/; empty: a soft round dot

  static void Describe(Fields<ParticleSystem>& f) {
    f.Add("playOnAwake", &ParticleSystem::playOnAwake).Add("looping", &ParticleSystem::looping);
    f.Add("duration", &ParticleSystem::duration).Add("emissionRate", &ParticleSystem::emissionRate);
    f.Add("startColor", &ParticleSystem::startColor).Add("startSpeed", &ParticleSystem::startSpeed);
    f.Add("startLifetime", &ParticleSystem::startLifetime).Add("startSize", &ParticleSystem::startSize);
    f.Add("gravity", &ParticleSystem::gravity).Add("spreadAngle", &ParticleSystem::spreadAngle);
    f.Add("radius", &ParticleSystem::radius).Add("maxParticles", &ParticleSystem::maxParticles);
    f.Add("sprite", &ParticleSystem::sprite);
    DescribeSorting(f);
  }

  /// Starts emitting (again) from the beginning of the duration.
  void Play();
  /// Stops emitting; the particles alive live out their lives.
  void Stop();
  /// Removes every particle at once.
  void Clear() { particles_.clear(); }
  /// Emits count particles now.
  void Emit(int count);
  bool isEmitting() const { return emitting_; }
  /// Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Awake() override;
  void Update() override;
  Bounds ComputeBounds() override;
  void Draw(DrawContext& ctx) override;

private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };
  void Simulate(float dt);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // fractional particles carried to the next frame
};

}  // namespace engine
