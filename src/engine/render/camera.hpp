#pragma once
#include <cmath>
#include <optional>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/render/material.hpp"

namespace engine {

/// The pinhole projection of one camera for one frame: the camera looks along +z from its position,
/// the screen is in pixels with (0, 0) at the top-left corner and y pointing down (as SDL's events).
/// A world point at distance d in front of the camera moves focal / d pixels per world unit, so far
/// layers move slower than near ones.
struct Projection {
  Vec3 eye;              ///< camera position, world units
  float focal = 1;       ///< pixels per world unit at distance 1
  float width = 1, height = 1;  ///< viewport, pixels
  float nearClip = 0.3f;

  static Projection Make(Vec3 eye, float fieldOfViewDegrees, float width, float height, float nearClip);

  /// Pixels per world unit on a plane at distance depth in front of the camera.
  float PixelsPerUnit(float depth) const { return focal / depth; }
  /// Screen x, y in pixels and z = distance in front of the camera (world units). Inline: every
  /// sprite corner of every frame comes through here.
  Vec3 WorldToScreen(Vec3 world) const {
    float depth = world.z - eye.z;
    // Behind the eye a point has no picture; keep the arithmetic finite.
    float d = std::fabs(depth) < 1e-6f ? 1e-6f : depth;
    float s = focal / d;
    return {width * 0.5f + (world.x - eye.x) * s, height * 0.5f - (world.y - eye.y) * s, depth};
  }
  /// screen.z is the distance in front of the camera at which the point lies.
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// Where the ray through a screen point meets the plane z = planeZ; nothing when the plane is
  /// behind the camera or the ray runs along it.
  std::optional<Vec3> ScreenToPlane(Vec2 screen, float planeZ = 0) const;
  /// Half width and half height of the view, in world units, at a distance in front of the camera.
  Vec2 HalfExtentsAt(float depth) const { return {width * 0.5f * depth / focal, height * 0.5f * depth / focal}; }
};

/// A perspective camera: its object's position (with z) is the eye, it looks along +z. The main
/// camera is the first enabled one flagged main; the screen size is the platform's.
class Camera : public Component {
public:
  float fieldOfView = 60;  ///< vertical, degrees, clamped to 1..179
  Color background{0.53f, 0.81f, 0.98f, 1};
  bool main = true;
  float nearClip = 0.3f;   ///< nothing nearer than this (world units) is drawn
  int depth = 0;           ///< cameras draw in increasing depth; the first clears the frame
  /// Width / height of the screen the view is framed for. On a narrower screen the vertical view
  /// widens until it shows as much across as that screen would, so nothing framed falls off the
  /// sides. 0: the field of view holds on every screen.
  float referenceAspect = 0;
  /// A screen effect drawn over this camera's picture; the empty shader draws none.
  Material effect{"", Color{}, {}};

  static void Describe(Fields<Camera>& f) {
    f.Add("fieldOfView", &Camera::fieldOfView).Add("background", &Camera::background).Add("main", &Camera::main);
    f.Add("nearClip", &Camera::nearClip).Add("depth", &Camera::depth).Add("effect", &Camera::effect);
    f.Add("referenceAspect", &Camera::referenceAspect);
  }

  /// The first enabled main camera of the loaded scenes, or nullptr.
  static Camera* Main();
  /// Every enabled camera, in drawing order (depth, then the order they were enabled).
  static std::vector<Camera*> AllEnabled();

  /// Added to the eye when drawing and converting (the shake component writes it).
  Vec2 shakeOffset{};

  Vec3 eye() const;
  Projection projection() const;
  /// The vertical field of view drawn with: fieldOfView, widened on screens narrower than referenceAspect.
  float EffectiveFieldOfView() const;
  float pixelWidth() const;
  float pixelHeight() const;
  float aspect() const { return pixelWidth() / pixelHeight(); }

  Vec3 WorldToScreenPoint(Vec3 world) const { return projection().WorldToScreen(world); }
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return projection().ScreenToWorld(screen); }
  std::optional<Vec3> ScreenToPlanePoint(Vec2 screen, float planeZ = 0) const {
    return projection().ScreenToPlane(screen, planeZ);
  }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
