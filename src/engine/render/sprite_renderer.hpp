#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/picture_quad.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// Which edge of a filled sprite stays put while the fill amount crops the picture.
enum class FillOrigin { Left, Right, Top, Bottom };

}  // namespace engine

template <> struct engine::EnumNames<engine::FillOrigin> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Left", "Right", "Top", "Bottom"};
};

namespace engine {

/// A picture from assets/art/ (SVG or PNG) on a flat quad at its object's depth, centred on the
/// object. A negative scale flips it. Size is in world units; (0, 0) takes the picture's own size at
/// pixelsPerUnit, and one zero side keeps the picture's aspect.
class SpriteRenderer : public Renderer {
public:
  std::string sprite;          ///< path under assets/art/, "dino/trex.svg"
  Vec2 size{};                 ///< world units
  float pixelsPerUnit = 100;
  Color color{};               ///< tint
  float alpha = 1;
  float fillAmount = 1;        ///< 0..1: the part of the picture shown, from fillOrigin
  FillOrigin fillOrigin = FillOrigin::Left;

  static void Describe(Fields<SpriteRenderer>& f) {
    f.Add("sprite", &SpriteRenderer::sprite).Add("size", &SpriteRenderer::size);
    f.Add("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit).Add("color", &SpriteRenderer::color);
    f.Add("alpha", &SpriteRenderer::alpha).Add("fillAmount", &SpriteRenderer::fillAmount);
    f.Add("fillOrigin", &SpriteRenderer::fillOrigin);
    DescribeSorting(f);
  }

  /// The quad's size in world units before the object's scale (the picture's own size when unset).
  Vec2 worldSize();

  Bounds ComputeBounds() override;
  void Draw(DrawContext& ctx) override;
  void Prepare(DrawContext& ctx) override;

private:
  /// Everything but the picture that the corners are made from; floats by their bits, so a kept
  /// corner is always the one a recomputation would give.
  struct CornerInputs {
    std::uint64_t worldVersion = 0;
    std::uint32_t sizeX = 0, sizeY = 0, pixelsPerUnit = 0, fillAmount = 0;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool operator==(const CornerInputs&) const = default;
  };
  CornerInputs CurrentInputs() const;
  void Refresh();
  Vec2 SizeOfLoaded() const;  // worldSize for the picture Refresh last loaded
  std::string loaded_;  // sprite the cached values below belong to
  int naturalW_ = 0, naturalH_ = 0;
  bool ok_ = false;
  PictureQuad quad_;
  bool haveCorners_ = false;  // corners_, uv and cornerBounds_ made from madeFrom_ and loaded_
  CornerInputs madeFrom_;
  Bounds cornerBounds_{};
  Vec3 corners_[4]{};   // world, top-left, bottom-left, top-right, bottom-right
  float u0_ = 0, v0_ = 0, u1_ = 1, v1_ = 1;
};

/// Plays pictures one after another on the object's SpriteRenderer: the listed frames, or every
/// picture in an art folder whose file name begins with a prefix (sorted by name). Frames are
/// packed into the same atlas pages as any sprite, so a change of frame costs nothing to draw.
class SpriteFrames : public Component {
public:
  std::vector<std::string> frames;
  std::string folder;          ///< under assets/art/, used when frames is empty
  std::string prefix;
  float frameTime = 0.1f;      ///< seconds of game time per frame
  bool loop = true;
  bool playOnStart = true;

  static void Describe(Fields<SpriteFrames>& f) {
    f.Add("frames", &SpriteFrames::frames).Add("folder", &SpriteFrames::folder).Add("prefix", &SpriteFrames::prefix);
    f.Add("frameTime", &SpriteFrames::frameTime).Add("loop", &SpriteFrames::loop);
    f.Add("playOnStart", &SpriteFrames::playOnStart);
  }

  /// The frames of folder whose names begin with prefix, sorted by name.
  static std::vector<std::string> FramesIn(const std::string& folder, const std::string& prefix);

  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int frame() const { return index_; }
  void ShowFrame(int index);

  void Start() override;
  void Update() override;

private:
  bool playing_ = false;
  int index_ = 0;
  float elapsed_ = 0;
};

}  // namespace engine
