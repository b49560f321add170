#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/floating_object.hpp"

namespace engine {
class MeshRenderer;
}

namespace dino {

enum class WaterType : std::int32_t { Animation = 0, Interaction = 1 };
enum class WaterShape : std::int32_t {
  Rectangle = 0,
  BottomEllipse = 1,
  RightHalfBottomEllipse = 2,
  LeftHalfBottomEllipse = 3,
  TopEllipse = 4
};

class Water;

/// One surface segment's trigger: a body crossing it, either way, splashes the water there.
class WaterDetector : public engine::Component {
public:
  static void Describe(engine::Fields<WaterDetector>&) {}
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

private:
  void Cross(engine::Collider2D& other);
  engine::Handle<Water> water_;
};

/// A strip of spring-linked surface nodes drawn as a coloured mesh: bodies crossing the surface make
/// it wave and splash, and bodies with a FloatingObject float in it. Only the nodes near the camera
/// are simulated.
class Water : public engine::Component {
public:
  WaterType _Type = WaterType::Interaction;
  WaterShape _Shape = WaterShape::Rectangle;
  engine::Color surfaceColor{1, 1, 1, 0.5f};
  engine::Color deepColor{0, 0.5f, 0.5f, 1};
  std::string waterMaterial;  ///< a picture for the mesh, or none for plain colours
  engine::Vec2 _Size{10, 2};
  int _EdgeCount = 20;
  int _MaxActiveNodes = 200;
  float _Tension = 0.02f, _Damping = 0.04f, _Spread = 0.05f;
  int _IdleWaveNum = 0;
  float _IdleWaveForce = 0, _IdleWavesSpeed = 0;
  engine::TemplateRef _Splash;
  engine::Color _SplashColor{1, 1, 1, 1};
  float _SplashRate = 0.1f;
  std::vector<std::string> _SplashAudios, _IntoWaterAudios;
  engine::Vec2 _VelocityScale{1, 1};
  engine::Vec2 _MaxVelocity{30, 30};
  bool _UseFloatingPhysics = true;
  float _Drag = 0.4f, _AngularDrag = 0.1f;

  // What the build step leaves; a scene that carries none has them built as it loads.
  std::vector<float> _NodeXs, _NodeYs, _Velocities, _Accelerations, _Tops, _Bottoms;
  std::vector<engine::Vec3> _Vertices;
  std::vector<engine::Vec2> _ColliderPoints;

  static void Describe(engine::Fields<Water>& f);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  /// The build step: nodes, rest heights by shape, colliders, mesh and one "Trigger" per segment.
  void GenerateWater();
  /// A body crossed the surface at local x with this velocity.
  void Splash(float x, engine::Vec2 velocity);
  /// Floats a body that already lies in the water.
  void AddFloatingObject(FloatingObject* floater);
  void RemoveTriggers();

  int nodeCount() const { return nodeCount_; }
  int activeStart() const { return activeStart_; }
  int activeEnd() const { return activeEnd_; }
  std::size_t floatingCount() const { return floaters_.size(); }

private:
  void UpdateActiveRange();
  void StepIdleWaves();
  void StepSprings();
  /// Adds the spread pulls of one pass to the window's nodes of x (velocities or heights).
  void AddPulls(std::vector<float>& x, int from, int to) const;
  void UpdateMesh();
  void Float();
  void WriteMesh(int from, int to);
  void PlayAudioChild(const std::string& clip, float volume);
  void StopFloating(FloatingObject* floater);

  int nodeCount_ = 0;
  float spacing_ = 0, leftBound_ = 0, rightBound_ = 0;
  int activeStart_ = 0, activeEnd_ = 0;
  std::vector<float> idleForces_, leftDeltas_, rightDeltas_;
  float idlePhase_ = 0;
  int idleIndex_ = -1;
  float lastSplashSound_ = -100;
  std::vector<engine::Handle<engine::Rigidbody2D>> bodies_;
  std::vector<engine::Handle<FloatingObject>> floaters_;
  engine::Handle<engine::MeshRenderer> mesh_;
};

}  // namespace dino

template <> struct engine::EnumNames<dino::WaterType> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Animation", "Interaction"};
};
template <> struct engine::EnumNames<dino::WaterShape> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Rectangle", "BottomEllipse", "RightHalfBottomEllipse",
                                          "LeftHalfBottomEllipse", "TopEllipse"};
};
