/*
 * Draws a picture from the art or one supplied at run time. Draw asks the virtual Picture for a
 * texture and an optional source region, so UITexture can swap the picture without repeating the
 * drawing. UITexture keeps its pixels in a surface it owns and makes the texture from them only
 * when drawn, because that step needs the renderer.
 */
#include "engine/ui/ui_sprite.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/log/log.hpp"

namespace engine {

Vec2 UISprite::NaturalSize() const {
  if (atlasRect.size() == 4) return {static_cast<float>(atlasRect[2]), static_cast<float>(atlasRect[3])};
  return art.empty() ? Vec2{} : ui::ArtSize(art);
}

SDL_Texture* UISprite::Picture(SDL_Renderer* r, const UIDrawItem& item, const SDL_Rect*& source) {
  if (art.empty()) return nullptr;
  if (atlasRect.size() == 4) {
    // The caller reads the region through source after this method returns, so it lives in the
    // object and not on the stack.
    region_ = {atlasRect[0], atlasRect[1], atlasRect[2], atlasRect[3]};
    source = &region_;
    return ui::LoadArtTexture(r, art);
  }
  // Rasterised at the widget's own size on this screen; scale tweens stretch that raster rather than
  // make a new one every frame.
  Vec2 s = size();
  return ui::LoadArtTexture(r, art, static_cast<int>(std::lround(s.x * item.pixelsPerUnit)),
                            static_cast<int>(std::lround(s.y * item.pixelsPerUnit)));
}

void UISprite::Draw(SDL_Renderer* r, const UIDrawItem& item) {
  const SDL_Rect* source = nullptr;
  if (SDL_Texture* tex = Picture(r, item, source)) DrawTexture(r, tex, source, item.rect, item);
  else if (art.empty()) FillRect(r, item.rect, item);
}

UITexture::~UITexture() { ClearPicture(); }

void UITexture::SetPicture(const SDL_Surface* picture) {
  ClearPicture();
  if (!picture) return;
  picture_ = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(picture), SDL_PIXELFORMAT_RGBA32, 0);
  if (!picture_) Log::Warning(std::string("UI picture could not be copied: ") + SDL_GetError());
  dirty_ = true;
}

void UITexture::SetPixels(const void* rgba, int w, int h, int pitch) {
  ClearPicture();
  if (!rgba || w <= 0 || h <= 0) return;
  // This surface only borrows the caller's pixels. SetPicture makes the lasting copy, and freeing
  // the view afterwards leaves the pixels alone. A pitch of 0 at width 100 becomes 400 bytes.
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(rgba), w, h, 32, pitch > 0 ? pitch : w * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (!view) return;
  SetPicture(view);
  SDL_FreeSurface(view);
}

void UITexture::ClearPicture() {
  if (picture_) SDL_FreeSurface(picture_);
  picture_ = nullptr;
  texture_.Reset();
  dirty_ = false;
}

Vec2 UITexture::pictureSize() const {
  return picture_ ? Vec2{static_cast<float>(picture_->w), static_cast<float>(picture_->h)} : Vec2{};
}

Vec2 UITexture::NaturalSize() const { return picture_ ? pictureSize() : UISprite::NaturalSize(); }

void UITexture::Draw(SDL_Renderer* r, const UIDrawItem& item) {
  if (!picture_ && art.empty()) return;
  UISprite::Draw(r, item);
}

SDL_Texture* UITexture::Picture(SDL_Renderer* r, const UIDrawItem& item, const SDL_Rect*& source) {
  if (!picture_) return UISprite::Picture(r, item, source);
  SDL_Texture* tex = texture_.Get(r);
  // The surface stays after the upload, so the texture can be made again when the holder returns
  // none.
  if (!tex || dirty_) {
    tex = SDL_CreateTextureFromSurface(r, picture_);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    texture_.Set(r, tex);
    dirty_ = false;
  }
  return tex;
}

}  // namespace engine
