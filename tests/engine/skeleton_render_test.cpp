#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/anim/skeleton_renderer.hpp"
#include "engine/content/json.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "support/engine_fixture.hpp"
#include "support/frame.hpp"

using namespace engine;
using testing_support::Frame;
using testing_support::Rgb;

namespace {

// Two unit squares on two bones; "turn" holds the root a quarter turn round, so the red one (2 to
// the right of the root) ends up above it and the green one (1 below) to its right.
const char* kPosedRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "red", "parent": "root", "x": 2},
    {"name": "green", "parent": "root", "y": -1}
  ],
  "slots": [
    {"name": "red", "bone": "red", "color": "#ff0000",
     "attachment": {"name": "demo/marker", "width": 1, "height": 1}},
    {"name": "green", "bone": "green", "color": "#00ff00",
     "attachment": {"name": "demo/marker", "width": 1, "height": 1}}
  ],
  "animations": {"turn": {"duration": 1, "bones": {"root": {"rotate": [{"time": 0, "angle": 90}]}}}}
})";

// A big red square under a small green one on the same bone, or the other way round; a slot whose
// picture is missing sits on top of both.
std::string StackRig(bool greenOnTop) {
  std::string red = R"({"name": "red", "bone": "root", "color": "#ff0000",
                        "attachment": {"name": "demo/marker", "width": 2, "height": 2}})";
  std::string green = R"({"name": "green", "bone": "root", "color": "#00ff00",
                          "attachment": {"name": "demo/marker", "width": 1, "height": 1}})";
  std::string lost = R"({"name": "lost", "bone": "root", "attachment": "no_such/part"})";
  std::string slots = greenOnTop ? red + "," + green : green + "," + red;
  return R"({"bones": [{"name": "root"}], "slots": [)" + slots + "," + lost + "]}";
}

class SkeletonRenderTest : public testing_support::EngineTest {
protected:
  RenderSystem& rs() { return *eng().GetSystem<RenderSystem>(); }
  Projection MakeCamera() {
    GameObject* o = GameObject::Create("Camera");
    o->transform().SetPosition({0, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->background = {0, 0, 0, 1};
    return cam->projection();
  }
  SkeletonAnimation* MakeCreature(const std::string& rig, const std::string& animation = "") {
    std::string error;
    auto data = ParseSkeleton(Json::parse(rig), "test_rig", error);
    EXPECT_TRUE(data) << error;
    GameObject* o = GameObject::Create("Creature");
    auto* anim = o->AddComponent<SkeletonAnimation>();
    anim->animationName = animation;
    anim->SetSkeletonData(data);
    o->AddComponent<SkeletonRenderer>();
    return anim;
  }
  Frame Draw() {
    Frames(1);
    return Frame(rs().ReadFrame());
  }
};

class PosedRigTest : public SkeletonRenderTest, public ::testing::WithParamInterface<RenderBackend> {};

TEST_P(PosedRigTest, SlotsLandWhereThePoseAndTheObjectPutThem) {
  rs().UseBackend(GetParam());
  ASSERT_NE(rs().backend(), RenderBackend::None);
  Projection p = MakeCamera();
  SkeletonAnimation* anim = MakeCreature(kPosedRig, "turn");
  auto* renderer = anim->GetComponent<SkeletonRenderer>();
  struct Case {
    Vec3 position;
    float scaleX;
    Vec2 red, green;  // world centres of the two squares
  };
  const Case cases[] = {
      {{0, 0, 0}, 1, {0, 2}, {1, 0}},
      {{1, -1, 5}, 1, {1, 1}, {2, -1}},  // farther away: smaller, nearer the centre of the screen
      {{1, -1, 5}, -1, {1, 1}, {0, -1}},  // mirrored: the green square goes to the left
  };
  for (const Case& c : cases) {
    anim->transform().SetPosition(c.position);
    anim->transform().SetLocalScale({c.scaleX, 1, 1});
    Frame f = Draw();
    ASSERT_TRUE(f.ok());
    for (auto [world, rgb] : {std::pair{c.red, Rgb{255, 0, 0}}, std::pair{c.green, Rgb{0, 255, 0}}}) {
      Vec3 want = p.WorldToScreen({world.x, world.y, c.position.z});
      Vec2 got = f.Centroid(rgb);
      EXPECT_NEAR(got.x, want.x, 1.5f) << "at z " << c.position.z << " scale " << c.scaleX;
      EXPECT_NEAR(got.y, want.y, 1.5f) << "at z " << c.position.z << " scale " << c.scaleX;
    }
    // The bounds hold both squares, at the object's depth.
    Bounds b = renderer->bounds();
    EXPECT_NEAR(b.min.x, std::min(c.red.x, c.green.x) - 0.5f, 1e-4f);
    EXPECT_NEAR(b.max.x, std::max(c.red.x, c.green.x) + 0.5f, 1e-4f);
    EXPECT_NEAR(b.min.y, c.green.y - 0.5f, 1e-4f);
    EXPECT_NEAR(b.max.y, c.red.y + 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b.min.z, c.position.z);
    EXPECT_FLOAT_EQ(b.max.z, c.position.z);
    EXPECT_TRUE(renderer->isVisible());
  }
  // Out of every camera's view it is culled and hears so.
  anim->transform().SetPosition({200, 0, 0});
  Frame gone = Draw();
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_LT(gone.Centroid({255, 0, 0}).x, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, PosedRigTest, ::testing::Values(RenderBackend::Software, RenderBackend::Accelerated),
                         [](const auto& info) {
                           return std::string(info.param == RenderBackend::Software ? "Software" : "Accelerated");
                         });

TEST_F(SkeletonRenderTest, LaterSlotsCoverEarlierOnesInTheirTintAndAlpha) {
  rs().UseBackend(RenderBackend::Software);
  float ppu = MakeCamera().PixelsPerUnit(10);
  int ring = static_cast<int>(640 + 0.75f * ppu);  // on the big square, off the small one
  for (bool greenOnTop : {true, false}) {
    SkeletonAnimation* anim = MakeCreature(StackRig(greenOnTop));
    auto* renderer = anim->GetComponent<SkeletonRenderer>();
    struct Case {
      Color tint;
      Color material;
      Rgb centre, ring;
    };
    // Green on top shows in the centre; red on top hides it. Over black, the tint's alpha fades
    // each layer: half of the lower colour, then half of the upper one over that.
    const Case cases[] = {
        {{1, 1, 1, 1}, {1, 1, 1, 1}, greenOnTop ? Rgb{0, 255, 0} : Rgb{255, 0, 0}, {255, 0, 0}},
        {{1, 0.5f, 1, 1}, {1, 1, 1, 1}, greenOnTop ? Rgb{0, 128, 0} : Rgb{255, 0, 0}, {255, 0, 0}},
        {{1, 1, 1, 0.5f}, {1, 1, 1, 1}, greenOnTop ? Rgb{64, 128, 0} : Rgb{128, 64, 0}, {128, 0, 0}},
        {{1, 1, 1, 1}, {0.5f, 1, 1, 1}, greenOnTop ? Rgb{0, 255, 0} : Rgb{128, 0, 0}, {128, 0, 0}},
    };
    for (const Case& c : cases) {
      anim->tint = c.tint;
      renderer->material.color = c.material;
      Frame f = Draw();
      ASSERT_TRUE(f.ok());
      EXPECT_TRUE(Frame::Near(f.At(640, 360), c.centre, 10)) << "green on top " << greenOnTop << ", centre "
                                                              << f.At(640, 360).r << "," << f.At(640, 360).g;
      EXPECT_TRUE(Frame::Near(f.At(ring, 360), c.ring, 10)) << "green on top " << greenOnTop << ", ring "
                                                             << f.At(ring, 360).r << "," << f.At(ring, 360).g;
    }
    DestroyImmediate(&anim->gameObject());
  }
  // The missing part was said once and skipped; the others were drawn all the same.
  EXPECT_TRUE(log_->Contains("no_such/part.svg"));
}

// A red head on the root, and a slot 3 to the right with no picture of its own. Skin "round" swaps the
// square head for an oval one and fills the empty slot.
const char* kSpeciesRig = R"({
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "head", "bone": "root", "color": "#ff0000",
     "attachment": {"name": "demo/marker", "width": 2, "height": 2}},
    {"name": "frill", "bone": "root", "color": "#ff0000"}
  ],
  "skins": {"round": {"attachments": {"head": "rig/ellipse", "frill": {"name": "demo/marker", "x": 3}}}}
})";

TEST_F(SkeletonRenderTest, ASkinDrawsItsOwnPicturesInItsSlots) {
  rs().UseBackend(RenderBackend::Software);
  Projection p = MakeCamera();
  SkeletonAnimation* anim = MakeCreature(kSpeciesRig);
  auto at = [&](const Frame& f, Vec2 world) {
    Vec3 s = p.WorldToScreen({world.x, world.y, 0});
    return f.At(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  const Vec2 centre{0, 0}, corner{0.9f, 0.9f}, frill{3, 0};
  struct Case {
    const char* skin;
    bool corner, frill;  // red there
  };
  // Back and forth, so a switch at run time shows each skin's pictures, not the first ones drawn.
  const Case cases[] = {{"", true, false}, {"round", false, true}, {"", true, false}, {"round", false, true}};
  for (const Case& c : cases) {
    ASSERT_TRUE(anim->SetSkin(c.skin));
    Frame f = Draw();
    ASSERT_TRUE(f.ok());
    const Rgb red{255, 0, 0}, black{0, 0, 0};
    EXPECT_TRUE(Frame::Near(at(f, centre), red, 10)) << "skin '" << c.skin << "'";
    EXPECT_TRUE(Frame::Near(at(f, corner), c.corner ? red : black, 10)) << "skin '" << c.skin << "' corner";
    EXPECT_TRUE(Frame::Near(at(f, frill), c.frill ? red : black, 10)) << "skin '" << c.skin << "' frill";
  }
}

TEST_F(SkeletonRenderTest, WithoutASkeletonNothingIsDrawnAndANewRigBringsItsOwnSlots) {
  rs().UseBackend(RenderBackend::Software);
  MakeCamera();
  GameObject* bare = GameObject::Create("Bare");
  bare->AddComponent<SkeletonRenderer>();
  GameObject* broken = GameObject::Create("Broken");
  auto* anim = broken->AddComponent<SkeletonAnimation>();
  EXPECT_FALSE(anim->Load("no_such_rig"));
  broken->AddComponent<SkeletonRenderer>();
  Frame f = Draw();
  ASSERT_TRUE(f.ok());
  EXPECT_TRUE(Frame::Near(f.At(640, 360), {0, 0, 0}, 2));
  // Given a rig later, it draws that rig; given another, the other's slots.
  std::string error;
  anim->SetSkeletonData(ParseSkeleton(Json::parse(kPosedRig), "posed", error));
  Frame posed = Draw();
  EXPECT_GT(posed.Centroid({0, 255, 0}).x, 0);
  EXPECT_TRUE(Frame::Near(posed.At(640, 360), {0, 0, 0}, 2));
  anim->SetSkeletonData(ParseSkeleton(Json::parse(StackRig(true)), "stack", error));
  Frame stack = Draw();
  EXPECT_TRUE(Frame::Near(stack.At(640, 360), {0, 255, 0}, 10));
}

TEST_F(SkeletonRenderTest, TheCreatureStripShowsEachSpeciesInItsOwnPictures) {
  ASSERT_TRUE(eng().LoadFirstScene("creature_strip"));
  Frames(60);
  Frame f(rs().ReadFrame());
  ASSERT_TRUE(f.ok());
  // Every part of every creature comes from one atlas page: batched as sprites are, the accelerated
  // path draws the world in a single call.
  if (rs().backend() == RenderBackend::Accelerated) {
    EXPECT_EQ(rs().lastCalls(), 1);
  }
  Projection p = Camera::Main()->projection();
  struct Species {
    const char* object;
    const char* slot;     // a part that makes the species' silhouette
    const char* picture;  // the species' own picture for it
    Rgb body;             // its body colour fills much of its bounds
  };
  const Species cases[] = {
      {"Bahariasaurus", "head", "bahariasaurus/head", {0xe9, 0x80, 0x3a}},
      {"BigTriceratops", "frill", "triceratops/frill", {0xc9, 0x8a, 0x3c}},
      {"SmallTriceratops", "horn", "triceratops/brow_horns", {0xf2, 0xb8, 0x5a}},
  };
  for (const Species& c : cases) {
    GameObject* o = Find(c.object);
    ASSERT_NE(o, nullptr) << c.object;
    auto* renderer = o->GetComponent<SkeletonRenderer>();
    auto* anim = o->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(renderer && anim) << c.object;
    EXPECT_TRUE(renderer->isVisible()) << c.object;
    bool shown = false;
    for (const PosedSlot& slot : anim->PosedSlots())
      if (slot.name == c.slot) shown = slot.attachment == c.picture;
    EXPECT_TRUE(shown) << c.object << " " << c.slot;
    Bounds b = renderer->bounds();
    Vec3 topLeft = p.WorldToScreen({b.min.x, b.max.y, b.min.z}), bottomRight = p.WorldToScreen({b.max.x, b.min.y, b.min.z});
    int area = static_cast<int>((bottomRight.x - topLeft.x) * (bottomRight.y - topLeft.y));
    int body = f.Count(c.body, static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x),
                       static_cast<int>(bottomRight.y));
    EXPECT_GT(body, area / 12) << c.object;
  }
}

TEST(SkeletonRenderer, AttachmentsNameSvgPartsUnlessTheyGiveTheirOwnExtension) {
  EXPECT_EQ(SkeletonRenderer::AttachmentPicture("raptor/head"), "raptor/head.svg");
  EXPECT_EQ(SkeletonRenderer::AttachmentPicture("demo/marker.png"), "demo/marker.png");
  EXPECT_EQ(SkeletonRenderer::AttachmentPicture("v1.2/head"), "v1.2/head.svg");
  EXPECT_EQ(SkeletonRenderer::AttachmentPicture(""), "");
}

}  // namespace
