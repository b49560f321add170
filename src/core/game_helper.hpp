#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/math.hpp"
#include "engine/object/transform.hpp"

namespace dino {

/// Stateless helpers every subsystem uses: curves, the arcs of thrown and shot objects, and positions.
class GameHelper {
public:
  /// The x² coefficient of every arc, in world units: arcs open downward.
  static constexpr float Gravity = -0.05f;

  /// A cubic curve from start to end whose control points sit near the start's x and the end's y.
  static engine::Vec2 BezierPoint(engine::Vec2 start, engine::Vec2 end, float t);
  /// The arc y = Gravity·x² + b·x + c through both points, at x. Two points with the same x give the
  /// arc whose top is at that x and that passes through the first point.
  static engine::Vec2 ParabolaPoint(engine::Vec2 p0, engine::Vec2 p1, float x);
  static float ParabolaSlope(engine::Vec2 p0, engine::Vec2 p1, float x);
  /// The arc that is 0 at x1 and x2.
  static float ParabolaByRoots(float x1, float x2, float x) { return Gravity * (x - x1) * (x - x2); }
  static float ParabolaSlopeByRoots(float x1, float x2, float x) { return Gravity * (2 * x - x1 - x2); }
  /// offset zero entries, then the world position of each transform.
  static std::vector<engine::Vec3> GetPositions(const std::vector<const engine::Transform*>& transforms, int offset);

  /// The point on the play plane z = 0 under a screen point (pixels, top left), seen by the main
  /// camera; (0, 0, 0) when there is no camera or the plane is not in front of it.
  static engine::Vec3 ScreenToPlanePoint(engine::Vec3 screen);
  static engine::Vec3 ScreenToWorldPlane(engine::Vec3 screen) { return ScreenToPlanePoint(screen); }
  /// The first object with exactly this tag among the colliders under the screen point, or nullptr.
  static engine::GameObject* PickTagged(const std::string& tag, engine::Vec3 screen);
  static engine::GameObject* PickTaggedAt(const std::string& tag, engine::Vec3 screen) { return PickTagged(tag, screen); }

  /// Plays the clip "Audios/" + name on the object's own source (added when missing, fully
  /// positional). onFinished comes after the clip's length in game time, unless the object is gone.
  static engine::AudioSource* PlayClipOn(engine::GameObject* object, const std::string& name, bool loop = false,
                                         float volume = 1, float pitch = 1, std::function<void()> onFinished = nullptr);
  static void StopClipOn(engine::GameObject* object);
  /// Fades the object's source to silence over duration; it keeps playing, silently.
  static void FadeClipOn(engine::GameObject* object, float duration);
  static void PlayRandomClip(const std::vector<std::string>& names, float volume = 1, float pitch = 1);

private:
  static void ParabolaCoefficients(engine::Vec2 p0, engine::Vec2 p1, float& b, float& c);
};

}  // namespace dino
