// 2,000 alpha-blended sprites from 20 pictures at 1280x720, turned and upright: our renderer beside
// both raw SDL2 ways of drawing the same sprites (one batched SDL_RenderGeometry over the same atlas
// page, and one SDL_RenderCopyEx each), on the headless accelerated path and on the software
// fallback; compare ours with the faster of the two. Each frame ends with a one-pixel read, so the
// GPU's work is inside the measured time. The counters carry the figures (see BM_Sprites).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kPictures = 20;

struct Placed {
  SpriteRenderer* sprite;
  float x, y, w, h, angle, alpha;  // screen pixels, degrees
  int picture;
  int image;  // the atlas image our renderer draws it from: the raw ways draw the very same one
};

struct World {
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
  std::vector<Placed> sprites;
};

World* gWorld = nullptr;

std::string PictureName(int i) { return fmt::format("p{}.svg", i); }

// Twenty simple pictures: a blob of a different colour and shape each, with soft transparent edges.
void WritePictures(const std::filesystem::path& art) {
  std::filesystem::create_directories(art);
  for (int i = 0; i < kPictures; ++i) {
    int hue = i * 360 / kPictures;
    std::ofstream out(art / PictureName(i));
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
        << "<rect x=\"4\" y=\"4\" width=\"56\" height=\"56\" rx=\"" << (4 + i) << "\" fill=\"hsl(" << hue
        << ",80%,60%)\" fill-opacity=\"0.8\" stroke=\"#333333\" stroke-width=\"3\"/>"
        << "<circle cx=\"32\" cy=\"32\" r=\"" << (6 + i) << "\" fill=\"#FFFFFF\" opacity=\"0.6\"/></svg>";
  }
}

void Sync(SDL_Renderer* r) {
  Uint32 pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

void Setup() {
  auto* w = new World;
  w->dir = std::filesystem::temp_directory_path() / fmt::format("dinochase-bench-{}", std::random_device{}());
  WritePictures(w->dir / "art");
  Log::SetConsoleOutput(false);
  EngineConfig config;
  config.headless = true;
  config.width = 1280;
  config.height = 720;
  config.dataDir = w->dir / "data";
  config.assetDir = w->dir;
  std::filesystem::create_directories(config.dataDir);
  w->engine = std::make_unique<Engine>(config);
  GameObject* camObj = GameObject::Create("Camera");
  camObj->transform().SetPosition({0, 0, -10});
  Camera* cam = camObj->AddComponent<Camera>();
  cam->background = {0.1f, 0.1f, 0.1f, 1};
  Projection proj = cam->projection();
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> ux(0, 1280), uy(0, 720), ua(0, 360), ual(0.4f, 1), us(40, 72);
  for (int i = 0; i < kSprites; ++i) {
    Placed p{};
    p.picture = i % kPictures;
    p.x = ux(rng);
    p.y = uy(rng);
    p.w = p.h = us(rng);
    p.angle = ua(rng);
    p.alpha = ual(rng);
    GameObject* o = GameObject::Create("s");
    Vec3 world = proj.ScreenToWorld({p.x, p.y, 10});
    o->transform().SetPosition({world.x, world.y, 0});
    // Screen angles turn clockwise, world angles anticlockwise.
    o->transform().SetRotation(-p.angle);
    p.sprite = o->AddComponent<SpriteRenderer>();
    p.sprite->sprite = PictureName(p.picture);
    float side = p.w / proj.PixelsPerUnit(10);
    p.sprite->size = {side, side};
    p.sprite->alpha = p.alpha;
    w->sprites.push_back(p);
  }
  RenderSystem& rs = *w->engine->GetSystem<RenderSystem>();
  rs.Render();  // rasterises the pictures, each at the size step its sprite is drawn at
  // The atlas hands back the image it made for that step: both raw ways sample the same pixels ours do.
  for (Placed& p : w->sprites) p.image = rs.atlas().Image(PictureName(p.picture), p.h);
  gWorld = w;
}

void Teardown() {
  if (!gWorld) return;
  auto dir = gWorld->dir;
  gWorld->engine.reset();
  delete gWorld;
  gWorld = nullptr;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// range(1): 1 upright sprites, 0 turned ones.
bool gUpright = false;
float AngleOf(const Placed& p) { return gUpright ? 0.0f : p.angle; }

RenderSystem& UseBackend(benchmark::State& state) {
  RenderSystem& rs = *gWorld->engine->GetSystem<RenderSystem>();
  bool upright = state.range(1) != 0;
  if (upright != gUpright) {
    gUpright = upright;
    for (const Placed& p : gWorld->sprites) p.sprite->transform().SetRotation(-AngleOf(p));
  }
  auto want = state.range(0) ? RenderBackend::Accelerated : RenderBackend::Software;
  if (rs.backend() != want) rs.UseBackend(want);
  state.SetLabel(fmt::format("{}, {}", rs.backendName(), upright ? "upright" : "turned"));
  if (rs.backend() != want) state.SkipWithError("backend not available");
  rs.Render();
  return rs;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The best raw SDL2 way: every sprite's rotated corners into one vertex array, one draw call.
class GeometryBatch {
public:
  explicit GeometryBatch(RenderSystem& rs)
      : r_(rs.sdlRenderer()), atlas_(rs.atlas()), v_(kSprites * 4), idx_(kSprites * 6) {
    page_ = atlas_.image(gWorld->sprites.front().image).page;
    for (const Placed& p : gWorld->sprites) onePage_ = onePage_ && atlas_.image(p.image).page == page_;
    tex_ = atlas_.PageTexture(r_, page_);
    atlas_.PageSize(page_, pw_, ph_);
  }
  // One batch draws from one texture; so does ours here (its draw call count says so).
  bool onePage() const { return onePage_ && tex_; }

  void Frame() {
    SDL_SetRenderDrawColor(r_, 25, 25, 25, 255);
    SDL_RenderClear(r_);
    const float pw = static_cast<float>(pw_), ph = static_cast<float>(ph_);
    for (int i = 0; i < kSprites; ++i) {
      const Placed& p = gWorld->sprites[static_cast<std::size_t>(i)];
      const AtlasImage& im = atlas_.image(p.image);
      float c = std::cos(AngleOf(p) * kDegToRad), s = std::sin(AngleOf(p) * kDegToRad);
      float hx = p.w * 0.5f, hy = p.h * 0.5f;
      const float lx[4] = {-hx, -hx, hx, hx}, ly[4] = {-hy, hy, -hy, hy};
      float u0 = static_cast<float>(im.x) / pw, v0 = static_cast<float>(im.y) / ph;
      float u1 = static_cast<float>(im.x + im.w) / pw, v1 = static_cast<float>(im.y + im.h) / ph;
      const float us[4] = {u0, u0, u1, u1}, vs[4] = {v0, v1, v0, v1};
      SDL_Color col{255, 255, 255, static_cast<Uint8>(p.alpha * 255)};
      for (int k = 0; k < 4; ++k)
        v_[static_cast<std::size_t>(i * 4 + k)] =
            SDL_Vertex{{p.x + lx[k] * c - ly[k] * s, p.y + lx[k] * s + ly[k] * c}, col, {us[k], vs[k]}};
      const int q[6] = {0, 1, 2, 2, 1, 3};
      for (int k = 0; k < 6; ++k) idx_[static_cast<std::size_t>(i * 6 + k)] = i * 4 + q[k];
    }
    SDL_RenderGeometry(r_, tex_, v_.data(), static_cast<int>(v_.size()), idx_.data(), static_cast<int>(idx_.size()));
    SDL_RenderFlush(r_);
  }

private:
  SDL_Renderer* r_;
  SpriteAtlas& atlas_;
  std::vector<SDL_Vertex> v_;
  std::vector<int> idx_;
  int page_ = 0, pw_ = 1, ph_ = 1;
  bool onePage_ = true;
  SDL_Texture* tex_ = nullptr;
};

// One SDL_RenderCopyEx per sprite from the atlas page: what SDL's software renderer does fastest.
void CopyExFrame(RenderSystem& rs) {
  SDL_Renderer* r = rs.sdlRenderer();
  SpriteAtlas& atlas = rs.atlas();
  SDL_SetRenderDrawColor(r, 25, 25, 25, 255);
  SDL_RenderClear(r);
  for (const Placed& p : gWorld->sprites) {
    const AtlasImage& im = atlas.image(p.image);
    SDL_Texture* tex = atlas.PageTexture(r, im.page);
    SDL_Rect src{im.x, im.y, im.w, im.h};
    SDL_FRect dst{p.x - p.w * 0.5f, p.y - p.h * 0.5f, p.w, p.h};
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(p.alpha * 255));
    SDL_RenderCopyExF(r, tex, &src, &dst, AngleOf(p), nullptr, SDL_FLIP_NONE);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  SDL_RenderFlush(r);
}

// Our renderer and both raw ways draw the same frame in turn, each frame timed on its own: on a
// machine shared with other work all three see the same load, which runs of their own a few seconds
// apart do not. Each frame the turn starts with a different way, so that none always follows the same.
// The benchmark's time is our frame's wall time; the counters give each way's wall and main-thread
// CPU per frame, and ours as a multiple of the faster raw way (cpu_x, wall_x).
void BM_Sprites(benchmark::State& state) {
  RenderSystem& rs = UseBackend(state);
  GeometryBatch batch(rs);
  if (!batch.onePage()) {
    state.SkipWithError("the pictures are not on one atlas page");
    return;
  }
  std::function<void()> ways[3] = {[&] { rs.Render(); }, [&] { batch.Frame(); }, [&] { CopyExFrame(rs); }};
  double wall[3] = {}, cpu[3] = {};
  std::int64_t frames = 0;
  for (auto _ : state) {
    for (std::int64_t k = 0; k < 3; ++k) {
      const auto way = static_cast<std::size_t>((frames + k) % 3);
      auto t0 = std::chrono::steady_clock::now();
      double cpu0 = ThreadCpuMs();
      ways[way]();
      Sync(rs.sdlRenderer());
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      cpu[way] += ThreadCpuMs() - cpu0;
      wall[way] += ms;
      if (way == 0) state.SetIterationTime(ms * 1e-3);
    }
    ++frames;
  }
  if (frames == 0) return;
  const double n = static_cast<double>(frames);
  const char* names[3] = {"ours", "geometry", "copy"};
  for (std::size_t w = 0; w < 3; ++w) {
    state.counters[fmt::format("{}_ms", names[w])] = wall[w] / n;
    state.counters[fmt::format("{}_cpu_ms", names[w])] = cpu[w] / n;
  }
  state.counters["cpu_x"] = cpu[0] / std::min(cpu[1], cpu[2]);
  state.counters["wall_x"] = wall[0] / std::min(wall[1], wall[2]);
  state.counters["drawCalls"] = rs.lastCalls();
}

// range(0): 1 accelerated, 0 software; range(1): 1 upright, 0 turned.
void Cases(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Sprites)->Args({1, 0})->Iterations(60)->Apply(Cases);
BENCHMARK(BM_Sprites)->Args({1, 1})->Iterations(60)->Apply(Cases);
BENCHMARK(BM_Sprites)->Args({0, 0})->Iterations(6)->Apply(Cases);
BENCHMARK(BM_Sprites)->Args({0, 1})->Iterations(6)->Apply(Cases);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Setup();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Teardown();
  return 0;
}
