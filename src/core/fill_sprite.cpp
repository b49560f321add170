/*
 * Crops a picture by moving one pair of quad corners and their texture coordinates together.
 * Update rebuilds the full quad when the picture or fixed side changes, then Crop fits it to the
 * tracked point and PushToMesh copies it to the renderer. Crop measures from the fixed side's
 * corners and never writes them, so a change of side needs a fresh quad.
 */
#include "core/fill_sprite.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/art.hpp"

namespace dino {

using engine::Vec2;
using engine::Vec3;

bool FillSprite::HasQuad() const { return m_Width > 0 && m_Height > 0 && m_Vs.size() == 4 && m_UVs.size() == 4; }

void FillSprite::Start() {
  m_BuiltTex = _Tex;
  // A stored quad is taken as built for Left; any other _FixedBorder makes Update rebuild it.
  m_BuiltBorder = BorderSide::Left;
  // A stored quad comes back with the scene; without one the first frame builds it (its size is
  // what the fill is measured against).
  if (!HasQuad()) m_BuiltTex.clear();
}

void FillSprite::Update() {
  engine::GameObject* tracked = _Pos.get();
  if (!tracked) return;
  if (_FixedBorder != m_BuiltBorder || _Tex != m_BuiltTex || !HasQuad()) {
    m_BuiltBorder = _FixedBorder;
    m_BuiltTex = _Tex;
    if (!BuildQuad()) return;
  }
  if (!HasQuad()) return;
  Crop(transform().position());
  PushToMesh();
}

bool FillSprite::BuildQuad() {
  Vec2 pixels = engine::ui::ArtSize(_Tex);
  if (pixels.x <= 0 || pixels.y <= 0) {
    if (!warned_) engine::Log::Warning("FillSprite on '" + gameObject().name() + "': no picture '" + _Tex + "' to fill");
    warned_ = true;
    // Zero sizes keep HasQuad false, so later updates try again, while warned_ limits the log to
    // one message.
    m_Width = m_Height = 0;
    return false;
  }
  float w = pixels.x / kPixelsPerUnit, h = pixels.y / kPixelsPerUnit;
  m_Width = w;
  m_Height = h;
  m_Vs = {{-w / 2, h / 2, 0}, {-w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}};
  m_UVs = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
  auto* mesh = gameObject().GetOrAddComponent<engine::MeshRenderer>();
  mesh->triangles = {0, 1, 2, 2, 1, 3};
  mesh->sprite = _Tex;
  mesh->material = engine::Material{};  // "Sprites/Default" with the picture as its texture
  PushToMesh();
  return true;
}

void FillSprite::Crop(Vec3 o) {
  float w = m_Width, h = m_Height;
  Vec3 p = _Pos->transform().position();
  // Clamping to the full quad's extent keeps the fill between 0 and 1 when the target leaves the
  // bar.
  p.x = std::clamp(p.x, o.x - w / 2, o.x + w / 2);
  p.y = std::clamp(p.y, o.y - h / 2, o.y + h / 2);
  m_Point = p;
  auto& v = m_Vs;
  auto& t = m_UVs;
  float fill = 0;
  switch (_FixedBorder) {
    case BorderSide::Left:
      // With w = 4, the object at x = 10 and the target at 11, fill is (11 + 2 - 10) / 4 = 0.75;
      // the right corners move to x = 1 with u = 0.75.
      fill = (p.x - v[0].x - o.x) / w;
      t[2].x = t[3].x = fill;
      v[2].x = v[3].x = p.x - o.x;
      break;
    case BorderSide::Right:
      fill = (v[2].x - p.x + o.x) / w;
      t[0].x = t[1].x = 1 - fill;
      v[0].x = v[1].x = p.x - o.x;
      break;
    case BorderSide::Top:
      fill = (v[0].y - p.y + o.y) / h;
      t[1].y = t[3].y = 1 - fill;
      v[1].y = v[3].y = p.y - o.y;
      break;
    case BorderSide::Bottom:
      fill = (p.y - v[1].y - o.y) / h;
      t[0].y = t[2].y = fill;
      v[0].y = v[2].y = p.y - o.y;
      break;
  }
  m_Fill = fill;
}

void FillSprite::PushToMesh() {
  auto* mesh = GetComponent<engine::MeshRenderer>();
  if (!mesh) return;
  mesh->vertices = m_Vs;
  // A quad restored from the scene skips BuildQuad, so the renderer may still lack indices and a
  // picture.
  if (mesh->triangles.empty()) mesh->triangles = {0, 1, 2, 2, 1, 3};
  if (mesh->sprite.empty()) mesh->sprite = _Tex;
  // The mesh's v runs down the picture; ours runs up.
  mesh->uvs.clear();
  for (Vec2 uv : m_UVs) mesh->uvs.push_back({uv.x, 1 - uv.y});
}

}  // namespace dino
