#pragma once
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/renderer.hpp"

namespace engine {

/// Triangles in the object's local space, with a colour per vertex (or one for all) and, with a
/// sprite, texture coordinates per vertex (0..1 over the picture, v down). Code that reshapes the
/// mesh every step (a water surface) writes vertices and colours directly.
class MeshRenderer : public Renderer {
public:
  std::vector<Vec3> vertices;
  std::vector<int> triangles;   ///< three vertex indices per triangle
  std::vector<Color> colors;    ///< per vertex; missing entries take color
  Color color{};
  std::string sprite;           ///< optional picture under assets/art/
  std::vector<Vec2> uvs;

  static void Describe(Fields<MeshRenderer>& f) {
    f.Add("vertices", &MeshRenderer::vertices).Add("triangles", &MeshRenderer::triangles);
    f.Add("colors", &MeshRenderer::colors).Add("color", &MeshRenderer::color);
    f.Add("sprite", &MeshRenderer::sprite).Add("uvs", &MeshRenderer::uvs);
    DescribeSorting(f);
  }

  Bounds ComputeBounds() override;
  void Draw(DrawContext& ctx) override;

private:
  std::vector<Vec3> world_;
  std::vector<SDL_Vertex> screen_;
};

/// A strip through points, its width in world units blending from startWidth to endWidth and its
/// colour from startColor to endColor along its length. Vines, ropes, trails.
class LineRenderer : public Renderer {
public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;    ///< false: points are in the object's local space
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor{}, endColor{};

  static void Describe(Fields<LineRenderer>& f) {
    f.Add("points", &LineRenderer::points).Add("useWorldSpace", &LineRenderer::useWorldSpace);
    f.Add("startWidth", &LineRenderer::startWidth).Add("endWidth", &LineRenderer::endWidth);
    f.Add("startColor", &LineRenderer::startColor).Add("endColor", &LineRenderer::endColor);
    DescribeSorting(f);
  }

  int positionCount() const { return static_cast<int>(points.size()); }
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;

  Bounds ComputeBounds() override;
  void Draw(DrawContext& ctx) override;

private:
  std::vector<Vec3> world_;
  std::vector<SDL_Vertex> screen_;
  std::vector<int> indices_;
};

}  // namespace engine
