#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/scene/engine.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawList;
class SpriteAtlas;
class Renderer;
struct Material;

/// How frames are drawn. Accelerated: an OpenGL SDL renderer (in the window, or headless on SDL's
/// "offscreen" video driver through EGL). Software: SDL's software renderer on a surface, used when
/// no GL can be had. None: not even that (out of memory); frames are skipped.
enum class RenderBackend { None, Accelerated, Software };

/// The engine's rendering: draws every camera's view of the world each frame into a frame of the
/// platform's screen size, then (in a window) shows it. Headless it draws just the same, so a
/// screenshot of any frame is possible (what is drawn depends only on game time), unless painting is
/// switched off for a run nobody watches. In a window, a size step a picture first needs in play is
/// rasterised off the frame's thread (SpriteAtlas::SetBackground); headless, at once.
class RenderSystem final : public EngineSystem {
public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;

  /// The render system of the running engine, or nullptr.
  static RenderSystem* Current();

  /// Rebuilds the SDL renderer: Accelerated falls back to Software when it cannot be had.
  /// Tests and benchmarks use it to pick a path; the game never needs to.
  RenderBackend UseBackend(RenderBackend wanted);
  /// Headless, the renderer is made when it is first needed (a painted frame, or a question about it):
  /// a run that paints nothing never starts video or a GL context.
  RenderBackend backend() {
    EnsureBackend();
    return backend_;
  }
  const char* backendName();

  void Render() override;
  /// A scene loaded while frames are painted has its pictures made before its first frame is drawn
  /// (see PrepareScene): then its objects have started and the cameras stand where play begins.
  void OnSceneLoaded(Scene&) override { prepareDue_ = drawPixels_; }
  /// Rasterises what every enabled renderer shows, at the height it has in each enabled camera's
  /// view now, and puts the atlas pages on the renderer's textures: the frames that first show a
  /// picture then neither rasterise nor upload it. Nothing happens while no frames are painted.
  void PrepareScene();
  /// Off: frames still find what each camera sees (visibility events keep coming) but put no pixels
  /// anywhere. For headless runs no one looks at; turn it on again before the frame to capture.
  void SetDrawPixels(bool on) { drawPixels_ = on; }
  bool drawPixels() const { return drawPixels_; }
  /// Writes the last drawn frame as PNG; false (logged) when there is none or the file cannot be made.
  bool SaveScreenshot(const std::filesystem::path& file);
  /// The last drawn frame's pixels as an ARGB8888 surface the caller frees; nullptr when none.
  SDL_Surface* ReadFrame();

  SpriteAtlas& atlas() { return *atlas_; }
  /// The soft round dot particles use when they have no picture of their own.
  int dotImage() const { return dotImage_; }
  SDL_Renderer* sdlRenderer() {
    EnsureBackend();
    return renderer_;
  }
  /// SDL draw calls of the last frame.
  int lastCalls() const { return lastCalls_; }
  int frameWidth() const { return width_; }
  int frameHeight() const { return height_; }

  /// Screen-space drawing after the world (the UI draws here), in screen pixels.
  Event<DrawList&> overlay;

private:
  // Made on demand in the middle of a run, it says nothing: its line would land among the frame's own.
  void EnsureBackend() {
    if (deferred_) MakeBackend(RenderBackend::Accelerated, false);
  }
  RenderBackend MakeBackend(RenderBackend wanted, bool announce);
  bool CreateAccelerated();
  bool CreateSoftware();
  void Destroy();
  bool EnsureFrame();
  void DrawWorld(DrawList& list);
  /// The pixel-less frame: bounds and visibility only.
  void UpdateVisibility();
  void CollectWithBounds();
  void ComputeAllBounds();
  void FinishGL();
  void DrawCircleFade(DrawList& list, const Material& effect);

  Engine& engine_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<DrawList> list_;  // kept between frames for its buffers
  // A frame's renderers, what some camera saw, and one camera's draw order: kept between frames so
  // that a frame allocates nothing for them.
  struct DrawItem {
    int layer;
    int order;
    float depth;
    int index;  // in drawing order before the sort: equal keys keep it
    Renderer* renderer;
  };
  std::vector<Renderer*> renderers_;
  std::vector<char> seen_;
  std::vector<DrawItem> items_;
  RenderBackend backend_ = RenderBackend::None;
  bool videoStarted_ = false;
  SDL_Window* ownWindow_ = nullptr;   // headless: a hidden window that carries the GL context
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;     // accelerated: the frame
  SDL_Surface* surface_ = nullptr;    // software: the frame
  int width_ = 0, height_ = 0;
  int dotImage_ = -1;
  int lastCalls_ = 0;
  bool drawnFrame_ = false;
  bool drawPixels_ = true;
  bool deferred_ = false;  // headless: no renderer made yet
  bool prepareDue_ = false;  // a scene loaded since the last frame
  void (*glFinish_)() = nullptr;  // accelerated: the context's glFinish
};

}  // namespace engine
