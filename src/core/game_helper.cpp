/*
 * Stateless helpers for flight paths, picking and sound. The parabola functions share one
 * coefficient solver, so point and slope describe the same curve. The picking functions project a
 * screen position through the main camera, and the clip functions work on an AudioSource held by
 * the given object, except PlayRandomClip, which goes through MgrAudio.
 */
#include "core/game_helper.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_resource.hpp"
#include "core/mgr_tool.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

#include <algorithm>
#include <cmath>

namespace dino {

using engine::Vec2;

// A cubic curve whose control points both lie near p0's x and p1's height. From (0, 0) to (10, 5),
// b = -2 and c = 1 give (-2, 4) and (2, 6), so the path leans back and climbs before crossing
// over; t = 0.5 gives (1.25, 4.375).
Vec2 GameHelper::BezierPoint(Vec2 p0, Vec2 p1, float t) {
  float b = 0.2f * (p0.x - p1.x);
  float c = 0.2f * (p1.y - p0.y);
  Vec2 c1{p0.x + b, p1.y - c};
  Vec2 c2{p0.x - b, p1.y + c};
  float u = 1 - t;
  return p0 * (u * u * u) + c1 * (3 * t * u * u) + c2 * (3 * t * t * u) + p1 * (t * t * t);
}

void GameHelper::ParabolaCoefficients(Vec2 p0, Vec2 p1, float& b, float& c) {
  const float a = Gravity;
  if (std::fabs(p1.x - p0.x) < 1e-6f) {
    b = -2 * a * p0.x;  // top of the arc at that x; dividing by the zero width would give NaN
  } else {
    // Subtracting y = a*x*x + b*x + c at the two points removes c and leaves b. If a were -1,
    // going from (0, 0) to (4, 0) would give b = 16 / 4 = 4 and c = 0, a peak of 4 at x = 2.
    b = ((p1.y - p0.y) - a * (p1.x * p1.x - p0.x * p0.x)) / (p1.x - p0.x);
  }
  c = p0.y - a * p0.x * p0.x - b * p0.x;
}

Vec2 GameHelper::ParabolaPoint(Vec2 p0, Vec2 p1, float x) {
  float b, c;
  ParabolaCoefficients(p0, p1, b, c);
  return {x, Gravity * x * x + b * x + c};
}

float GameHelper::ParabolaSlope(Vec2 p0, Vec2 p1, float x) {
  float b, c;
  ParabolaCoefficients(p0, p1, b, c);
  return 2 * Gravity * x + b;
}

// The first offset slots stay at the default for the caller to fill, and a null transform leaves
// its slot at the default too, so indices still line up: offset 1 with A, null, B gives four
// entries, with A at 1 and B at 3.
std::vector<engine::Vec3> GameHelper::GetPositions(const std::vector<const engine::Transform*>& transforms, int offset) {
  offset = std::max(0, offset);
  std::vector<engine::Vec3> out(static_cast<std::size_t>(offset) + transforms.size());
  for (std::size_t i = 0; i < transforms.size(); ++i)
    if (transforms[i]) out[static_cast<std::size_t>(offset) + i] = transforms[i]->position();
  return out;
}

engine::Vec3 GameHelper::ScreenToPlanePoint(engine::Vec3 screen) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {};
  // A failed projection also returns the zero vector, so callers cannot tell it from a real hit at
  // the origin.
  return camera->ScreenToPlanePoint(screen.xy(), 0).value_or(engine::Vec3{});
}

engine::GameObject* GameHelper::PickTagged(const std::string& tag, engine::Vec3 screen) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  auto world = camera->ScreenToPlanePoint(screen.xy(), 0);
  if (!world) return nullptr;
  // A ray of zero length tests just the one point; the first hit carrying the tag wins.
  for (const auto& hit : engine::Physics2D::RaycastAll(world->xy(), {0, 0}, 0, engine::Physics2D::kAllLayers)) {
    if (!hit.collider) continue;
    engine::GameObject& obj = hit.collider->gameObject();
    engine::Log::Info(obj.name());
    if (obj.tag() == tag) return &obj;
  }
  return nullptr;
}

engine::AudioSource* GameHelper::PlayClipOn(engine::GameObject* object, const std::string& name, bool loop, float volume,
                                            float pitch, std::function<void()> onFinished) {
  if (!object) return nullptr;
  auto* source = object->GetComponent<engine::AudioSource>();
  if (!source) {
    source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->spatialBlend = 1;
  }
  MgrResource* res = App::GetResource();
  auto clip = res ? res->LoadAs<engine::AudioClip>(name, ResourceRoot::AudioRoot) : nullptr;
  // Failing here leaves an existing source with its previous clip and settings, and onFinished is
  // not scheduled.
  if (!clip) {
    engine::Log::Warning("There is no this audio clip : " + name);
    return nullptr;
  }
  source->SetClip(clip);
  source->loop = loop;
  source->volume = volume;
  source->pitch = pitch;
  source->Play();
  if (onFinished)
    if (MgrTool* tool = App::GetTool()) tool->DelayCall(clip->length(), object, std::move(onFinished), false);
  return source;
}

void GameHelper::StopClipOn(engine::GameObject* object) {
  if (!object) return;
  if (auto* source = object->GetComponent<engine::AudioSource>()) source->Stop();
}

void GameHelper::FadeClipOn(engine::GameObject* object, float duration) {
  if (!object) return;
  auto* source = object->GetComponent<engine::AudioSource>();
  if (!source) return;
  // Only the volume goes down; the source is not stopped, and PlayClipOn sets the volume again at
  // its next start.
  engine::tweens::Value(source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, 0.0f,
                        duration)
      .SetEase(engine::Ease::Linear);
}

void GameHelper::PlayRandomClip(const std::vector<std::string>& names, float volume, float pitch) {
  if (names.empty()) return;  // nothing to pick from
  int i = engine::Random::Range(0, static_cast<int>(names.size()));
  if (MgrAudio* audio = App::GetAudio())
    audio->PlaySound(names[static_cast<std::size_t>(i)], false, volume, pitch, nullptr, false);
}

}  // namespace dino
