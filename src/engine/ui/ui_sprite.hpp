#pragma once
#include <string>
#include <vector>

#include "engine/ui/art.hpp"
#include "engine/ui/widget.hpp"

struct SDL_Surface;

namespace engine {

/// A picture from the art (assets/art/<art>, SVG or PNG), stretched to the widget's rectangle and
/// tinted. atlasRect [x, y, w, h] picks a region of a PNG atlas page. Without art it fills its
/// rectangle with its colour (backgrounds, masks).
class UISprite : public Widget {
public:
  std::string art;
  std::vector<int> atlasRect;

  template <class T> static void DescribeSprite(Fields<T>& f) {
    DescribeWidget(f);
    f.Add("art", &T::art).Add("atlasRect", &T::atlasRect);
  }
  static void Describe(Fields<UISprite>& f) { DescribeSprite(f); }

  Vec2 NaturalSize() const override;
  void Draw(SDL_Renderer* r, const UIDrawItem& item) override;

protected:
  /// The texture to draw this frame, nullptr to fill with the colour.
  virtual SDL_Texture* Picture(SDL_Renderer* r, const UIDrawItem& item, const SDL_Rect*& source);

private:
  SDL_Rect region_{};
};

/// A picture given at run time (a downloaded poster or icon); until one is set it draws its art, if
/// any, and else nothing: a picture still on its way is no box of colour. Its natural size is the
/// picture's pixel size.
class UITexture final : public UISprite {
public:
  ~UITexture() override;
  static void Describe(Fields<UITexture>& f) { DescribeSprite(f); }

  /// Copies the picture; the caller keeps its surface.
  void SetPicture(const SDL_Surface* picture);
  /// Copies width x height RGBA pixels, 4 bytes each, rows pitch bytes apart (0: packed).
  void SetPixels(const void* rgba, int width, int height, int pitch = 0);
  void ClearPicture();
  bool hasPicture() const { return picture_ != nullptr; }
  Vec2 pictureSize() const;

  Vec2 NaturalSize() const override;
  void Draw(SDL_Renderer* r, const UIDrawItem& item) override;

protected:
  SDL_Texture* Picture(SDL_Renderer* r, const UIDrawItem& item, const SDL_Rect*& source) override;

private:
  SDL_Surface* picture_ = nullptr;
  ui::OwnedTexture texture_;
  bool dirty_ = false;
};

}  // namespace engine
