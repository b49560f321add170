#include "engine/render/sprite_atlas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/render/svg_size.hpp"

namespace engine {
namespace {
// Transparent gutter around each picture, so linear filtering never reads a neighbour.
constexpr int kPadding = 2;
constexpr Uint32 kPageFormat = SDL_PIXELFORMAT_ARGB8888;

bool EndsWith(const std::string& s, const char* suffix) {
  std::size_t n = std::char_traits<char>::length(suffix);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

// The reader needs the picture's own size from the <svg> element; without one it fails (and loses
// what it parsed), so such a file is turned away first with a clearer message.
bool SvgHasSize(const std::string& text) {
  std::size_t open = text.find("<svg");
  if (open == std::string::npos) return false;
  std::size_t close = text.find('>', open);
  if (close == std::string::npos) return false;
  std::string tag = text.substr(open, close - open);
  bool sized = tag.find("width") != std::string::npos && tag.find("height") != std::string::npos;
  return sized || tag.find("viewBox") != std::string::npos;
}

SDL_Surface* Decode(const std::string& bytes, bool svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = svg && width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return s;
}
}  // namespace

// Threads that rasterise size steps asked for in play. A job reads its picture's bytes in place:
// pictures are never dropped while the atlas lives, and the atlas stops these threads first.
struct SpriteAtlas::Workers {
  struct Job {
    std::string path;
    int step;
    const std::string* bytes;
    int width, height;
  };
  struct Done {
    std::string path;
    int step;
    SDL_Surface* surface;  // nullptr: it did not rasterise
    int width, height;
    bool page;  // the surface is a whole page, gutter and all
  };

  explicit Workers(int count) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { Run(); });
  }
  ~Workers() {
    {
      std::lock_guard lock(mutex);
      stop = true;
      jobs.clear();
    }
    wake.notify_all();
    for (auto& t : threads) t.join();
    for (auto& d : done) SDL_FreeSurface(d.surface);
  }
  void Queue(Job job) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
      ++pending;
    }
    wake.notify_one();
  }
  void Run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stop || !jobs.empty(); });
        if (stop) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      SDL_Surface* s = Decode(*job.bytes, true, job.width, job.height);
      // A picture with a page to itself comes as that page: the frame only adopts it.
      bool page = s && OwnsPage(s->w, s->h);
      if (page) {
        SDL_Surface* padded = OwnPage(s);
        SDL_FreeSurface(s);
        s = padded;
      }
      std::lock_guard lock(mutex);
      done.push_back(Done{std::move(job.path), job.step, s, job.width, job.height, page});
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  std::vector<Done> done;
  int pending = 0;  // queued and not yet collected
  bool stop = false;
  std::vector<std::thread> threads;
};

SpriteAtlas::SpriteAtlas() = default;

SpriteAtlas::~SpriteAtlas() {
  workers_.reset();
  DropTextures();
  for (auto& p : pages_) SDL_FreeSurface(p.surface);
}

int SpriteAtlas::SizeStep(float pixelHeight) {
  // Steps of √2 from the smallest: a zoom re-rasterises a picture only when it crosses a step.
  const float lo = kMinImageSide;
  float h = std::clamp(pixelHeight, lo, static_cast<float>(kMaxImageSide));
  float k = std::ceil(std::log2(h / lo) * 2.0f - 1e-4f);
  return std::min(kMaxImageSide, static_cast<int>(std::lround(lo * std::pow(2.0, k / 2.0))));
}

SpriteAtlas::Picture& SpriteAtlas::Load(const std::string& path) {
  auto [it, fresh] = pictures_.try_emplace(path);
  Picture& pic = it->second;
  if (!fresh) return pic;
  auto bytes = Resources::ReadText("art/" + path);
  if (!bytes) {
    Log::Error("Sprite 'art/" + path + "' not found; nothing drawn");
    return pic;
  }
  pic.svg = EndsWith(path, ".svg");
  pic.bytes = std::move(*bytes);
  if (pic.svg && !SvgHasSize(pic.bytes)) {
    Log::Error("Sprite 'art/" + path + "' is not an SVG with a size (<svg width height>); nothing drawn");
    pic.bytes.clear();
    return pic;
  }
  // Drawing a whole picture only to learn its size cost a level's load more than all else: the
  // root element says it, and the decoder is asked only where it does not.
  if (pic.svg && ReadSvgSize(pic.bytes, pic.width, pic.height)) {
    pic.ok = true;
    return pic;
  }
  SDL_Surface* s = Decode(pic.bytes, pic.svg, 0, 0);
  if (!s) {
    Log::Error("Sprite 'art/" + path + "' does not decode (" + IMG_GetError() + "); nothing drawn");
    pic.bytes.clear();
    return pic;
  }
  pic.ok = true;
  pic.width = s->w;
  pic.height = s->h;
  if (!pic.svg) {
    pic.fixedImage = Pack(s, false);
    pic.bytes.clear();
  }
  SDL_FreeSurface(s);
  return pic;
}

bool SpriteAtlas::NaturalSize(const std::string& path, int& width, int& height) {
  Picture& pic = Load(path);
  width = pic.width;
  height = pic.height;
  return pic.ok;
}

void SpriteAtlas::StepSize(const Picture& pic, int step, int& width, int& height) {
  float aspect = static_cast<float>(pic.width) / static_cast<float>(std::max(pic.height, 1));
  width = std::max(static_cast<int>(std::lround(step * aspect)), 1);
  height = step;
  if (width > kMaxImageSide) {  // a wide picture: keep its shape, give up some height
    height = std::max(static_cast<int>(std::lround(static_cast<float>(step) * kMaxImageSide / width)), 1);
    width = kMaxImageSide;
  }
}

int SpriteAtlas::Image(const std::string& path, float pixelHeight) {
  bool standIn = false;
  return Find(path, pixelHeight, false, standIn);
}

int SpriteAtlas::ImageSoon(const std::string& path, float pixelHeight, bool& standIn) {
  return Find(path, pixelHeight, workers_ != nullptr, standIn);
}

int SpriteAtlas::Find(const std::string& path, float pixelHeight, bool soon, bool& standIn) {
  standIn = false;
  Picture& pic = Load(path);
  if (!pic.ok) return -1;
  if (!pic.svg) return pic.fixedImage;
  int step = SizeStep(pixelHeight);
  auto key = std::make_pair(path, step);
  auto it = rasterised_.find(key);
  if (it != rasterised_.end() && it->second != kPending) return it->second;
  int w = 0, h = 0;
  StepSize(pic, step, w, h);
  if (soon) {
    if (int near = NearestMade(path, step); near >= 0) {
      if (it == rasterised_.end()) {
        rasterised_.emplace(key, kPending);
        workers_->Queue({path, step, &pic.bytes, w, h});
      }
      standIn = true;
      return near;
    }
  }
  // Made here: nothing stands in, or the caller cannot wait. Should a worker be making it too, its
  // copy is dropped when it comes.
  SDL_Surface* s = Decode(pic.bytes, true, w, h);
  int id = -1;
  if (s) {
    id = Pack(s, false);
    SDL_FreeSurface(s);
  } else {
    Log::Error("Sprite 'art/" + path + "' does not rasterise at " + std::to_string(w) + "x" + std::to_string(h));
  }
  rasterised_[key] = id;
  return id;
}

int SpriteAtlas::NearestMade(const std::string& path, int step) const {
  int best = -1;
  float bestRatio = 0;
  for (auto it = rasterised_.lower_bound({path, 0}); it != rasterised_.end() && it->first.first == path; ++it) {
    if (it->second < 0) continue;
    int made = it->first.second;
    float ratio = static_cast<float>(std::max(made, step)) / static_cast<float>(std::min(made, step));
    // Steps come in ascending order: on a tie the larger, which shrinks well, wins.
    if (best < 0 || ratio <= bestRatio) best = it->second, bestRatio = ratio;
  }
  return best;
}

void SpriteAtlas::SetBackground(bool on) {
  if (on == background()) return;
  if (on) {
    // Two threads catch up with a zoom in well under a second and leave the rest of the machine
    // to the game and its GL driver.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    workers_ = std::make_unique<Workers>(std::clamp(cores - 1, 1, 2));
    return;
  }
  workers_.reset();
  // What was still coming is made at once when next asked for.
  std::erase_if(rasterised_, [](const auto& entry) { return entry.second == kPending; });
}

int SpriteAtlas::pendingCount() const {
  if (!workers_) return 0;
  std::lock_guard lock(workers_->mutex);
  return workers_->pending;
}

void SpriteAtlas::CollectFinished() {
  if (!workers_) return;
  // The frame uploads what is packed here, and a picture with a page of its own needs a texture
  // made too: about one of the largest pictures a frame.
  constexpr long kPixelsPerFrame = 1L << 21;
  std::vector<Workers::Done> done;
  {
    std::lock_guard lock(workers_->mutex);
    if (workers_->done.empty()) return;
    long pixels = 0;
    std::size_t n = 0;
    for (; n < workers_->done.size(); ++n) {
      pixels += static_cast<long>(workers_->done[n].width) * workers_->done[n].height;
      if (n > 0 && pixels > kPixelsPerFrame) break;
    }
    done.assign(std::make_move_iterator(workers_->done.begin()),
                std::make_move_iterator(workers_->done.begin() + static_cast<std::ptrdiff_t>(n)));
    workers_->done.erase(workers_->done.begin(), workers_->done.begin() + static_cast<std::ptrdiff_t>(n));
    workers_->pending -= static_cast<int>(n);
  }
  for (auto& d : done) {
    auto it = rasterised_.find({d.path, d.step});
    if (it == rasterised_.end() || it->second != kPending) {
      SDL_FreeSurface(d.surface);  // made at once meanwhile
      continue;
    }
    if (!d.surface) {
      Log::Error("Sprite 'art/" + d.path + "' does not rasterise at " + std::to_string(d.width) + "x" +
                 std::to_string(d.height));
      it->second = -1;
      continue;
    }
    it->second = Pack(d.surface, d.page);
    SDL_FreeSurface(d.surface);  // unless it became a page
  }
}

void SpriteAtlas::KeepSparePage(SDL_Renderer* renderer) {
  for (const Page& p : pages_)
    if (p.surface->w == kPageSize && p.shelfX == 0 && p.shelfY == 0) return;
  if (int page = AddEmptyPage(); page >= 0) PageTexture(renderer, page);
}

int SpriteAtlas::AddEmptyPage() {
  // Made zeroed: what is not a picture is transparent.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, kPageFormat);
  if (!surface) {
    Log::Error(std::string("No memory for an atlas page: ") + SDL_GetError());
    return -1;
  }
  // Nothing on it to upload yet: its pictures send their own rectangles.
  Page page{surface};
  page.dirtyX0 = page.dirtyY0 = kPageSize;
  pages_.push_back(page);
  return pageCount() - 1;
}

int SpriteAtlas::AddSurface(SDL_Surface* surface) { return surface ? Pack(surface, false) : -1; }

bool SpriteAtlas::OwnsPage(int width, int height) {
  return width + 2 * kPadding > kPageSize / 2 || height + 2 * kPadding > kPageSize / 2;
}

SDL_Surface* SpriteAtlas::OwnPage(SDL_Surface* source) {
  int w = std::min(source->w, kMaxImageSide), h = std::min(source->h, kMaxImageSide);
  // Made zeroed: the gutter is transparent.
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, w + 2 * kPadding, h + 2 * kPadding, 32, kPageFormat);
  if (!page) return nullptr;
  SDL_Rect src{0, 0, w, h}, dst{kPadding, kPadding, w, h};
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(source, &src, page, &dst);
  return page;
}

int SpriteAtlas::AdoptPage(SDL_Surface* page) {
  Page p{page};
  p.shelfX = page->w, p.shelfHeight = page->h;
  p.dirtyX1 = page->w, p.dirtyY1 = page->h;
  pages_.push_back(p);
  return AddImage(static_cast<int>(pages_.size()) - 1, kPadding, kPadding, page->w - 2 * kPadding,
                  page->h - 2 * kPadding);
}

int SpriteAtlas::Pack(SDL_Surface*& source, bool padded) {
  const int inset = padded ? kPadding : 0;
  int w = std::min(source->w - 2 * inset, kMaxImageSide), h = std::min(source->h - 2 * inset, kMaxImageSide);
  int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  int pageIndex = -1;
  // Shelf packing: fill rows left to right, open a new row below when one is full.
  for (int i = 0; i < static_cast<int>(pages_.size()) && pageIndex < 0; ++i) {
    Page& p = pages_[static_cast<std::size_t>(i)];
    if (p.surface->w != kPageSize) continue;
    if (p.shelfX + pw > kPageSize) {
      p.shelfY += p.shelfHeight;
      p.shelfX = 0;
      p.shelfHeight = 0;
    }
    if (p.shelfX + pw <= kPageSize && p.shelfY + ph <= kPageSize) pageIndex = i;
  }
  if (pageIndex < 0 && OwnsPage(w, h)) {
    // No room on a shared page: a page of its own, as the worker made it if it did.
    SDL_Surface* page = padded ? source : OwnPage(source);
    if (!page) {
      Log::Error(std::string("No memory for an atlas page: ") + SDL_GetError());
      return -1;
    }
    if (padded) source = nullptr;
    return AdoptPage(page);
  }
  if (pageIndex < 0) pageIndex = AddEmptyPage();
  if (pageIndex < 0) return -1;
  Page& p = pages_[static_cast<std::size_t>(pageIndex)];
  SDL_Rect dst{p.shelfX + kPadding, p.shelfY + kPadding, w, h};
  SDL_Rect src{inset, inset, w, h};
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(source, &src, p.surface, &dst);
  p.shelfX += pw;
  p.shelfHeight = std::max(p.shelfHeight, ph);
  int x0 = dst.x - kPadding, y0 = dst.y - kPadding, x1 = x0 + pw, y1 = y0 + ph;
  if (!p.dirty) {
    p.dirtyX0 = x0, p.dirtyY0 = y0, p.dirtyX1 = x1, p.dirtyY1 = y1;
  } else {
    p.dirtyX0 = std::min(p.dirtyX0, x0), p.dirtyY0 = std::min(p.dirtyY0, y0);
    p.dirtyX1 = std::max(p.dirtyX1, x1), p.dirtyY1 = std::max(p.dirtyY1, y1);
  }
  p.dirty = true;
  return AddImage(pageIndex, dst.x, dst.y, w, h);
}

int SpriteAtlas::AddImage(int page, int x, int y, int w, int h) {
  const SDL_Surface* s = pages_[static_cast<std::size_t>(page)].surface;
  const float pageW = static_cast<float>(s->w), pageH = static_cast<float>(s->h);
  images_.push_back(AtlasImage{page, x, y, w, h, static_cast<float>(x) / pageW, static_cast<float>(y) / pageH,
                               static_cast<float>(w) / pageW, static_cast<float>(h) / pageH});
  return static_cast<int>(images_.size()) - 1;
}

SDL_Texture* SpriteAtlas::PageTexture(SDL_Renderer* renderer, int page) {
  if (page < 0 || page >= pageCount()) return nullptr;
  Page& p = pages_[static_cast<std::size_t>(page)];
  if (p.texture && p.owner != renderer) {
    SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
  }
  if (!p.texture) {
    p.texture = SDL_CreateTexture(renderer, kPageFormat, SDL_TEXTUREACCESS_STATIC, p.surface->w, p.surface->h);
    if (!p.texture) {
      Log::Error(std::string("Atlas page texture failed: ") + SDL_GetError());
      return nullptr;
    }
    p.owner = renderer;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    // Only the part pictures fill: the rest is never drawn from.
    p.dirty = true;
    p.dirtyX0 = p.dirtyY0 = 0;
    p.dirtyX1 = p.surface->w, p.dirtyY1 = std::min(p.shelfY + p.shelfHeight, p.surface->h);
  }
  if (p.dirty) {
    SDL_Rect r{p.dirtyX0, p.dirtyY0, std::min(p.dirtyX1, p.surface->w) - p.dirtyX0,
               std::min(p.dirtyY1, p.surface->h) - p.dirtyY0};
    const auto* first = static_cast<const Uint8*>(p.surface->pixels) + r.y * p.surface->pitch + r.x * 4;
    if (r.w > 0 && r.h > 0) SDL_UpdateTexture(p.texture, &r, first, p.surface->pitch);
    p.dirty = false;
  }
  return p.texture;
}

void SpriteAtlas::PageSize(int page, int& width, int& height) const {
  const SDL_Surface* s = pages_[static_cast<std::size_t>(page)].surface;
  width = s->w;
  height = s->h;
}

void SpriteAtlas::DropTextures() {
  for (auto& p : pages_) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
    p.owner = nullptr;
  }
}

}  // namespace engine
