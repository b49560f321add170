#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace dino {

/// A rope drawn as one line through its child links, which the physics swings; a rope whose links
/// are all gone removes itself. Of its settings only the four drawing ones act at run time; the rest
/// tell how its links were laid out.
class Rope : public engine::Component {
public:
  std::vector<std::string> SegmentsPrefabs;
  int SegmentsMode = 0;
  int OverflowMode = 0;
  bool useBendLimit = true;
  int bendLimit = 45;
  bool HangFirstSegment = false;
  engine::Vec2 FirstSegmentConnectionAnchor{};
  engine::Vec2 LastSegmentConnectionAnchor{};
  bool HangLastSegment = false;
  bool BreakableJoints = false;
  float BreakForce = 100;
  float overlapFactor = 0;
  std::vector<engine::Vec3> nodes{{-3, 0, 0}, {3, 0, 0}};
  bool EnablePhysics = true;
  // Drawing.
  bool UseLineRenderer = false;
  float Width = 0;  ///< 0 or less draws 0.5 wide
  int RenderOrder = 0;
  engine::Material RopeMaterial;

  static void Describe(engine::Fields<Rope>& f) {
    f.Add("SegmentsPrefabs", &Rope::SegmentsPrefabs).Add("SegmentsMode", &Rope::SegmentsMode);
    f.Add("OverflowMode", &Rope::OverflowMode).Add("useBendLimit", &Rope::useBendLimit).Add("bendLimit", &Rope::bendLimit);
    f.Add("HangFirstSegment", &Rope::HangFirstSegment).Add("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor);
    f.Add("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor).Add("HangLastSegment", &Rope::HangLastSegment);
    f.Add("BreakableJoints", &Rope::BreakableJoints).Add("BreakForce", &Rope::BreakForce);
    f.Add("overlapFactor", &Rope::overlapFactor).Add("nodes", &Rope::nodes).Add("EnablePhysics", &Rope::EnablePhysics);
    f.Add("UseLineRenderer", &Rope::UseLineRenderer).Add("Width", &Rope::Width);
    f.Add("RenderOrder", &Rope::RenderOrder).Add("RopeMaterial", &Rope::RopeMaterial);
  }

  void Start() override;
  void Update() override;

private:
  void Follow();

  engine::Handle<engine::LineRenderer> line_;
};

}  // namespace dino
