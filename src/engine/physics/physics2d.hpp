#pragma once
#include <vector>

#include "engine/content/json_fwd.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/physics_types.hpp"

namespace engine {

/// Project-wide physics settings (gravity, which layers collide) and queries over the active and the
/// persistent scene's worlds. Layer masks are bits of object layers (Layers::Mask).
class Physics2D {
public:
  static constexpr unsigned kAllLayers = ~0u;
  /// Everything but "Ignore Raycast".
  static constexpr unsigned kDefaultRaycastLayers = ~Layers::Mask(2);

  static Vec2 gravity();
  static void SetGravity(Vec2 metresPerSecondSquared);

  /// The collision matrix; a change re-filters every collider at the next step.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  /// The layers that a collider on `layer` collides with.
  static unsigned GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, unsigned mask);

  /// Reads the project file's "physics" section: {"gravity": [x, y], "ignore": {"Layer": ["Layer", ...]}}.
  /// Unknown layer names are logged and skipped; a missing section leaves the defaults.
  static void LoadSettings(const Json& project);
  static void ResetSettings();
  /// Bumped by every matrix change, so worlds know to re-filter.
  static unsigned settingsGeneration();

  static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask = kDefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vec2 center, float radius, unsigned layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, unsigned layerMask = kDefaultRaycastLayers);
  /// The nearest hit along the ray; a zero direction reports a collider at the origin.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              unsigned layerMask = kDefaultRaycastLayers);
  /// Every hit, nearest first; a zero direction gives every collider at the origin (distance 0).
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              unsigned layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
