#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content_reader.hpp"
#include "engine/content/json.hpp"
#include "engine/content/resources.hpp"
#include "engine/platform/platform.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "support/engine_fixture.hpp"
#include "support/frame.hpp"

using namespace engine;

namespace {

using testing_support::Frame;
using testing_support::Rgb;

class RenderTest : public testing_support::EngineTest {
protected:
  RenderSystem& rs() { return *eng().GetSystem<RenderSystem>(); }
  Camera* MakeCamera(Vec3 at, float fov = 60, Color background = {0, 0, 0, 1}) {
    GameObject* o = GameObject::Create("Camera");
    o->transform().SetPosition(at);
    auto* cam = o->AddComponent<Camera>();
    cam->fieldOfView = fov;
    cam->background = background;
    return cam;
  }
  SpriteRenderer* MakeSprite(const std::string& name, Vec3 at, Vec2 size, Color tint) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = "demo/marker.svg";
    sr->size = size;
    sr->color = tint;
    return sr;
  }
  Frame Draw() {
    Frames(1);
    return Frame(rs().ReadFrame());
  }
};

TEST_F(RenderTest, ProjectionRoundTripsScreenWorldScreen) {
  struct Case {
    Vec3 eye;
    float fov;
    Vec3 screen;  // pixels, and the distance in front of the camera
  };
  const Case cases[] = {
      {{0, 0, -10}, 60, {640, 360, 10}},   {{3, -2, -10}, 70, {0, 0, 10}},      {{-5, 4, -25}, 108, {1279, 719, 40}},
      {{0, 0, -10}, 80, {100, 650, 0.5f}}, {{100, 7, -3}, 30, {900, 50, 200}},
  };
  for (const Case& c : cases) {
    Projection p = Projection::Make(c.eye, c.fov, 1280, 720, 0.3f);
    Vec3 world = p.ScreenToWorld(c.screen);
    EXPECT_NEAR(world.z - c.eye.z, c.screen.z, 1e-4f);
    Vec3 back = p.WorldToScreen(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f) << "fov " << c.fov;
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f) << "fov " << c.fov;
    EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
    // The ray through the same pixel meets z = 0 where the projection puts it.
    auto onPlane = p.ScreenToPlane({c.screen.x, c.screen.y}, 0);
    ASSERT_TRUE(onPlane.has_value());
    EXPECT_NEAR(onPlane->z, 0, 1e-6f);
    Vec3 again = p.WorldToScreen(*onPlane);
    EXPECT_NEAR(again.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(again.y, c.screen.y, 1e-2f);
  }
  Projection p = Projection::Make({2, 1, -10}, 60, 1280, 720, 0.3f);
  // The screen centre looks straight down the camera's axis.
  Vec3 centre = *p.ScreenToPlane({640, 360});
  EXPECT_NEAR(centre.x, 2, 1e-5f);
  EXPECT_NEAR(centre.y, 1, 1e-5f);
  // A 60 degree view 10 units away spans 2·10·tan 30° vertically; screen y grows downwards.
  EXPECT_NEAR(p.ScreenToPlane({640, 0})->y, 1 + 10 * std::tan(30 * kDegToRad), 1e-4f);
  // A plane behind the camera, or through it, is never met.
  EXPECT_FALSE(p.ScreenToPlane({640, 360}, -20).has_value());
  EXPECT_FALSE(p.ScreenToPlane({640, 360}, -10).has_value());
}

TEST_F(RenderTest, CameraAccessorsFollowTheMainFlagAndTheShakeOffset) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* side = MakeCamera({0, 0, -10});
  side->main = false;
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* cam = MakeCamera({1, 2, -10});
  EXPECT_EQ(Camera::Main(), cam);
  Vec3 before = *cam->ScreenToPlanePoint({640, 360});
  cam->shakeOffset = {0.5f, -0.25f};
  Vec3 after = *cam->ScreenToPlanePoint({640, 360});
  EXPECT_NEAR(after.x - before.x, 0.5f, 1e-5f);
  EXPECT_NEAR(after.y - before.y, -0.25f, 1e-5f);
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, ANarrowScreenShowsAsMuchAcrossAsTheReferenceAspect) {
  Camera* cam = MakeCamera({0, 0, -10}, 60);
  cam->referenceAspect = 16.0f / 9;
  auto across = [cam] { return cam->ScreenToPlanePoint({Camera::Main()->pixelWidth(), 0})->x; };
  Platform::SetScreenSize(1280, 720);
  EXPECT_FLOAT_EQ(cam->EffectiveFieldOfView(), 60);  // at the reference: as set
  const float wide = across();
  Platform::SetScreenSize(800, 600);
  EXPECT_GT(cam->EffectiveFieldOfView(), 60);
  EXPECT_NEAR(across(), wide, 1e-3f);  // the same reach to the right edge
  cam->referenceAspect = 0;
  EXPECT_FLOAT_EQ(cam->EffectiveFieldOfView(), 60);
  Platform::SetScreenSize(2400, 1000);  // wider than the reference: untouched
  cam->referenceAspect = 16.0f / 9;
  EXPECT_FLOAT_EQ(cam->EffectiveFieldOfView(), 60);
  Platform::SetScreenSize(1280, 720);
}

class MarkerTest : public RenderTest, public ::testing::WithParamInterface<RenderBackend> {};

TEST_P(MarkerTest, MarkersAtThreeDepthsLandWhereTheProjectionSays) {
  rs().UseBackend(GetParam());
  ASSERT_NE(rs().backend(), RenderBackend::None);
  Camera* cam = MakeCamera({1, 0.5f, -10}, 60);
  struct Marker {
    Vec3 at;
    Rgb rgb;
  };
  const Marker markers[] = {{{-2, 1, 0}, {255, 0, 0}}, {{3, -1.5f, 10}, {0, 255, 0}}, {{9, 6, 30}, {0, 0, 255}}};
  Projection p = cam->projection();
  for (const Marker& m : markers) {
    // About 12 pixels across at every depth.
    float side = 12.0f / p.PixelsPerUnit(m.at.z - p.eye.z);
    MakeSprite("marker", m.at, {side, side}, {m.rgb.r / 255.0f, m.rgb.g / 255.0f, m.rgb.b / 255.0f, 1});
  }
  Frame f = Draw();
  ASSERT_TRUE(f.ok());
  for (const Marker& m : markers) {
    Vec3 want = p.WorldToScreen(m.at);
    Vec2 got = f.Centroid(m.rgb);
    EXPECT_NEAR(got.x, want.x, 1.0f) << "marker at z " << m.at.z;
    EXPECT_NEAR(got.y, want.y, 1.0f) << "marker at z " << m.at.z;
  }
}

// Pictures rasterised during a frame join a page the frame is already drawing from; they must show
// in that very frame (a headless run paints only the frame it saves).
TEST_P(MarkerTest, PicturesNewInAFrameShowInThatFrame) {
  rs().UseBackend(GetParam());
  ASSERT_NE(rs().backend(), RenderBackend::None);
  Camera* cam = MakeCamera({0, 0, -10}, 60);
  Projection p = cam->projection();
  const float ppu = p.PixelsPerUnit(10);
  struct Shown {
    Vec3 at;
    float pixels;  // different sizes: different rasterisations
    Rgb rgb;
  };
  const Shown shown[] = {{{-3, 0, 0}, 16, {255, 0, 0}}, {{0, 0, 0}, 48, {0, 255, 0}}, {{3, 0, 0}, 96, {0, 0, 255}}};
  for (const Shown& s : shown) {
    auto* sr = MakeSprite("s", s.at, {s.pixels / ppu, s.pixels / ppu}, {s.rgb.r / 255.0f, s.rgb.g / 255.0f, s.rgb.b / 255.0f, 1});
    sr->transform().SetRotation(30);  // turned: drawn as geometry on both paths
  }
  Frame f = Draw();
  ASSERT_TRUE(f.ok());
  for (const Shown& s : shown) {
    Vec3 c = p.WorldToScreen(s.at);
    Rgb got = f.At(static_cast<int>(c.x), static_cast<int>(c.y));
    EXPECT_TRUE(got.r == s.rgb.r && got.g == s.rgb.g && got.b == s.rgb.b)
        << s.pixels << " px picture: " << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
}

// A page already on the card takes only the rectangle of a picture added since: what it showed before
// must stay, and the newcomer must show.
TEST_P(MarkerTest, PicturesAddedInLaterFramesJoinTheUploadedPage) {
  rs().UseBackend(GetParam());
  ASSERT_NE(rs().backend(), RenderBackend::None);
  Camera* cam = MakeCamera({0, 0, -10}, 60);
  Projection p = cam->projection();
  const float ppu = p.PixelsPerUnit(10);
  const struct {
    Vec3 at;
    float pixels;
    Rgb rgb;
  } shown[] = {{{-4, 0, 0}, 20, {255, 0, 0}}, {{-1, 0, 0}, 60, {0, 255, 0}}, {{3, 0, 0}, 120, {0, 0, 255}}};
  for (std::size_t n = 1; n <= std::size(shown); ++n) {
    const auto& s = shown[n - 1];
    MakeSprite("s", s.at, {s.pixels / ppu, s.pixels / ppu}, {s.rgb.r / 255.0f, s.rgb.g / 255.0f, s.rgb.b / 255.0f, 1});
    Frame f = Draw();
    ASSERT_TRUE(f.ok());
    for (std::size_t i = 0; i < n; ++i) {
      Vec3 c = p.WorldToScreen(shown[i].at);
      Rgb got = f.At(static_cast<int>(c.x), static_cast<int>(c.y));
      EXPECT_TRUE(got.r == shown[i].rgb.r && got.g == shown[i].rgb.g && got.b == shown[i].rgb.b)
          << "frame " << n << ", " << shown[i].pixels << " px picture: " << int(got.r) << "," << int(got.g) << ","
          << int(got.b);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, MarkerTest, ::testing::Values(RenderBackend::Software, RenderBackend::Accelerated),
                         [](const auto& info) {
                           return std::string(info.param == RenderBackend::Software ? "Software" : "Accelerated");
                         });

TEST_F(RenderTest, SortingLayerThenOrderThenDepthDecidesWhatIsOnTop) {
  // project.json lists Background before Default before Foreground.
  ASSERT_LT(SortingLayers::IndexOf("Background"), SortingLayers::IndexOf("Default"));
  ASSERT_LT(SortingLayers::IndexOf("Default"), SortingLayers::IndexOf("Foreground"));
  struct Side {
    const char* layer;
    int order;
    float z;
  };
  struct Case {
    Side red, green;
    bool redOnTop;
  };
  const Case cases[] = {
      {{"Foreground", 0, 5}, {"Default", 9, -5}, true},  // layer first, over order and depth
      {{"Default", 2, 5}, {"Default", 1, -5}, true},     // then order, over depth
      {{"Default", 0, -2}, {"Default", 0, 3}, true},     // then the nearer one
      {{"Default", 0, 3}, {"Default", 0, -2}, false},
      {{"Background", 5, -5}, {"Default", 0, 5}, false},
  };
  rs().UseBackend(RenderBackend::Software);
  MakeCamera({0, 0, -10});
  for (const Case& c : cases) {
    auto* red = MakeSprite("red", {0, 0, c.red.z}, {2, 2}, {1, 0, 0, 1});
    red->sortingLayer = c.red.layer;
    red->sortingOrder = c.red.order;
    auto* green = MakeSprite("green", {0, 0, c.green.z}, {2, 2}, {0, 1, 0, 1});
    green->sortingLayer = c.green.layer;
    green->sortingOrder = c.green.order;
    Frame f = Draw();
    Rgb centre = f.At(640, 360);
    EXPECT_EQ(centre.r > 200, c.redOnTop) << c.red.layer << "/" << c.red.order << " vs " << c.green.layer << "/" << c.green.order;
    DestroyImmediate(&red->gameObject());
    DestroyImmediate(&green->gameObject());
  }
}

TEST_F(RenderTest, TintAlphaFlipAndFillCropTheQuad) {
  rs().UseBackend(RenderBackend::Software);
  Camera* cam = MakeCamera({0, 0, -10});
  Projection p = cam->projection();
  float ppu = p.PixelsPerUnit(10);
  // A bar 4 units wide, filled 25% from the left: it shows its left quarter only.
  auto* bar = MakeSprite("bar", {0, 0, 0}, {4, 1}, {1, 0, 0, 1});
  bar->fillAmount = 0.25f;
  Frame f = Draw();
  float left = 640 - 2 * ppu, cut = 640 - 1 * ppu;
  EXPECT_GT(f.At(static_cast<int>(left + 3), 360).r, 200);
  EXPECT_GT(f.At(static_cast<int>(cut - 3), 360).r, 200);
  EXPECT_LT(f.At(static_cast<int>(cut + 3), 360).r, 20);
  // Fixed on the right, with a negative x scale the quad mirrors: the shown part is on the left again.
  bar->fillOrigin = FillOrigin::Right;
  bar->transform().SetLocalScale({-1, 1, 1});
  Frame mirrored = Draw();
  EXPECT_GT(mirrored.At(static_cast<int>(cut - 3), 360).r, 200);
  EXPECT_LT(mirrored.At(static_cast<int>(cut + 3), 360).r, 20);
  // Half alpha over black halves the colour.
  bar->fillAmount = 1;
  bar->alpha = 0.5f;
  Frame faded = Draw();
  EXPECT_NEAR(faded.At(640, 360).r, 128, 6);
}

// A sprite keeps its corners between frames; each thing they are made from must still move them.
TEST_F(RenderTest, KeptSpriteBoundsFollowEveryChangeTheyAreMadeFrom) {
  struct Case {
    const char* what;
    void (*change)(SpriteRenderer&);
  };
  const Case cases[] = {
      {"own move", [](SpriteRenderer& s) { s.transform().SetLocalPosition({1, 2, 0}); }},
      {"own turn", [](SpriteRenderer& s) { s.transform().SetLocalRotation(30); }},
      {"parent move", [](SpriteRenderer& s) { s.transform().parent()->SetPosition({-3, 1, 2}); }},
      {"parent scale", [](SpriteRenderer& s) { s.transform().parent()->SetLocalScale({2, -1, 1}); }},
      {"size", [](SpriteRenderer& s) { s.size = {3, 0}; }},
      {"pixels per unit", [](SpriteRenderer& s) { s.pixelsPerUnit = 50; }},
      {"fill amount", [](SpriteRenderer& s) { s.fillAmount = 0.5f; }},
      {"fill origin", [](SpriteRenderer& s) { s.fillAmount = 0.5f, s.fillOrigin = FillOrigin::Top; }},
      {"picture", [](SpriteRenderer& s) { s.sprite = "demo/cloud.svg"; }},
  };
  auto make = [](const char* name) {
    GameObject* parent = GameObject::Create(name);
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent->transform());
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = "demo/tree.svg";
    sr->size = {0, 2};
    return sr;
  };
  for (const Case& c : cases) {
    SpriteRenderer* kept = make("kept");
    kept->ComputeBounds();
    c.change(*kept);
    SpriteRenderer* fresh = make("fresh");
    c.change(*fresh);
    Bounds a = kept->ComputeBounds(), b = fresh->ComputeBounds();
    EXPECT_EQ(a.min, b.min) << c.what;
    EXPECT_EQ(a.max, b.max) << c.what;
  }
}

TEST_F(RenderTest, MeshAndLineDrawTheirColours) {
  MakeCamera({0, 0, -10});
  GameObject* m = GameObject::Create("mesh");
  m->transform().SetPosition({-3, 0, 0});
  auto* mesh = m->AddComponent<MeshRenderer>();
  mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}};
  mesh->triangles = {0, 1, 3, 3, 2, 0};
  mesh->color = {0, 0, 1, 1};
  GameObject* l = GameObject::Create("line");
  auto* line = l->AddComponent<LineRenderer>();
  line->points = {{2, -2, 0}, {2, 2, 0}};
  line->startWidth = line->endWidth = 0.5f;
  line->startColor = line->endColor = {0, 1, 0, 1};
  for (RenderBackend b : {RenderBackend::Software, RenderBackend::Accelerated}) {
    rs().UseBackend(b);
    Frame f = Draw();
    Vec3 meshCentre = Camera::Main()->WorldToScreenPoint({-3, 0, 0});
    Vec3 lineMid = Camera::Main()->WorldToScreenPoint({2, 0, 0});
    Rgb inMesh = f.At(static_cast<int>(meshCentre.x), static_cast<int>(meshCentre.y));
    Rgb onLine = f.At(static_cast<int>(lineMid.x), static_cast<int>(lineMid.y));
    EXPECT_GT(inMesh.b, 200) << rs().backendName();
    EXPECT_GT(onLine.g, 200) << rs().backendName();
    // Half a unit wide: a pixel 0.4 units to the side is background.
    Vec3 beside = Camera::Main()->WorldToScreenPoint({2.4f, 0, 0});
    EXPECT_LT(f.At(static_cast<int>(beside.x), static_cast<int>(beside.y)).g, 20) << rs().backendName();
  }
}

TEST_F(RenderTest, MaterialColourTintsAndTheCircleFadeCoversOutsideItsRadius) {
  rs().UseBackend(RenderBackend::Software);
  Camera* cam = MakeCamera({0, 0, -10}, 60, {1, 1, 1, 1});
  auto* sr = MakeSprite("s", {0, 0, 0}, {2, 2}, {1, 1, 0, 1});
  sr->material.color = {1, 0, 1, 1};  // yellow tint through a magenta material: red
  EXPECT_FALSE(sr->material.SetShader("Legacy/Unknown"));
  EXPECT_TRUE(log_->Contains("No shader 'Legacy/Unknown'"));
  EXPECT_EQ(sr->material.shader, Material::kSpriteShader);
  Frame tinted = Draw();
  Rgb c = tinted.At(640, 360);
  EXPECT_GT(c.r, 240);
  EXPECT_LT(c.g + c.b, 20);
  cam->effect.SetShader(Material::kCircleFadeShader);
  cam->effect.color = {0, 0, 0, 1};
  struct Case {
    float radius;
    bool centreOpen, cornerOpen;
  };
  // Half the screen diagonal is about 734 pixels at 1280x720.
  for (Case k : {Case{1.5f, true, true}, Case{0.5f, true, false}, Case{0, false, false}}) {
    cam->effect.SetFloat("_Radius", k.radius);
    Frame f = Draw();
    EXPECT_EQ(f.At(640, 360).r > 200, k.centreOpen) << k.radius;
    EXPECT_EQ(f.At(2, 2).r > 200, k.cornerOpen) << k.radius;
    EXPECT_EQ(f.At(640 + 330, 360).r > 200, k.radius > 0.46f) << k.radius;
  }
}

TEST_F(RenderTest, SpriteFramesStepThroughAFolderByPrefix) {
  auto frames = SpriteFrames::FramesIn("demo", "s");
  EXPECT_EQ(frames, (std::vector<std::string>{"demo/star.svg", "demo/sun.svg"}));
  MakeCamera({0, 0, -10});
  auto* sr = MakeSprite("anim", {0, 0, 0}, {1, 1}, {1, 1, 1, 1});
  auto* anim = sr->gameObject().AddComponent<SpriteFrames>();
  anim->folder = "demo";
  anim->prefix = "s";
  anim->frameTime = 0.1f;
  anim->loop = false;
  Frames(1);
  EXPECT_EQ(sr->sprite, "demo/star.svg");
  Frames(6);  // 0.117 s
  EXPECT_EQ(sr->sprite, "demo/sun.svg");
  Frames(12);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(anim->frame(), 1);
}

/// Writes each visibility hook it hears.
class VisibilityLog : public Component {
public:
  std::vector<std::string> heard;
  void OnBecameVisible() override { heard.push_back("visible"); }
  void OnBecameInvisible() override { heard.push_back("invisible"); }
};

class PaintedOrNot : public RenderTest, public ::testing::WithParamInterface<bool> {};

// The same with pixels painted and without (headless runs nobody watches): game logic hangs on these.
TEST_P(PaintedOrNot, VisibilityEventsAsTheCameraMovesPast) {
  rs().SetDrawPixels(GetParam());
  Camera* cam = MakeCamera({-30, 0, -10});
  auto* sr = MakeSprite("rock", {0, 0, 0}, {1, 1}, {1, 1, 1, 1});
  auto* log = sr->gameObject().AddComponent<VisibilityLog>();
  Frames(1);
  EXPECT_FALSE(sr->isVisible());
  EXPECT_TRUE(log->heard.empty());
  // The view at z = 0 is about 20.5 units wide; the rock comes into view near x = -10.8.
  std::vector<std::pair<float, bool>> seen;
  for (float x = -30; x <= 30; x += 1) {
    cam->transform().SetPosition({x, 0, -10});
    Frames(1);
    seen.emplace_back(x, sr->isVisible());
  }
  EXPECT_EQ(log->heard, (std::vector<std::string>{"visible", "invisible"}));
  for (auto [x, visible] : seen) EXPECT_EQ(visible, std::fabs(x) < 10.75f) << "camera at x " << x;
  Bounds b = sr->bounds();
  EXPECT_NEAR(b.center().x, 0, 1e-5f);
  EXPECT_NEAR(b.size().x, 1, 1e-5f);
  // Switching a seen renderer off makes it invisible too.
  cam->transform().SetPosition({0, 0, -10});
  Frames(1);
  sr->SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(sr->isVisible());
  EXPECT_EQ(log->heard, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
  // Without pixels there is no frame to save, and saying so is not a success.
  if (!GetParam()) {
    EXPECT_FALSE(rs().SaveScreenshot(testing_support::TempDir().path() / "none.png"));
  }
}

INSTANTIATE_TEST_SUITE_P(Pixels, PaintedOrNot, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Painted" : "Unpainted"); });

TEST_F(RenderTest, ParticlesEmitAtTheirRateFallAndEndAfterStop) {
  MakeCamera({0, 0, -10});
  GameObject* o = GameObject::Create("fx");
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->emissionRate = 30;
  ps->startLifetime = 0.5f;
  ps->startSpeed = 0;
  ps->gravity = 1;
  ps->spreadAngle = 0;
  Frames(15);  // 0.25 s
  EXPECT_NEAR(ps->particleCount(), 7, 1);
  Frames(45);  // 1 s: the count settles at rate × lifetime
  EXPECT_NEAR(ps->particleCount(), 15, 1);
  EXPECT_TRUE(ps->isVisible());
  // Falling from rest at 9.81 m/s² for up to 0.5 s: they sink below the emitter.
  EXPECT_LT(ps->bounds().min.y, -0.5f);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  Frames(31);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(RenderTest, ParticleRunsRepeatWithTheSeed) {
  auto run = [this] {
    GameObject* o = GameObject::Create("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->spreadAngle = 90;
    Frames(20);
    Bounds b = ps->bounds();
    DestroyImmediate(o);
    return b;
  };
  Random::Seed(7);
  Bounds a = run();
  Random::Seed(7);
  Bounds b = run();
  EXPECT_EQ(a.min, b.min);
  EXPECT_EQ(a.max, b.max);
}

TEST_F(RenderTest, SvgIsRasterisedOncePerSizeStep) {
  SpriteAtlas& atlas = rs().atlas();
  int a = atlas.Image("demo/star.svg", 40);
  int b = atlas.Image("demo/star.svg", 42);  // the same step
  int c = atlas.Image("demo/star.svg", 200);
  EXPECT_GE(a, 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(atlas.image(a).page, atlas.image(c).page);  // small pictures share a page
  EXPECT_GE(atlas.image(c).h, 200);
  EXPECT_EQ(SpriteAtlas::SizeStep(8), 8);
  EXPECT_EQ(SpriteAtlas::SizeStep(64), 64);
  EXPECT_EQ(SpriteAtlas::SizeStep(65), 91);
  EXPECT_EQ(SpriteAtlas::SizeStep(1e6f), SpriteAtlas::kMaxImageSide);
}

// A scene loaded while frames are painted has every sprite's picture made before its first frame,
// out of view or not; one loaded or first run unpainted (headless runs, a lone saved frame) does not.
TEST_F(RenderTest, AScenePaintedFromItsLoadHasItsPicturesMadeBeforeItsFirstFrame) {
  struct Case {
    bool paintedAtLoad, firstFramePainted, madeAtLoad;
    float side;  // a size step of its own, so that no case finds another's picture
  };
  for (const Case& c : {Case{true, true, true, 1}, Case{false, true, false, 3}, Case{true, false, false, 9}}) {
    SCOPED_TRACE(testing::Message() << c.paintedAtLoad << c.firstFramePainted);
    SceneManager::Get().ResetActiveScene();
    rs().SetDrawPixels(true);
    Frames(1);  // the renderer is made, as a windowed game's is from the start
    MakeCamera({0, 0, -10});
    SpriteRenderer* away = MakeSprite("away", {500, 0, 0}, {c.side, c.side}, {1, 1, 1, 1});
    away->sprite = "demo/star.svg";
    rs().SetDrawPixels(c.paintedAtLoad);
    rs().OnSceneLoaded(SceneManager::Get().active());
    rs().SetDrawPixels(c.firstFramePainted);
    Frames(1);
    rs().SetDrawPixels(true);
    Frames(1);
    EXPECT_FALSE(away->isVisible());
    SpriteAtlas& atlas = rs().atlas();
    int before = atlas.imageCount();
    atlas.Image("demo/star.svg", c.side * Camera::Main()->projection().PixelsPerUnit(10));
    EXPECT_EQ(atlas.imageCount() == before, c.madeAtLoad);
  }
}

// A small picture made while its scene loads is made one size step up too: a piece that grows a
// little in play (a creature stepping nearer) then has nothing to rasterise in the middle of a frame.
TEST_F(RenderTest, ASmallPictureGrowingInPlayFindsTheNextStepMadeAtLoad) {
  rs().SetDrawPixels(true);
  Frames(1);
  MakeCamera({0, 0, -10});
  const float ppu = Camera::Main()->projection().PixelsPerUnit(10);
  SpriteRenderer* piece = MakeSprite("piece", {0, 0, 0}, {40 / ppu, 40 / ppu}, {1, 1, 1, 1});
  piece->sprite = "demo/star.svg";
  rs().OnSceneLoaded(SceneManager::Get().active());
  Frames(1);
  const int made = rs().atlas().imageCount();
  piece->size = {60 / ppu, 60 / ppu};  // from the 45 px step into the 64 px one
  Frames(1);
  EXPECT_TRUE(piece->isVisible());
  EXPECT_EQ(rs().atlas().imageCount(), made);
}

// In a window a zoom must not stall the frame: a size step first needed in play is made on a worker,
// the nearest step made stands in (drawn at the new size) and the picture's own step replaces it
// once made, the same image a headless run makes at once.
TEST_F(RenderTest, AStepNeededInPlayIsMadeOffTheFrameWhileTheNearestStandsIn) {
  SpriteAtlas& atlas = rs().atlas();
  atlas.SetBackground(true);
  rs().SetDrawPixels(true);
  MakeCamera({0, 0, -10});
  const float ppu = Camera::Main()->projection().PixelsPerUnit(10);
  SpriteRenderer* piece = MakeSprite("piece", {0, 0, 0}, {40 / ppu, 40 / ppu}, {1, 0, 0, 1});
  Draw();  // nothing to stand in for a picture's first step: made at once
  const int made = atlas.imageCount();
  piece->size = {300 / ppu, 300 / ppu};
  Frame meanwhile = Draw();
  ASSERT_TRUE(meanwhile.ok());
  EXPECT_EQ(atlas.imageCount(), made);
  EXPECT_EQ(atlas.pendingCount(), 1);
  const Rgb red{255, 0, 0};
  Vec2 centre{rs().frameWidth() * 0.5f, rs().frameHeight() * 0.5f};
  auto redAcross = [&](const Frame& f) {
    return f.Count(red, static_cast<int>(centre.x) - 200, static_cast<int>(centre.y) - 2,
                   static_cast<int>(centre.x) + 200, static_cast<int>(centre.y) + 2) / 4;
  };
  EXPECT_GT(redAcross(meanwhile), 250);  // the small step, drawn as big as the sprite now is
  for (int i = 0; i < 2000 && atlas.imageCount() == made; ++i) {
    SDL_Delay(2);
    Frames(1);
  }
  ASSERT_EQ(atlas.imageCount(), made + 1);
  EXPECT_EQ(atlas.pendingCount(), 0);
  Frame after = Draw();
  EXPECT_NEAR(redAcross(after), redAcross(meanwhile), 10);  // the stand-in's edges are softer
  SpriteAtlas direct;
  const AtlasImage& own = atlas.image(made);
  const AtlasImage& atOnce = direct.image(direct.Image("demo/marker.svg", 300));
  EXPECT_EQ(own.w, atOnce.w);
  EXPECT_EQ(own.h, atOnce.h);

  // Switched off with a step still coming, the step is made the next time it is asked for.
  bool standIn = false;
  atlas.ImageSoon("demo/marker.svg", 1000, standIn);
  EXPECT_TRUE(standIn);
  atlas.SetBackground(false);
  EXPECT_EQ(atlas.pendingCount(), 0);
  int big = atlas.ImageSoon("demo/marker.svg", 1000, standIn);
  EXPECT_FALSE(standIn);
  EXPECT_GE(atlas.image(big).h, 1000);
}

// A big step made on a worker comes padded as a page of its own; where a page has room (the spare
// one a load leaves, say) it is copied there instead. Either way its edges land where the sprite's are.
TEST_F(RenderTest, ABigStepMadeOnAWorkerFindsRoomOrTakesAPageWithItsEdgesInPlace) {
  SpriteAtlas& atlas = rs().atlas();
  atlas.SetBackground(true);
  rs().SetDrawPixels(true);
  MakeCamera({0, 0, -10});
  Projection p = Camera::Main()->projection();
  const float ppu = p.PixelsPerUnit(10);
  const float left = 200, top = 100;  // the sprite's top-left corner on screen
  Draw();                             // the frame's size is known from the first frame on
  SpriteRenderer* piece = MakeSprite("piece", {}, {40 / ppu, 40 / ppu}, {1, 0, 0, 1});
  Draw();
  rs().PrepareScene();  // as a load does: the spare page
  struct Case {
    float side;    // on screen
    int newPages;  // 1024 fits beside the small ones, 1448 on the spare page, 2048 on no page
  };
  for (const Case& c : {Case{1000, 0}, Case{1400, 0}, Case{2000, 1}}) {
    SCOPED_TRACE(c.side);
    const int pages = atlas.pageCount();
    piece->transform().SetPosition({(left + c.side / 2 - rs().frameWidth() / 2.0f) / ppu,
                                    (rs().frameHeight() / 2.0f - top - c.side / 2) / ppu, 0});
    piece->size = {c.side / ppu, c.side / ppu};
    for (int i = 0; i < 2000 && (i == 0 || atlas.pendingCount() > 0); ++i) {
      SDL_Delay(2);
      Frames(1);
    }
    ASSERT_EQ(atlas.pendingCount(), 0);
    EXPECT_EQ(atlas.pageCount(), pages + c.newPages);
    Frame f = Draw();
    ASSERT_TRUE(f.ok());
    const Rgb red{255, 0, 0};
    int firstX = -1, firstY = -1;
    for (int x = 0; x < rs().frameWidth() && firstX < 0; ++x)
      if (Frame::Near(f.At(x, 400), red)) firstX = x;
    for (int y = 0; y < rs().frameHeight() && firstY < 0; ++y)
      if (Frame::Near(f.At(500, y), red)) firstY = y;
    EXPECT_NEAR(firstX, left, 1);
    EXPECT_NEAR(firstY, top, 1);
  }
}

TEST_F(RenderTest, MissingOrBrokenArtIsLoggedAndSkipped) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "art");
  {
    std::ofstream(dir.path() / "art" / "broken.svg") << "<svg this is not";
    std::ofstream(dir.path() / "art" / "broken.png") << "not a png";
  }
  auto root = Resources::Root();
  Resources::SetRoot(dir.path());
  MakeCamera({0, 0, -10});
  for (const char* path : {"nothing.svg", "broken.svg", "broken.png"}) {
    auto* sr = MakeSprite(path, {0, 0, 0}, {1, 1}, {1, 1, 1, 1});
    sr->sprite = path;
  }
  Frames(2);
  Resources::SetRoot(root);
  EXPECT_TRUE(log_->Contains("Sprite 'art/nothing.svg' not found"));
  EXPECT_TRUE(log_->Contains("Sprite 'art/broken.png' does not decode"));
  EXPECT_TRUE(log_->Contains("Sprite 'art/broken.svg' is not an SVG with a size"));
}

TEST_F(RenderTest, AHeadlessRunThatPaintsNothingStartsNoVideo) {
  MakeCamera({0, 0, -10});
  MakeSprite("marker", {0, 0, 0}, {1, 1}, {1, 0, 0, 1});
  rs().SetDrawPixels(false);
  Frames(3);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(rs().ReadFrame(), nullptr);
  rs().SetDrawPixels(true);  // the frame to keep: now the renderer is made
  Frame f = Draw();
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f.At(640, 360).r, 255);
}

TEST_F(RenderTest, ScreenshotWritesTheFrameAsPng) {
  testing_support::TempDir dir;
  auto file = dir.path() / "shot.png";
  EXPECT_FALSE(rs().SaveScreenshot(file));  // nothing drawn yet
  EXPECT_TRUE(log_->Contains("no frame drawn"));
  MakeCamera({0, 0, -10}, 60, {0.2f, 0.4f, 0.6f, 1});
  Frames(1);
  ASSERT_TRUE(rs().SaveScreenshot(file));
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  Frame f(rgb);
  Rgb c = f.At(10, 10);
  EXPECT_NEAR(c.r, 51, 2);
  EXPECT_NEAR(c.g, 102, 2);
  EXPECT_NEAR(c.b, 153, 2);
  SDL_FreeSurface(png);
  EXPECT_FALSE(rs().SaveScreenshot(dir.path() / "no-such-folder" / "shot.png"));
}

TEST_F(RenderTest, ContentReadsRenderSettings) {
  Scene scene("s");
  std::string error;
  auto json = Json::parse(R"({"objects": [
    {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 70, "main": true}]},
    {"name": "Bar", "components": [{"type": "SpriteRenderer", "sprite": "demo/marker.svg", "size": [2, 0.5],
      "color": "#FF0000", "alpha": 0.5, "fillAmount": 0.3, "fillOrigin": "Top", "sortingLayer": "Foreground",
      "sortingOrder": 4}]}
  ]})");
  ContentReader::BuildSceneFromJson(json, "art.json", scene, error);
  ASSERT_EQ(error, "");
  auto* sr = scene.roots()[1]->GetComponent<SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_EQ(sr->fillOrigin, FillOrigin::Top);
  EXPECT_FLOAT_EQ(sr->fillAmount, 0.3f);
  EXPECT_EQ(sr->sortingOrder, 4);
  EXPECT_EQ(scene.roots()[0]->GetComponent<Camera>()->fieldOfView, 70);
  Scene bad("b");
  auto wrong = Json::parse(R"({"objects": [{"name": "X", "components": [{"type": "SpriteRenderer", "fillOrigin": "Middle"}]}]})");
  ContentReader::BuildSceneFromJson(wrong, "art.json", bad, error);
  EXPECT_NE(error.find("fillOrigin"), std::string::npos) << error;
}

TEST_F(RenderTest, DinochaseWritesAScreenshotOfTheArtDemo) {
  testing_support::TempDir dir;
  auto file = dir.path() / "out.png";
  std::string cmd = std::string(DC_DINOCHASE_EXE) + " --headless --scene art_demo --frames 120 --window 640x360 --screenshot " +
                    file.string() + " --data-dir " + dir.path().string() + " > " + (dir.path() / "log.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 640);
  EXPECT_EQ(png->h, 360);
  SDL_FreeSurface(png);
}

}  // namespace
