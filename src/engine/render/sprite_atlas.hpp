#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// One picture packed into an atlas page: where it sits, in page pixels.
struct AtlasImage {
  int page = -1;
  int x = 0, y = 0, w = 0, h = 0;
  /// The same as parts of the page (0..1): worked out once here, not for every quad drawn.
  float u0 = 0, v0 = 0, du = 0, dv = 0;
};

/// Rasterised art packed into large pages, so that sprites drawn in a row from one page make one
/// geometry batch. Pictures are files under assets/art/ (SVG or PNG, through SDL2_image); an SVG is
/// rasterised once per size step and cached, a PNG once at its own size. Pages live as surfaces and
/// become textures on whichever SDL renderer draws them; a renderer change only drops the textures.
class SpriteAtlas {
public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxImageSide = 2048;
  static constexpr int kMinImageSide = 8;  ///< the smallest size step

  SpriteAtlas();
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  /// A picture's own size in pixels (an SVG's width and height). False, logged once, when the file
  /// is missing or does not decode.
  bool NaturalSize(const std::string& path, int& width, int& height);
  /// The id of the picture rasterised for about pixelHeight on screen (SVG; rounded up to the next
  /// size step), or at its own size (PNG). -1 when it cannot be had.
  int Image(const std::string& path, float pixelHeight);
  /// What a frame draws: as Image, except that while background making is on, a size step of an SVG
  /// not made yet goes to a worker thread and the nearest step already made stands in (standIn set)
  /// until CollectFinished packs it. A picture with no step made at all is made at once: there is
  /// nothing to show instead.
  int ImageSoon(const std::string& path, float pixelHeight, bool& standIn);
  /// On (a game in a window): ImageSoon rasterises new size steps off the frame's thread, so a camera
  /// zooming in play costs no frame its time. Off (headless runs, the default): they are made at
  /// once, and a saved frame depends only on game time.
  void SetBackground(bool on);
  bool background() const { return workers_ != nullptr; }
  /// Packs what the workers have finished, a few megapixels a frame at most; the frame calls it before
  /// it draws, so the new pictures upload with its draw list.
  void CollectFinished();
  /// Makes an empty page and its texture on this renderer unless there is one: the frame in play
  /// that first fills a page then neither allocates nor clears one. Called while a scene loads.
  void KeepSparePage(SDL_Renderer* renderer);
  /// Size steps queued for the workers or being made.
  int pendingCount() const;
  /// Packs a surface made by code (a particle dot); the atlas copies it.
  int AddSurface(SDL_Surface* surface);
  const AtlasImage& image(int id) const { return images_[static_cast<std::size_t>(id)]; }

  /// The page's texture on this renderer, uploaded where the page changed since.
  SDL_Texture* PageTexture(SDL_Renderer* renderer, int page);
  void PageSize(int page, int& width, int& height) const;
  /// The page has pictures its texture does not show yet.
  bool PageDirty(int page) const { return pages_[static_cast<std::size_t>(page)].dirty; }
  void DropTextures();
  int pageCount() const { return static_cast<int>(pages_.size()); }
  int imageCount() const { return static_cast<int>(images_.size()); }

  /// The size step an SVG is rasterised at for a wanted height on screen.
  static int SizeStep(float pixelHeight);

private:
  struct Picture {
    bool ok = false;
    bool svg = false;
    int width = 0, height = 0;
    std::string bytes;
    int fixedImage = -1;  // a PNG's one image
  };
  struct Page {
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* owner = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool dirty = true;
    // What changed since the texture was last uploaded: one new picture sends its rectangle, not
    // the whole page.
    int dirtyX0 = 0, dirtyY0 = 0, dirtyX1 = 0, dirtyY1 = 0;
  };
  struct Workers;
  static constexpr int kPending = -2;  // in rasterised_: a worker is making it
  Picture& Load(const std::string& path);
  /// Copies a picture onto a page with room. padded: source is a page OwnPage made, the picture
  /// inside its gutter; should it become a page of its own, the atlas keeps it and source is nulled.
  int Pack(SDL_Surface*& source, bool padded);
  /// A picture too big to share a page gets one of its own when no page has room; OwnPage makes it
  /// (on any thread), with the gutter round the picture, and AdoptPage takes it in.
  static bool OwnsPage(int width, int height);
  static SDL_Surface* OwnPage(SDL_Surface* picture);
  int AdoptPage(SDL_Surface* page);
  int AddImage(int page, int x, int y, int w, int h);
  /// A new shared page with nothing on it; -1 (logged) without the memory for one.
  int AddEmptyPage();
  /// The size an SVG is rasterised at for a size step.
  static void StepSize(const Picture& pic, int step, int& width, int& height);
  /// Image and ImageSoon: soon lets a stand-in be given while a worker makes the step.
  int Find(const std::string& path, float pixelHeight, bool soon, bool& standIn);
  /// The made image of path whose step is nearest step, or -1.
  int NearestMade(const std::string& path, int step) const;

  std::map<std::string, Picture> pictures_;
  std::map<std::pair<std::string, int>, int> rasterised_;
  std::vector<AtlasImage> images_;
  std::vector<Page> pages_;
  // Last, so it goes first: its threads read pictures_.
  std::unique_ptr<Workers> workers_;
};

}  // namespace engine
