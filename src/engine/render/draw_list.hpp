#pragma once
#include <SDL.h>

#include <vector>

#include "engine/object/math.hpp"

namespace engine {

class SpriteAtlas;

/// The colour a vertex carries: tint times alpha, clamped to bytes.
SDL_Color ToSDLColor(Color c, float alpha = 1);

/// Collects what the renderers draw, in order, and hands it to SDL as few calls as it can: one
/// SDL_RenderGeometry per run of the same atlas page. The runs wait for Flush, which first puts
/// pictures packed meanwhile on their pages' textures: a picture made in the middle of a frame then
/// uploads before any draw of its page is queued, so SDL need not run the queue early and the GL
/// driver need not wait for it. On the software renderer, upright sprite quads go out as
/// SDL_RenderCopy, a plain scaled blit there; turned ones stay geometry, which the software
/// renderer draws faster than its rotating copy.
class DrawList {
public:
  enum class Mode { Geometry, Copy };
  DrawList(SDL_Renderer* renderer, SpriteAtlas& atlas, Mode mode);
  ~DrawList() { Flush(); }
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  /// A picture on a screen quad. Corners are the picture's top-left, bottom-left, top-right and
  /// bottom-right in screen pixels; [u0, u1] x [v0, v1] is the part of the picture shown (0..1,
  /// v down the picture), so a cropped sprite shows part of its picture unstretched.
  void Quad(int image, const Vec2 corners[4], float u0, float v0, float u1, float v1, SDL_Color color);
  /// Triangles in screen pixels; tex_coord is within the image (0..1), ignored when image is -1.
  void Triangles(int image, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  void Flush();
  /// Starts a frame on this renderer, keeping the buffers' memory.
  void Begin(SDL_Renderer* renderer, Mode mode);

  /// SDL draw calls made so far.
  int calls() const { return calls_; }
  Mode mode() const { return mode_; }
  SDL_Renderer* renderer() const { return renderer_; }

private:
  // One batch: its page (-1 untextured) and where its vertices and indices start in the buffers.
  // Its indices count from its own first vertex.
  struct Run {
    int page;
    std::size_t firstVertex, firstIndex;
  };
  void Bind(int image, float& u0, float& v0, float& du, float& dv);
  bool CopyUpright(int image, const Vec2 corners[4], float u0, float v0, float u1, float v1, SDL_Color color);

  SDL_Renderer* renderer_;
  SpriteAtlas& atlas_;
  Mode mode_;
  std::vector<Run> runs_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int calls_ = 0;
};

}  // namespace engine
