// 2,000 alpha-blended sprites from 20 pictures at 1280x720, turned and upright: our renderer beside
// both raw SDL2 ways of drawing the same sprites (one batched SDL_RenderGeometry over the same atlas
// page, and one SDL_RenderCopyEx each), on the headless accelerated path and on the software
// fallback; compare ours with the faster of the two. Each frame ends with a one-pixel read, so the
// GPU's work is inside the measured time. "Time" is wall time; "CPU" is the main thread's.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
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
};

struct World {
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
  std::vector<Placed> sprites;
  std::vector<int> images;  // per picture, as our renderer rasterised it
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
  rs.Render();  // rasterises the pictures; the raw runs use the very same images
  for (int i = 0; i < kPictures; ++i) w->images.push_back(rs.atlas().Image(PictureName(i), 64));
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

void BM_OurRenderer(benchmark::State& state) {
  RenderSystem& rs = UseBackend(state);
  for (auto _ : state) {
    rs.Render();
    Sync(rs.sdlRenderer());
  }
  state.counters["drawCalls"] = rs.lastCalls();
}

// The best raw SDL2 way: every sprite's rotated corners into one vertex array, one draw call.
void BM_RawGeometryBatch(benchmark::State& state) {
  RenderSystem& rs = UseBackend(state);
  SDL_Renderer* r = rs.sdlRenderer();
  SpriteAtlas& atlas = rs.atlas();
  int page = atlas.image(gWorld->images[0]).page;
  SDL_Texture* tex = atlas.PageTexture(r, page);
  int pw = 1, ph = 1;
  atlas.PageSize(page, pw, ph);
  std::vector<SDL_Vertex> v(kSprites * 4);
  std::vector<int> idx(kSprites * 6);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 25, 25, 25, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < kSprites; ++i) {
      const Placed& p = gWorld->sprites[static_cast<std::size_t>(i)];
      const AtlasImage& im = atlas.image(gWorld->images[static_cast<std::size_t>(p.picture)]);
      float c = std::cos(AngleOf(p) * kDegToRad), s = std::sin(AngleOf(p) * kDegToRad);
      float hx = p.w * 0.5f, hy = p.h * 0.5f;
      const float lx[4] = {-hx, -hx, hx, hx}, ly[4] = {-hy, hy, -hy, hy};
      float u0 = static_cast<float>(im.x) / pw, v0 = static_cast<float>(im.y) / ph;
      float u1 = static_cast<float>(im.x + im.w) / pw, v1 = static_cast<float>(im.y + im.h) / ph;
      const float us[4] = {u0, u0, u1, u1}, vs[4] = {v0, v1, v0, v1};
      SDL_Color col{255, 255, 255, static_cast<Uint8>(p.alpha * 255)};
      for (int k = 0; k < 4; ++k)
        v[static_cast<std::size_t>(i * 4 + k)] =
            SDL_Vertex{{p.x + lx[k] * c - ly[k] * s, p.y + lx[k] * s + ly[k] * c}, col, {us[k], vs[k]}};
      const int q[6] = {0, 1, 2, 2, 1, 3};
      for (int k = 0; k < 6; ++k) idx[static_cast<std::size_t>(i * 6 + k)] = i * 4 + q[k];
    }
    SDL_RenderGeometry(r, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    SDL_RenderFlush(r);
    Sync(r);
  }
}

// One SDL_RenderCopyEx per sprite from the atlas page: what SDL's software renderer does fastest.
void BM_RawCopyEx(benchmark::State& state) {
  RenderSystem& rs = UseBackend(state);
  SDL_Renderer* r = rs.sdlRenderer();
  SpriteAtlas& atlas = rs.atlas();
  SDL_Texture* tex = atlas.PageTexture(r, atlas.image(gWorld->images[0]).page);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 25, 25, 25, 255);
    SDL_RenderClear(r);
    for (const Placed& p : gWorld->sprites) {
      const AtlasImage& im = atlas.image(gWorld->images[static_cast<std::size_t>(p.picture)]);
      SDL_Rect src{im.x, im.y, im.w, im.h};
      SDL_FRect dst{p.x - p.w * 0.5f, p.y - p.h * 0.5f, p.w, p.h};
      SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(p.alpha * 255));
      SDL_RenderCopyExF(r, tex, &src, &dst, AngleOf(p), nullptr, SDL_FLIP_NONE);
    }
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderFlush(r);
    Sync(r);
  }
}

// range(0): 1 accelerated, 0 software; range(1): 1 upright, 0 turned. Each case's three ways run one
// after another, so that they see about the same load.
void Cases(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}
#define DC_RENDER_CASE(accelerated, upright)                                  \
  BENCHMARK(BM_OurRenderer)->Args({accelerated, upright})->Apply(Cases);      \
  BENCHMARK(BM_RawGeometryBatch)->Args({accelerated, upright})->Apply(Cases); \
  BENCHMARK(BM_RawCopyEx)->Args({accelerated, upright})->Apply(Cases)
DC_RENDER_CASE(1, 0);
DC_RENDER_CASE(1, 1);
DC_RENDER_CASE(0, 0);
DC_RENDER_CASE(0, 1);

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
