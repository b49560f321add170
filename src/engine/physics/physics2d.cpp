/*
 * Keeps the one process-wide set of physics settings and answers point, circle and ray queries
 * from it and the scenes' worlds. Edits of the layer matrix pass through IgnoreLayerCollision,
 * which raises a generation counter that PhysicsWorld::Sync compares to notice the change; gravity
 * needs no such signal, since PhysicsWorld::Step reads it every time. Queries go through
 * ForEachWorld, which syncs a world before asking it and appends its results to one shared list.
 * The file also reads body constraints from JSON.
 */
#include "engine/physics/physics2d.hpp"

#include <algorithm>
#include <array>

#include "engine/content/json.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {
namespace {

struct Settings {
  Vec2 gravity{0, -9.81f};
  // masks[a] holds layer b's bit when the two collide, and masks[b] must agree, because
  // PhysicsWorld::ShouldCollide tests both directions. All bits start set, so everything collides
  // by default.
  std::array<unsigned, Layers::kCount> masks;
  unsigned generation = 1;
  Settings() { masks.fill(~0u); }
};

Settings& S() {
  static Settings s;
  return s;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < Layers::kCount; }

// The worlds queries look at: the active scene's, then the persistent scene's.
template <class F> void ForEachWorld(F&& f) {
  auto& sm = SceneManager::Get();
  for (Scene* s : {&sm.active(), &sm.persistent()})
    if (auto* w = s->FindExtension<PhysicsWorld>()) {
      // Brings bodies and colliders up to date with transforms changed since the last step;
      // without it a query would answer from old poses.
      w->Sync();
      f(*w);
    }
}

}  // namespace

Vec2 Physics2D::gravity() { return S().gravity; }
void Physics2D::SetGravity(Vec2 g) { S().gravity = g; }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  auto& m = S().masks;
  if (ignore) {
    // Both halves change together: ignoring 3 and 5 clears 5's bit in masks[3] and 3's bit in
    // masks[5]. With a == b the two lines touch the same bit.
    m[a] &= ~Layers::Mask(b);
    m[b] &= ~Layers::Mask(a);
  } else {
    m[a] |= Layers::Mask(b);
    m[b] |= Layers::Mask(a);
  }
  ++S().generation;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (S().masks[a] & Layers::Mask(b)) == 0;
}

unsigned Physics2D::GetLayerCollisionMask(int layer) { return ValidLayer(layer) ? S().masks[layer] : 0u; }

void Physics2D::SetLayerCollisionMask(int layer, unsigned mask) {
  if (!ValidLayer(layer)) return;
  // The matrix stays symmetric: a pair collides only when both sides agree.
  for (int other = 0; other < Layers::kCount; ++other)
    IgnoreLayerCollision(layer, other, (mask & Layers::Mask(other)) == 0);
}

unsigned Physics2D::settingsGeneration() { return S().generation; }

void Physics2D::ResetSettings() {
  // The counter must outlive the reset. Settings{} starts again at 1, and a world that last synced
  // at 1 would take the new matrix for the one it knows; carrying 7 over to 8 avoids that.
  unsigned generation = S().generation;
  S() = Settings{};
  S().generation = generation + 1;
}

void Physics2D::LoadSettings(const Json& project) {
  // Resetting first means nothing from an earlier load lingers, and each early return below leaves
  // the defaults for what was not read.
  ResetSettings();
  auto section = project.find("physics");
  if (section == project.end()) return;
  if (!section->is_object()) {
    Log::Error("project.json: physics: expected an object; using the defaults");
    return;
  }
  if (auto g = section->find("gravity"); g != section->end()) {
    Vec2 v;
    std::string err = ReadVec2(*g, v);
    // Gravity is stored only when it was read without error; a bad value is logged and the ignore
    // lists are still read.
    if (err.empty()) S().gravity = v;
    else Log::Error("project.json: physics: gravity: " + err);
  }
  auto ignore = section->find("ignore");
  if (ignore == section->end()) return;
  if (!ignore->is_object()) {
    Log::Error("project.json: physics: ignore: expected an object of layer name lists");
    return;
  }
  for (auto& [name, list] : ignore->items()) {
    int a = Layers::NameToLayer(name);
    if (a < 0) {
      Log::Error("project.json: physics: ignore: no layer '" + name + "'");
      continue;
    }
    if (!list.is_array()) {
      Log::Error("project.json: physics: ignore: '" + name + "': expected a list of layer names");
      continue;
    }
    for (auto& other : list) {
      // Anything but a string becomes -1, so it takes the same path as an unknown name and only
      // that entry is skipped.
      int b = other.is_string() ? Layers::NameToLayer(other.get<std::string>()) : -1;
      if (b < 0) {
        Log::Error("project.json: physics: ignore: '" + name + "': no layer " + other.dump());
        continue;
      }
      IgnoreLayerCollision(a, b, true);
    }
  }
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned mask) {
  auto all = OverlapPointAll(point, mask);
  // Not the nearest: the first collider found, with the active scene's ahead of the persistent
  // scene's.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, unsigned mask) {
  std::vector<Collider2D*> out;
  ForEachWorld([&](PhysicsWorld& w) { w.QueryPoint(point, mask, out); });
  return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, unsigned mask) {
  auto all = OverlapCircleAll(center, radius, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, unsigned mask) {
  std::vector<Collider2D*> out;
  ForEachWorld([&](PhysicsWorld& w) { w.QueryCircle(center, radius, mask, out); });
  return out;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned mask) {
  std::vector<RaycastHit2D> hits;
  if (direction.SqrLength() == 0) {
    hits = RaycastAll(origin, direction, distance, mask);
  } else {
    // With false, each world clips the ray at its closest hit so far and adds at most one, so the
    // sort only has to choose between worlds: 4.0 in the active and 2.5 in the persistent scene
    // gives 2.5. On a tie the stable sort keeps the active scene's.
    ForEachWorld([&](PhysicsWorld& w) { w.QueryRay(origin, direction, distance, mask, false, hits); });
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  }
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned mask) {
  std::vector<RaycastHit2D> hits;
  if (direction.SqrLength() == 0) {
    for (Collider2D* c : OverlapPointAll(origin, mask)) hits.push_back({c, origin, {}, 0, 0});
    return hits;
  }
  // With true, a world adds one hit per collider, its nearest. Each world's hits arrive sorted,
  // but the second's are appended after the first's, hence the sort over both.
  ForEachWorld([&](PhysicsWorld& w) { w.QueryRay(origin, direction, distance, mask, true, hits); });
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return hits;
}

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

// Writes v only once every item has been read, so an error leaves the old value. Items are joined
// with OR: FreezePositionX and FreezeRotation give 1 | 4 = 5, and an empty list gives 0.
std::string FieldTraits<RigidbodyConstraints2D>::Read(const Json& j, RigidbodyConstraints2D& v, ReadContext&) {
  static const std::pair<const char*, RigidbodyConstraints2D> kNames[] = {
      {"None", kConstraintsNone},           {"FreezePositionX", kFreezePositionX}, {"FreezePositionY", kFreezePositionY},
      {"FreezePosition", kFreezePosition}, {"FreezeRotation", kFreezeRotation},   {"FreezeAll", kFreezeAll}};
  auto one = [&](const Json& item, std::uint32_t& bits) -> std::string {
    if (item.is_number_integer()) {
      // Bits outside kFreezeAll (7) are dropped without an error: 12 becomes 4, kFreezeRotation.
      bits |= item.get<std::uint32_t>() & kFreezeAll;
      return {};
    }
    if (!item.is_string()) return "expected constraint names, got " + fields_detail::TypeName(item);
    for (auto& [name, value] : kNames)
      if (item.get<std::string>() == name) {
        bits |= value;
        return {};
      }
    return "unknown constraint '" + item.get<std::string>() + "'";
  };
  std::uint32_t bits = 0;
  if (j.is_array()) {
    for (auto& item : j)
      if (auto err = one(item, bits); !err.empty()) return err;
  } else if (auto err = one(j, bits); !err.empty()) {
    return err;
  }
  v = static_cast<RigidbodyConstraints2D>(bits);
  return {};
}

}  // namespace engine
