#include "engine/render/render_system.hpp"

#include "engine/ui/art.hpp"
#include "engine/ui/ui_system.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace engine {
namespace {
RenderSystem* gRenderSystem = nullptr;
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

// A white disc that fades out towards its rim.
SDL_Surface* MakeDot() {
  constexpr int kSide = 64;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, kFrameFormat);
  if (!s) return nullptr;
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSide; ++x) {
      float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
      float r = std::sqrt(dx * dx + dy * dy);
      float a = math::Clamp01((1.0f - r) * 3.0f);
      row[x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | 0x00FFFFFFu;
    }
  }
  return s;
}

// Whether a box can be seen: it is tested against the view at its far side, which holds the view at
// every nearer depth.
bool InView(const Projection& p, const Bounds& b) {
  float far = b.max.z - p.eye.z;
  if (far < p.nearClip) return false;
  Vec2 half = p.HalfExtentsAt(far);
  return b.min.x <= p.eye.x + half.x && b.max.x >= p.eye.x - half.x && b.min.y <= p.eye.y + half.y &&
         b.max.y >= p.eye.y - half.y;
}

#if defined(__SANITIZE_ADDRESS__)
// The GL driver keeps a few allocations for the life of the process and is unloaded before the
// leak checker runs, which then cannot say whose they are. Pinning every loaded library lets it
// name the driver, and the sanitizer suppressions skip exactly those.
void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void PinLoadedLibraries() {}
#endif

}  // namespace

RenderSystem::RenderSystem(Engine& engine)
    : engine_(engine), atlas_(std::make_unique<SpriteAtlas>()),
      list_(std::make_unique<DrawList>(nullptr, *atlas_, DrawList::Mode::Geometry)) {
  gRenderSystem = this;
  SortingLayers::Load();
  SDL_Surface* dot = MakeDot();
  dotImage_ = atlas_->AddSurface(dot);
  SDL_FreeSurface(dot);
  if (engine.headless()) {
    deferred_ = true;
  } else {
    atlas_->SetBackground(true);  // a zoom in play must not stall the frames someone watches
    UseBackend(RenderBackend::Accelerated);
  }
}

RenderSystem::~RenderSystem() {
  Destroy();
  list_.reset();
  atlas_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (gRenderSystem == this) gRenderSystem = nullptr;
}

RenderSystem* RenderSystem::Current() { return gRenderSystem; }

const char* RenderSystem::backendName() {
  EnsureBackend();
  switch (backend_) {
    case RenderBackend::Accelerated: return "accelerated";
    case RenderBackend::Software: return "software";
    case RenderBackend::None: break;
  }
  return "none";
}

void RenderSystem::Destroy() {
  if (atlas_) atlas_->DropTextures();
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) ui::ForgetRenderer(renderer_);  // the UI's pictures belong to this renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (ownWindow_) SDL_DestroyWindow(ownWindow_);
  target_ = nullptr;
  glFinish_ = nullptr;
  renderer_ = nullptr;
  surface_ = nullptr;
  ownWindow_ = nullptr;
  backend_ = RenderBackend::None;
  width_ = height_ = 0;
  drawnFrame_ = false;
}

RenderBackend RenderSystem::UseBackend(RenderBackend wanted) { return MakeBackend(wanted, true); }

RenderBackend RenderSystem::MakeBackend(RenderBackend wanted, bool announce) {
  deferred_ = false;
  Destroy();
  width_ = std::max(Platform::screenWidth(), 1);
  height_ = std::max(Platform::screenHeight(), 1);
  if (wanted == RenderBackend::Accelerated && CreateAccelerated()) {
    backend_ = RenderBackend::Accelerated;
  } else if (wanted != RenderBackend::None && CreateSoftware()) {
    backend_ = RenderBackend::Software;
  } else {
    Destroy();
    Log::Error("No renderer at all; frames are not drawn");
    return backend_;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (!announce) return backend_;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  Log::Info(std::string("Renderer: ") + backendName() + " (" + (info.name ? info.name : "?") + ") " +
            std::to_string(width_) + "x" + std::to_string(height_));
  return backend_;
}

bool RenderSystem::CreateAccelerated() {
  SDL_Window* window = engine_.window();
  if (!window) {
    // Headless: SDL's offscreen driver gives an EGL context without a display.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!videoStarted_) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("No video for the accelerated renderer (") + SDL_GetError() + "); using software");
        return false;
      }
      videoStarted_ = true;
    }
    ownWindow_ = SDL_CreateWindow("Dino Chase", 0, 0, width_, height_, SDL_WINDOW_HIDDEN);
    if (!ownWindow_) {
      Log::Warning(std::string("No offscreen window (") + SDL_GetError() + "); using software");
      return false;
    }
    window = ownWindow_;
  }
  renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); using software");
    Destroy();
    return false;
  }
  if (!EnsureFrame()) {
    Destroy();
    return false;
  }
  PinLoadedLibraries();
  // Looked up for this context: a pointer from an earlier one may point into a library since unloaded.
  glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  return true;
}

bool RenderSystem::CreateSoftware() {
  if (SDL_Window* window = engine_.window()) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  } else {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(Platform::screenWidth(), 1),
                                              std::max(Platform::screenHeight(), 1), 32, kFrameFormat);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  if (!renderer_) {
    Log::Error(std::string("No software renderer: ") + SDL_GetError());
    return false;
  }
  return EnsureFrame();
}

bool RenderSystem::EnsureFrame() {
  int w = std::max(Platform::screenWidth(), 1), h = std::max(Platform::screenHeight(), 1);
  bool onSurface = surface_ != nullptr;
  if (onSurface) {
    if (w == surface_->w && h == surface_->h) {
      width_ = w;
      height_ = h;
      return true;
    }
    // A software renderer is bound to its surface: a new size means a new pair.
    atlas_->DropTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFrameFormat);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      Log::Error(std::string("Cannot resize the frame: ") + SDL_GetError());
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else {
    if (target_ && w == width_ && h == height_) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) {
      Log::Warning(std::string("No frame texture (") + SDL_GetError() + ")");
      return false;
    }
  }
  width_ = w;
  height_ = h;
  drawnFrame_ = false;
  return true;
}

void RenderSystem::Render() {
  if (!drawPixels_) {
    UpdateVisibility();
    drawnFrame_ = false;
    prepareDue_ = false;  // switched on later for one frame to save, painting must not make a whole level
    return;
  }
  EnsureBackend();
  if (!renderer_ || !EnsureFrame()) return;
  if (prepareDue_) {
    prepareDue_ = false;
    PrepareScene();
  }
  atlas_->CollectFinished();
  if (target_) SDL_SetRenderTarget(renderer_, target_);
  DrawList& list = *list_;
  list.Begin(renderer_, backend_ == RenderBackend::Software ? DrawList::Mode::Copy : DrawList::Mode::Geometry);
  DrawWorld(list);
  list.Flush();
  overlay.Raise(list);
  list.Flush();
  ui::DrawUI(renderer_);  // the interface goes over the world
  lastCalls_ = list.calls();
  drawnFrame_ = true;
  if (engine_.window() && target_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
    // Nothing is ever presented headless, and a GL driver keeps every queued draw (and its vertex
    // data) until something flushes it: without this the memory grows frame by frame. Finish, not
    // flush: with frames only flushed, the software GL's rasteriser threads could still be signalling
    // a finished frame's fence while this thread, seeing it done, freed it (a heap corruption under load).
    if (backend_ == RenderBackend::Accelerated) FinishGL();
  }
}

void RenderSystem::PrepareScene() {
  // A run that paints nothing has no use for pictures (and headless autoplay must not pay for them).
  if (!drawPixels_ || deferred_ || !renderer_) return;
  for (Camera* cam : Camera::AllEnabled()) {
    Projection proj = cam->projection();
    DrawContext ctx{proj, *list_, *atlas_};
    Renderer::ForEachEnabled([&](Renderer& r) { r.Prepare(ctx); });
  }
  for (int page = 0; page < atlas_->pageCount(); ++page) atlas_->PageTexture(renderer_, page);
  // In a window, pictures made in play go on a page that is ready (headless frames stay as they were).
  if (atlas_->background()) atlas_->KeepSparePage(renderer_);
}

void RenderSystem::FinishGL() {
  if (glFinish_) glFinish_();
}

void RenderSystem::ComputeAllBounds() {
  for (Renderer* r : renderers_) r->UpdateBounds();
}

void RenderSystem::CollectWithBounds() {
  Renderer::Collect(renderers_);
  ComputeAllBounds();
  seen_.assign(renderers_.size(), 0);
}

void RenderSystem::UpdateVisibility() {
  CollectWithBounds();
  const std::vector<Renderer*>& renderers = renderers_;
  std::vector<char>& seen = seen_;
  for (Camera* cam : Camera::AllEnabled()) {
    Projection proj = cam->projection();
    for (std::size_t i = 0; i < renderers.size(); ++i)
      if (!seen[i] && InView(proj, renderers[i]->bounds_)) seen[i] = 1;
  }
  for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetVisible(seen[i] != 0);
}

void RenderSystem::DrawWorld(DrawList& list) {
  Renderer::Collect(renderers_);
  const std::vector<Renderer*>& renderers = renderers_;
  std::vector<char>& seen = seen_;
  seen.assign(renderers.size(), 0);
  std::vector<DrawItem>& items = items_;
  std::vector<Camera*> cameras = Camera::AllEnabled();
  // The first camera's pass works out each renderer's bounds as it comes to it: one walk over them
  // instead of two. Without a camera they are still worked out, as every frame does.
  if (cameras.empty()) ComputeAllBounds();
  bool boundsDue = true;
  SDL_Color bg = ToSDLColor(cameras.empty() ? Color{0, 0, 0, 1} : cameras.front()->background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  for (Camera* cam : cameras) {
    Projection proj = cam->projection();
    items.clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
      Renderer* r = renderers[i];
      if (boundsDue) r->UpdateBounds();
      if (!InView(proj, r->bounds_)) continue;
      seen[i] = 1;
      items.push_back(DrawItem{r->sortingLayerIndex(), r->sortingOrder, r->bounds_.center().z - proj.eye.z,
                               static_cast<int>(items.size()), r});
    }
    // The index as the last key keeps equals in their order, as a stable sort would, without the
    // stable sort's buffer each frame. A scene already listed in drawing order is not sorted again.
    auto before = [](const DrawItem& a, const DrawItem& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.index < b.index;
    };
    if (!std::is_sorted(items.begin(), items.end(), before)) std::sort(items.begin(), items.end(), before);
    boundsDue = false;
    DrawContext ctx{proj, list, *atlas_};
    for (const DrawItem& item : items) item.renderer->Draw(ctx);
    if (cam->effect.shader == Material::kCircleFadeShader) DrawCircleFade(list, cam->effect);
  }
  list.Flush();
  // The hooks run once everything is drawn: they may change the scene.
  for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetVisible(seen[i] != 0);
}

void RenderSystem::DrawCircleFade(DrawList& list, const Material& effect) {
  float w = static_cast<float>(width_), h = static_cast<float>(height_);
  float halfDiagonal = 0.5f * std::sqrt(w * w + h * h);
  float radius = effect.GetFloat("_Radius", 1.5f) * halfDiagonal;
  if (radius >= halfDiagonal) return;
  SDL_Color c = ToSDLColor(effect.color);
  // A ring from the circle out past the screen's corners; a polygon of this many sides round 1.05
  // half diagonals still covers them.
  constexpr int kSides = 96;
  float outer = 1.05f * halfDiagonal, inner = std::max(radius, 0.0f);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.reserve(2 * kSides);
  idx.reserve(6 * kSides);
  for (int i = 0; i < kSides; ++i) {
    float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
    float cx = std::cos(a), sy = std::sin(a);
    v.push_back(SDL_Vertex{{w * 0.5f + cx * inner, h * 0.5f + sy * inner}, c, {0, 0}});
    v.push_back(SDL_Vertex{{w * 0.5f + cx * outer, h * 0.5f + sy * outer}, c, {0, 0}});
    int k = 2 * i, n = 2 * ((i + 1) % kSides);
    for (int q : {k, k + 1, n, n, k + 1, n + 1}) idx.push_back(q);
  }
  list.Triangles(-1, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

SDL_Surface* RenderSystem::ReadFrame() {
  if (!renderer_ || !drawnFrame_) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kFrameFormat);
  if (!out) return nullptr;
  if (surface_) {
    SDL_RenderFlush(renderer_);
    SDL_BlitSurface(surface_, nullptr, out, nullptr);
    return out;
  }
  SDL_SetRenderTarget(renderer_, target_);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, kFrameFormat, out->pixels, out->pitch);
  if (engine_.window()) SDL_SetRenderTarget(renderer_, nullptr);
  if (rc != 0) {
    Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
  SDL_Surface* frame = ReadFrame();
  if (!frame) {
    Log::Error("Screenshot '" + file.string() + "' not written: no frame drawn");
    return false;
  }
  // The frame is opaque; a PNG of it should be too.
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  for (int y = 0; y < frame->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
    for (int x = 0; x < frame->w; ++x) row[x] |= 0xFF000000u;
  }
  bool ok = IMG_SavePNG(frame, file.string().c_str()) == 0;
  if (!ok) Log::Error("Screenshot '" + file.string() + "' not written: " + IMG_GetError());
  SDL_FreeSurface(frame);
  return ok;
}

}  // namespace engine
