/*
 * Simulates particles in world space and draws each as an upright square. A step moves and ages
 * the living ones, removes the expired, then emits what the rate has built up, so new particles
 * first move on the following step. Bounds and drawing read the same particle list and leave it
 * unchanged.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

// Living particles stay and still count towards maxParticles; just the clock and the owed fraction
// restart.
void ParticleSystem::Play() {
  emitting_ = true;
  elapsed_ = 0;
  owed_ = 0;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Emit(int count) {
  const Transform& t = transform();
  Vec3 origin = t.position();
  Vec2 up = t.up();
  float base = std::atan2(up.y, up.x);
  // At the cap the rest of count is dropped, not owed for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(maxParticles, 0); ++i) {
    float half = spreadAngle * 0.5f * kDegToRad;
    float a = base + Random::Range(-half, half);
    Vec3 start = origin;
    if (radius > 0) {
      // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the radius,
      // which encloses a quarter of the area.
      float r = radius * std::sqrt(Random::Value());
      float phi = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
      start += Vec3{r * std::cos(phi), r * std::sin(phi), 0};
    }
    // The lifetime stays above zero because Draw divides by it.
    particles_.push_back(Particle{start, Vec3{std::cos(a), std::sin(a), 0} * startSpeed, 0,
                                  std::max(startLifetime, 1e-3f), startSize, startColor});
  }
}

void ParticleSystem::Update() { Simulate(Time::delta); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * kGravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  elapsed_ += dt;
  owed_ += std::max(emissionRate, 0.0f) * dt;
  // Whole particles go out and the fraction carries over: at 10 per second and steps of 0.016,
  // each adds 0.16, so the first appears on the seventh.
  int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
  if (!looping && elapsed_ >= duration) emitting_ = false;
}

Bounds ParticleSystem::ComputeBounds() {
  Vec3 origin = transform().position();
  Bounds b{origin, origin};
  for (auto& p : particles_) {
    b.Encapsulate(p.position - Vec3{p.size, p.size, 0} * 0.5f);
    b.Encapsulate(p.position + Vec3{p.size, p.size, 0} * 0.5f);
  }
  return b;
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  int image = -1;
  if (sprite.empty()) {
    if (RenderSystem* rs = RenderSystem::Current()) image = rs->dotImage();
  } else {
    // One image serves the whole system, sized for startSize at the emitter's distance; the
    // minimum of 1 keeps that size finite when the emitter is at or behind the eye.
    float ppu = ctx.projection.PixelsPerUnit(std::max(transform().position().z - ctx.projection.eye.z, 1.0f));
    bool standIn = false;  // asked again next frame anyway
    image = ctx.atlas.ImageSoon(sprite, startSize * ppu, standIn);
  }
  if (image < 0) return;
  for (auto& p : particles_) {
    Vec3 s = ctx.projection.WorldToScreen(p.position);
    if (s.z < ctx.projection.nearClip) continue;
    float half = p.size * 0.5f * ctx.projection.PixelsPerUnit(s.z);
    Vec2 c[4] = {{s.x - half, s.y - half}, {s.x - half, s.y + half}, {s.x + half, s.y - half}, {s.x + half, s.y + half}};
    // Fade over the last half of the life, so particles never blink out.
    float life = p.age / p.lifetime;
    // At three quarters of its life a particle has (1 - 0.75) * 2 = 0.5 of its alpha left.
    float fade = life < 0.5f ? 1.0f : math::Clamp01((1.0f - life) * 2.0f);
    ctx.list.Quad(image, c, 0, 0, 1, 1, ToSDLColor(p.color * material.color, fade));
  }
}

}  // namespace engine
