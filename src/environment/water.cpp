/*
 * A strip of water is simulated as a row of spring-driven nodes and drawn as a mesh with two
 * vertices per node. GenerateWater builds nodes, colliders, mesh and per-segment triggers, unless
 * Awake finds them already built; Start then derives the working state from the node arrays. Each
 * physics step picks the nodes near the camera, applies idle waves, steps the springs, writes the
 * mesh and floats the registered bodies. WaterDetector, on the segment triggers, turns a crossing
 * body's velocity into a Splash, which disturbs one node and may add particles and sound.
 */
#include "environment/water.hpp"

#include <algorithm>
#include <cmath>

#include "core/game_helper.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"

namespace dino {

namespace {

// Creation and RemoveTriggers share this name; a child called anything else survives a rebuild.
constexpr const char* kTrigger = "Trigger";

int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// The built arrays are listed along with the settings, so loaded content can bring a finished
// surface that Awake accepts as it is.
void Water::Describe(engine::Fields<Water>& f) {
  f.Add("_Type", &Water::_Type).Add("_Shape", &Water::_Shape);
  f.Add("surfaceColor", &Water::surfaceColor).Add("deepColor", &Water::deepColor);
  f.Add("waterMaterial", &Water::waterMaterial).Add("_Size", &Water::_Size).Add("_EdgeCount", &Water::_EdgeCount);
  f.Add("_MaxActiveNodes", &Water::_MaxActiveNodes).Add("_Tension", &Water::_Tension);
  f.Add("_Damping", &Water::_Damping).Add("_Spread", &Water::_Spread).Add("_IdleWaveNum", &Water::_IdleWaveNum);
  f.Add("_IdleWaveForce", &Water::_IdleWaveForce).Add("_IdleWavesSpeed", &Water::_IdleWavesSpeed);
  f.Add("_Splash", &Water::_Splash).Add("_SplashColor", &Water::_SplashColor).Add("_SplashRate", &Water::_SplashRate);
  f.Add("_SplashAudios", &Water::_SplashAudios).Add("_IntoWaterAudios", &Water::_IntoWaterAudios);
  f.Add("_VelocityScale", &Water::_VelocityScale).Add("_MaxVelocity", &Water::_MaxVelocity);
  f.Add("_UseFloatingPhysics", &Water::_UseFloatingPhysics).Add("_Drag", &Water::_Drag);
  f.Add("_AngularDrag", &Water::_AngularDrag);
  f.Add("_NodeXs", &Water::_NodeXs).Add("_NodeYs", &Water::_NodeYs).Add("_Velocities", &Water::_Velocities);
  f.Add("_Accelerations", &Water::_Accelerations).Add("_Tops", &Water::_Tops).Add("_Bottoms", &Water::_Bottoms);
  f.Add("_Vertices", &Water::_Vertices).Add("_ColliderPoints", &Water::_ColliderPoints);
}

// E edges need E + 1 nodes and twice as many vertices. An edge count below 1 is taken as 1, the
// same floor GenerateWater uses, so the two agree on the sizes.
void Water::Awake() {
  mesh_ = gameObject().GetOrAddComponent<engine::MeshRenderer>();
  // A scene written by hand carries the settings only; what the build step makes is made here.
  const auto n = static_cast<std::size_t>(std::max(_EdgeCount, 1) + 1);
  bool built = _NodeXs.size() == n && _NodeYs.size() == n && _Velocities.size() == n && _Tops.size() == n &&
               _Bottoms.size() == n && _Vertices.size() == 2 * n;
  if (!built) GenerateWater();
}

// These values are not among the described fields, so they are worked out again from the loaded
// nodes.
void Water::Start() {
  nodeCount_ = static_cast<int>(_NodeXs.size());
  idleForces_.assign(_NodeXs.size(), 0);
  leftDeltas_.assign(_NodeXs.size(), 0);
  rightDeltas_.assign(_NodeXs.size(), 0);
  _Accelerations.resize(_NodeXs.size(), 0);
  spacing_ = nodeCount_ > 1 ? _NodeXs[1] - _NodeXs[0] : 0;
  if (nodeCount_ > 0) {
    // The bounds reach half an active window past each end: with a spacing of 0.5 and 40 active
    // nodes, 10 units. Beyond that no node could fall inside the window.
    leftBound_ = _NodeXs.front() - spacing_ * static_cast<float>(_MaxActiveNodes) / 2;
    rightBound_ = _NodeXs.back() + spacing_ * static_cast<float>(_MaxActiveNodes) / 2;
  }
  activeStart_ = 0;
  activeEnd_ = nodeCount_;
}

// Old triggers go first, so building twice does not leave two sets. The node arrays must be filled
// before the shape, mesh and trigger steps that read them.
void Water::GenerateWater() {
  const int edges = std::max(_EdgeCount, 1);
  const float w = _Size.x, h = _Size.y;
  nodeCount_ = edges + 1;
  idleForces_.assign(static_cast<std::size_t>(nodeCount_), 0);
  RemoveTriggers();
  const auto n = static_cast<std::size_t>(nodeCount_);
  _NodeXs.assign(n, 0);
  _NodeYs.assign(n, 0);
  _Velocities.assign(n, 0);
  _Accelerations.assign(n, 0);
  _Tops.assign(n, h / 2);
  _Bottoms.assign(n, -h / 2);
  // Nodes run evenly from -w/2 to w/2: a width of 10 with 4 edges gives -5, -2.5, 0, 2.5, 5.
  for (int i = 0; i < nodeCount_; ++i) _NodeXs[i] = -w / 2 + w * static_cast<float>(i) / static_cast<float>(edges);
  spacing_ = _NodeXs[1] - _NodeXs[0];
  leftBound_ = _NodeXs.front() - spacing_ * static_cast<float>(_MaxActiveNodes) / 2;
  rightBound_ = _NodeXs.back() + spacing_ * static_cast<float>(_MaxActiveNodes) / 2;
  activeStart_ = 0;
  activeEnd_ = nodeCount_;

  auto* box = gameObject().GetOrAddComponent<engine::BoxCollider2D>();
  box->SetTrigger(true);
  auto* polygon = gameObject().GetOrAddComponent<engine::PolygonCollider2D>();
  polygon->SetTrigger(true);
  _ColliderPoints.clear();
  for (int i = 0; i < nodeCount_; ++i) {
    const float u = w * static_cast<float>(i) / static_cast<float>(edges);
    // Height of a circle of radius h at distance t from its centre; the max keeps rounding at the
    // rim from giving the root of a negative number.
    auto depth = [h](float t) { return std::sqrt(std::max(h * h - t * t, 0.0f)); };
    // BottomEllipse has depth 0 at both ends and h in the middle, so its floor runs from h/2 down
    // to -h/2 and up again. The half shapes are deepest at one end only: the left for
    // RightHalfBottomEllipse, the right for LeftHalfBottomEllipse. TopEllipse keeps a flat floor
    // and bends the surface instead.
    switch (_Shape) {
      case WaterShape::Rectangle: break;
      case WaterShape::BottomEllipse: _Bottoms[i] = h / 2 - depth(h * (u - w / 2) / (w / 2)); break;
      case WaterShape::RightHalfBottomEllipse: _Bottoms[i] = h / 2 - depth(h * u / w); break;
      case WaterShape::LeftHalfBottomEllipse: _Bottoms[i] = h / 2 - depth(h * (u - w) / w); break;
      case WaterShape::TopEllipse:
        _Bottoms[i] = -h / 2;
        _Tops[i] = -h / 2 + depth(h * (u - w / 2) / (w / 2));
        _ColliderPoints.push_back({_NodeXs[i], _Tops[i]});
        break;
    }
    // The surface starts at rest, at the height the springs will pull it back to.
    _NodeYs[i] = _Tops[i];
  }
  if (_Shape == WaterShape::TopEllipse) {
    polygon->SetPoints(_ColliderPoints);
  } else {
    box->SetSize(_Size);
    box->SetOffset({0, 0});
    // Only the dome needs the outline; a polygon of no points would take no part.
    polygon->SetEnabled(false);
  }

  // The mesh: two vertices per node (bottom, surface), two triangles per segment.
  engine::MeshRenderer* mesh = mesh_ ? mesh_.get() : gameObject().GetOrAddComponent<engine::MeshRenderer>();
  mesh_ = mesh;
  _Vertices.assign(2 * n, {});
  mesh->uvs.assign(2 * n, {});
  mesh->colors.assign(2 * n, {});
  mesh->triangles.clear();
  for (int i = 0; i < nodeCount_; ++i) {
    const float v = static_cast<float>(i) / static_cast<float>(edges);
    mesh->uvs[2 * i] = {v, 0};
    mesh->uvs[2 * i + 1] = {v, 1};
  }
  for (int k = 0; k < edges; ++k) {
    const int b = 2 * k;
    // Segment 0 gives triangles 0, 1, 3 and 3, 2, 0, where even indices are the floor and odd ones
    // the surface.
    mesh->triangles.insert(mesh->triangles.end(), {b, b + 1, b + 3, b + 3, b + 2, b});
  }
  if (!waterMaterial.empty()) mesh->sprite = waterMaterial;
  WriteMesh(0, nodeCount_);

  for (int k = 0; k < edges; ++k) {
    engine::GameObject* trigger = engine::GameObject::Create(kTrigger, &gameObject());
    trigger->SetLayer(gameObject().layer());
    // The box is one unit high, so its centre half a unit down puts its top edge at the resting
    // surface. Its local x, the middle of the segment, is what WaterDetector later passes to
    // Splash.
    trigger->transform().SetLocalPosition(
        {-w / 2 + w * (static_cast<float>(k) + 0.5f) / static_cast<float>(edges), _Tops[k] - 0.5f, 0});
    auto* detector = trigger->AddComponent<engine::BoxCollider2D>();
    // The unit box stretched to the segment's width.
    detector->SetSize({w / static_cast<float>(edges), 1});
    detector->SetTrigger(true);
    trigger->AddComponent<WaterDetector>();
  }

  // Sixty steps are run ahead, so the water is already moving when first seen. The condition
  // matches the one in StepIdleWaves: 3 waves need at least 30 nodes.
  if (_IdleWaveNum * 10 <= nodeCount_) {
    for (int i = 0; i < 60; ++i) {
      StepIdleWaves();
      StepSprings();
      UpdateMesh();
    }
    if (_Type == WaterType::Animation) RemoveTriggers();
  }
}

void Water::RemoveTriggers() {
  // Counting down keeps the remaining indices valid while children are detached.
  for (std::size_t i = gameObject().childCount(); i-- > 0;) {
    engine::GameObject* child = gameObject().child(i);
    if (child->name() != kTrigger) continue;
    // At once: the build step puts new triggers in their place in the same frame.
    child->SetActive(false);
    child->transform().SetParent(nullptr);
    engine::Destroy(child);
  }
}

// The window must be chosen first, since the springs and the mesh work only inside it, and the
// mesh is written after the heights have moved.
void Water::FixedUpdate() {
  UpdateActiveRange();
  StepIdleWaves();
  StepSprings();
  UpdateMesh();
  Float();
}

// Picks the half-open range [activeStart_, activeEnd_) around the camera. With the first node at
// -50, spacing 0.5 and 40 active nodes, a camera at x = 0 gives nodes 80 to 119. No camera means
// all nodes.
void Water::UpdateActiveRange() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || nodeCount_ == 0) {
    activeStart_ = 0;
    activeEnd_ = nodeCount_;
    return;
  }
  const float x = transform().InverseTransformPoint(camera->transform().position()).x;
  if (x < leftBound_ || x > rightBound_) {
    // An empty range makes StepSprings and the mesh writing skip their work while the camera is
    // far away.
    activeStart_ = activeEnd_ = 0;
    return;
  }
  // This also keeps a zero spacing out of the divisions below.
  if (nodeCount_ < _MaxActiveNodes || spacing_ <= 0) {
    activeStart_ = 0;
    activeEnd_ = nodeCount_;
    return;
  }
  const float half = spacing_ * static_cast<float>(_MaxActiveNodes) / 2, x0 = _NodeXs[0];
  activeStart_ = std::clamp(Round((x - half - x0) / spacing_), 0, nodeCount_);
  activeEnd_ = std::clamp(Round((x + half - x0) / spacing_), 0, nodeCount_);
}

// One push per wave travels along its own stretch of nodes. With 100 nodes and 4 waves the gap is
// 25, so index 3 pushes nodes 3, 28, 53 and 78. A push is given only on the step where the index
// changes; on other steps the forces are zero.
void Water::StepIdleWaves() {
  if (_IdleWaveNum <= 0 || _IdleWaveForce <= 0 || nodeCount_ < _IdleWaveNum * 10) return;
  std::fill(idleForces_.begin(), idleForces_.end(), 0.0f);
  const int gap = nodeCount_ / _IdleWaveNum;
  const float last = static_cast<float>(gap - 1);
  idlePhase_ = std::min(idlePhase_ + engine::Time::fixedDelta * _IdleWavesSpeed, last);
  const int index = static_cast<int>(idlePhase_);
  if (index != idleIndex_) {
    for (int k = 0; k < _IdleWaveNum; ++k) {
      const int node = index + k * gap;
      if (node < nodeCount_) idleForces_[node] -= _IdleWaveForce;
    }
    idleIndex_ = index;
  }
  // The phase was capped at the last index above, so that node still gets its push before the
  // cycle restarts.
  if (idlePhase_ >= last) idlePhase_ = 0;
}

// Each node is a damped spring around its resting height. Height moves by the old velocity before
// the velocity changes, and no time step enters, so tension, damping and speed are amounts per
// physics step and a different step length changes how fast the water moves.
void Water::StepSprings() {
  const int from = activeStart_, to = activeEnd_;
  if (from >= to) return;
  auto& h = _NodeYs;
  auto& v = _Velocities;
  for (int i = from; i < to; ++i) {
    const float extra = i < static_cast<int>(idleForces_.size()) ? idleForces_[i] : 0;
    // The whole sum is negated, so the negative idle force lifts the node.
    const float a = -(_Tension * (h[i] - _Tops[i]) + v[i] * _Damping + extra);
    _Accelerations[i] = a;
    h[i] += v[i];
    v[i] += a;
  }
  // leftDeltas_[i] is the pull node i exerts on node i - 1, and rightDeltas_[i] its pull on node i
  // + 1; a higher node pulls its neighbour up.
  leftDeltas_.resize(h.size());
  rightDeltas_.resize(h.size());
  const int last = nodeCount_ - 1;
  for (int pass = 0; pass < 8; ++pass) {
    // A pass pulls each node toward its neighbours' heights as they stood when it began: the pulls are
    // worked out first, then added; the ends of the window are the only special cases.
    for (int i = std::max(from, 1); i < to; ++i) leftDeltas_[i] = _Spread * (h[i] - h[i - 1]);
    for (int i = from; i < std::min(to, last); ++i) rightDeltas_[i] = _Spread * (h[i] - h[i + 1]);
    AddPulls(v, from, to);
    // Outside the window the surface holds still.
    if (from > 0) v[from - 1] = 0;
    if (to < nodeCount_) v[to] = 0;
    // The same pulls go into velocity and then height. They are not worked out again in between,
    // so both see the heights from the start of the pass.
    AddPulls(h, from, to);
    // The node just outside the window still follows its neighbour in height, which avoids a sharp
    // step at the border.
    if (from > 0) h[from - 1] += leftDeltas_[from];
    if (to < nodeCount_) h[to] += rightDeltas_[to - 1];
  }
}

// With heights 0, 1, 0 and a _Spread of 0.1 the middle node gets -0.1 from each side and the outer
// ones +0.1. The guards on the end nodes cover a window of a single node, which has no neighbour
// to read.
void Water::AddPulls(std::vector<float>& x, int from, int to) const {
  // Node j gets its left neighbour's pull, then its right one's: the order the sums have always had.
  if (from + 1 < to) x[from] += leftDeltas_[from + 1];
  for (int j = from + 1; j + 1 < to; ++j) x[j] = x[j] + rightDeltas_[j - 1] + leftDeltas_[j + 1];
  if (to - 1 > from) x[to - 1] += rightDeltas_[to - 2];
}

// The damping of the ends comes after the mesh is written, so it shows from the next write on. At
// k = 3 a displacement of 0.4 becomes 0.2.
void Water::UpdateMesh() {
  if (activeStart_ < activeEnd_) WriteMesh(activeStart_, activeEnd_);
  // The ends settle: node k from each end keeps only k/6 of its displacement, the end nodes none.
  for (int k = 0; k < 6 && k < nodeCount_; ++k) {
    const float keep = static_cast<float>(k) / 6;
    for (int i : {k, nodeCount_ - 1 - k}) _NodeYs[i] = _Tops[i] + (_NodeYs[i] - _Tops[i]) * keep;
  }
}

// Only the given range is recomputed, but the mesh receives the whole array, so nodes outside the
// range keep their last drawn shape.
void Water::WriteMesh(int from, int to) {
  engine::MeshRenderer* mesh = mesh_.get();
  // A height of zero would divide by zero in the colour step.
  const float h = _Size.y > 0 ? _Size.y : 1;
  for (int i = from; i < to; ++i) {
    _Vertices[2 * i] = {_NodeXs[i], _Bottoms[i], 0};
    _Vertices[2 * i + 1] = {_NodeXs[i], _NodeYs[i], 0};
  }
  if (!mesh) return;
  mesh->vertices = _Vertices;
  mesh->colors.resize(_Vertices.size());
  for (int i = from; i < to; ++i)
    for (int j : {2 * i, 2 * i + 1}) {
      // Deep at the bottom of the column, the surface colour at its top.
      const float t = std::clamp((_Vertices[j].y + h / 2) / h, 0.0f, 1.0f);
      // With a height of 4, y = -2 gives the deep colour, 0 an even mix and 2 the surface colour;
      // a crest above that is clamped.
      mesh->colors[j] = engine::Color::Lerp(deepColor, surfaceColor, t);
    }
}

// Bodies float against the resting surface, not the waves. bodies_ and floaters_ are parallel
// lists, and entries whose objects are gone are skipped here.
void Water::Float() {
  if (!_UseFloatingPhysics || _Type == WaterType::Animation) return;
  const float surface = transform().TransformPoint({_Size.x / 2, _Size.y / 2, 0}).y;
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    engine::Rigidbody2D* body = bodies_[i].get();
    FloatingObject* f = floaters_[i].get();
    if (!body || !f || f->_Size.y <= 0) continue;
    ApplyBuoyancy(*body, *f, surface, {_Drag, _AngularDrag});
  }
}

// Both velocity parts are scaled down and capped, so a fast body cannot throw the surface
// arbitrarily far. With a scale of 1 and a maximum of 10, a fall at -12 becomes -1.2 and is capped
// to -0.5.
void Water::Splash(float x, engine::Vec2 velocity) {
  if (_Type != WaterType::Interaction || nodeCount_ < 2) return;
  const engine::Vec2 v = velocity * 0.1f;
  const float sx = std::clamp(v.x * _VelocityScale.x, -0.05f * _MaxVelocity.x, 0.05f * _MaxVelocity.x);
  const float sy = std::clamp(v.y * _VelocityScale.y, -0.05f * _MaxVelocity.y, 0.05f * _MaxVelocity.y);
  const float x0 = _NodeXs.front(), x1 = _NodeXs.back();
  if (x < x0 || x > x1) return;
  // On 101 nodes from -5 to 5, x = 1.23 maps to 62.3 and so to node 62.
  const int node = Round((x - x0) / (x1 - x0) * static_cast<float>(nodeCount_ - 1));
  // Vertical motion pushes the node its own way, while sideways motion lifts it in either
  // direction. This comes before the random test, so the wave appears even when no particles do.
  _Velocities[node] += 0.8f * sy + 0.2f * std::abs(sx);
  if (_Splash.empty() || engine::Random::Range(0.0f, 1.0f) >= _SplashRate) return;
  // One number sets the particle lifetime, the removal delay and, halved, the volume: sx = 0.1 and
  // sy = -0.5 give 0.2 + 0.5 + 2 = 2.7.
  const float strength = 2 * std::abs(sx) + 0.5f + 4 * std::abs(sy);
  engine::MeshRenderer* mesh = mesh_.get();
  if (mesh && mesh->isVisible() && !_SplashAudios.empty()) {
    const float now = static_cast<float>(engine::Time::time);
    // A body crossing several segments calls this in quick succession; the random gap of 0.15 to
    // 0.3 s keeps the sounds from piling up.
    if (now - lastSplashSound_ > engine::Random::Range(0.15f, 0.3f)) {
      PlayAudioChild(_SplashAudios[static_cast<std::size_t>(
                         engine::Random::Range(0, static_cast<int>(_SplashAudios.size())))],
                     strength * 0.5f);
      lastSplashSound_ = now;
    }
  }
  const engine::Vec3 at = transform().TransformPoint({x, _NodeYs[node] - 0.5f, 0});
  // Leaning the way the body moved, up to 75 degrees from straight up.
  const float lean = -std::clamp(sx * 45, -75.0f, 75.0f);
  engine::GameObject* splash = engine::Instantiate(_Splash, at, lean, &gameObject());
  if (!splash) return;
  if (auto* particles = splash->GetComponentInChildren<engine::ParticleSystem>()) {
    particles->startColor = _SplashColor;
    const float speed = std::abs(2.5f * sy) + 1;
    // sy = -0.5 gives a speed of 2.25 and so a start speed of about 10.06; the lowest possible is
    // 6.
    particles->startSpeed = speed * speed + 5;
    particles->startLifetime = strength;
    if (mesh) {
      particles->sortingLayer = mesh->sortingLayer;
      particles->sortingOrder = mesh->sortingOrder;
    }
    particles->Play();
  }
  engine::Destroy(splash, strength);
}

// Each sound gets its own child object, so sounds can overlap; it is removed after the clip's
// length, or with no delay when there is no source.
void Water::PlayAudioChild(const std::string& clip, float volume) {
  engine::GameObject* holder = engine::GameObject::Create("Audio:" + clip, &gameObject());
  engine::AudioSource* source = GameHelper::PlayClipOn(holder, clip, false, volume);
  engine::Destroy(holder, source ? source->clipLength() : 0);
}

// A floater already listed is ignored, otherwise it would be lifted twice per step. One without a
// body is still added, which keeps the two lists aligned; Float passes over it.
void Water::AddFloatingObject(FloatingObject* floater) {
  if (!floater) return;
  for (const auto& f : floaters_)
    if (f.get() == floater) return;
  engine::Rigidbody2D* body = floater->GetComponent<engine::Rigidbody2D>();
  if (!body) body = floater->GetComponentInParent<engine::Rigidbody2D>();
  if (_Type == WaterType::Interaction && !_IntoWaterAudios.empty()) {
    // A body entering at speed 10 sounds at 0.5.
    const float volume = body ? body->velocity().Length() * 0.05f : 1;
    PlayAudioChild(_IntoWaterAudios[static_cast<std::size_t>(
                       engine::Random::Range(0, static_cast<int>(_IntoWaterAudios.size())))],
                   volume);
  }
  bodies_.emplace_back(body);
  floaters_.emplace_back(floater);
}

// Both lists lose the same index, so the remaining pairs stay matched; AddFloatingObject allows
// one entry per floater, so the search can stop there.
void Water::StopFloating(FloatingObject* floater) {
  for (std::size_t i = 0; i < floaters_.size(); ++i) {
    if (floaters_[i].get() != floater) continue;
    floaters_.erase(floaters_.begin() + static_cast<std::ptrdiff_t>(i));
    bodies_.erase(bodies_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void Water::OnTriggerEnter2D(engine::Collider2D& other) {
  if (auto* f = other.GetComponent<FloatingObject>()) AddFloatingObject(f);
}

void Water::OnTriggerExit2D(engine::Collider2D& other) {
  if (auto* f = other.GetComponent<FloatingObject>()) StopFloating(f);
}

void WaterDetector::Start() { water_ = GetComponentInParent<Water>(); }

void WaterDetector::OnTriggerEnter2D(engine::Collider2D& other) { Cross(other); }
void WaterDetector::OnTriggerExit2D(engine::Collider2D& other) { Cross(other); }

// Entering and leaving both splash, and the sign of the velocity tells the node which way to go. A
// collider without a rigidbody has no velocity to give and is ignored.
void WaterDetector::Cross(engine::Collider2D& other) {
  Water* water = water_.get();
  engine::Rigidbody2D* body = other.attachedRigidbody();
  if (!water || !body) return;
  water->Splash(transform().localPosition().x, body->velocity());
}

}  // namespace dino
