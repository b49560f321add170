/*
 * Runs two display components frame by frame and reads back the geometry or the picture they
 * produce. The fill tests move a tracked point across a bar and compare the cropped quad and the
 * mesh made from it; the animation tests step through a folder of pictures and follow the frame
 * index and the art of the sprite. Both fixtures set the fields right after adding the component,
 * so this must be done before the first frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/fill_sprite.hpp"
#include "core/sprite_animation.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/template.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// ui/button.svg is 240 x 96 pixels: a quad of 2.4 x 0.96 world units.
constexpr float kW = 2.4f, kH = 0.96f;

class FillSpriteTest : public testing_support::EngineTest {
protected:
  // Both points are world positions. The marker is a separate object held through _Pos, so a test
  // that cleans up has to destroy it along with the bar.
  FillSprite* Make(BorderSide side, Vec3 origin, Vec3 tracked) {
    GameObject* marker = GameObject::Create("Marker");
    marker->transform().SetPosition(tracked);
    GameObject* bar = GameObject::Create("Bar");
    bar->transform().SetPosition(origin);
    auto* fill = bar->AddComponent<FillSprite>();
    fill->_FixedBorder = side;
    fill->_Tex = "ui/button.svg";
    fill->_Pos = marker;
    return fill;
  }
};

// Corners run left top, left bottom, right top, right bottom, so a bar fixed on the left moves
// corners 2 and 3. With the point at 0.6 and the picture reaching from -1.2 to 1.2, the fill is
// (0.6 + 1.2) / 2.4 = 0.75. Fixed on the right it is (1.2 - 0.6) / 2.4 = 0.25, while u stays 0.75,
// since u is measured from the left either way.
TEST_F(FillSpriteTest, TheMovingEdgeCropsThePictureAtTheTrackedPoint) {
  struct Case {
    BorderSide side;
    Vec3 origin, tracked;
    float fill;
    int movingA, movingB;  // the corners that follow the point
    float edge;            // their x (Left, Right) or y (Top, Bottom), as offsets
    float uv;              // their u or v (v up)
  };
  const Case cases[] = {
      {BorderSide::Left, {0, 0, 0}, {0.6f, 0, 0}, 0.75f, 2, 3, 0.6f, 0.75f},
      {BorderSide::Left, {10, 5, 0}, {10.6f, 5, 0}, 0.75f, 2, 3, 0.6f, 0.75f},
      {BorderSide::Left, {0, 0, 0}, {5, 0, 0}, 1.0f, 2, 3, kW / 2, 1.0f},    // clamped: all of it
      {BorderSide::Left, {0, 0, 0}, {-5, 0, 0}, 0.0f, 2, 3, -kW / 2, 0.0f},  // nothing shows
      {BorderSide::Right, {0, 0, 0}, {0.6f, 0, 0}, 0.25f, 0, 1, 0.6f, 0.75f},
      {BorderSide::Top, {0, 0, 0}, {0, 0.24f, 0}, 0.25f, 1, 3, 0.24f, 0.75f},
      {BorderSide::Bottom, {0, 0, 0}, {0, 0.24f, 0}, 0.75f, 0, 2, 0.24f, 0.75f},
      {BorderSide::Bottom, {0, 0, 0}, {0, -9, 0}, 0.0f, 0, 2, -kH / 2, 0.0f},
  };
  for (const Case& c : cases) {
    FillSprite* f = Make(c.side, c.origin, c.tracked);
    Frames(1);
    SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(c.side) << " point " << c.tracked.x << ", " << c.tracked.y);
    EXPECT_NEAR(f->m_Width, kW, 1e-5f);
    EXPECT_NEAR(f->m_Height, kH, 1e-5f);
    EXPECT_NEAR(f->m_Fill, c.fill, 1e-5f);
    // Left and Right move the edge along x and u, Top and Bottom along y and v, so this picks the
    // axis to compare.
    bool horizontal = c.side == BorderSide::Left || c.side == BorderSide::Right;
    for (int k : {c.movingA, c.movingB}) {
      auto i = static_cast<std::size_t>(k);
      EXPECT_NEAR(horizontal ? f->m_Vs[i].x : f->m_Vs[i].y, c.edge, 1e-5f) << "corner " << k;
      EXPECT_NEAR(horizontal ? f->m_UVs[i].x : f->m_UVs[i].y, c.uv, 1e-5f) << "corner " << k;
    }
    // The mesh gets the same corners, with its v running down the picture.
    auto* mesh = f->GetComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertices.size(), 4u);
    // The two triangles share the diagonal from corner 1 to corner 2.
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(mesh->sprite, "ui/button.svg");
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(mesh->uvs[i].y, 1 - f->m_UVs[i].y, 1e-5f);
    Destroy(&f->gameObject());
    Destroy(f->_Pos.get());
    // Lets both objects go before the next case makes its own pair; f must not be used after this.
    Frames(1);
  }
}

// The stored quad is 4 wide, from -2 to 2, so a point at 1 gives (1 + 2) / 4 = 0.75. Changing the
// side rebuilds the quad from the picture, 2.4 wide, and the fill becomes (1.2 - 1) / 2.4, about
// 0.083.
TEST_F(FillSpriteTest, AStoredQuadIsKeptUntilTheSideOrThePictureChanges) {
  Template tpl{"fill", "fill.json", Json::parse(R"({"name": "Root", "children": [
    {"name": "Marker", "position": [1, 0, 0]},
    {"name": "Bar", "components": [
      {"type": "MeshRenderer", "triangles": [0, 1, 2, 2, 1, 3]},
      {"type": "FillSprite", "_Tex": "ui/button.svg", "_Pos": "Root/Marker", "m_Width": 4, "m_Height": 2,
       "m_Vs": [[-2, 1, 0], [-2, -1, 0], [2, 1, 0], [2, -1, 0]], "m_UVs": [[0, 1], [0, 0], [1, 1], [1, 0]]}]}]})")};
  GameObject* root = ContentReader::Instantiate(tpl);
  ASSERT_NE(root, nullptr);
  FillSprite* f = root->FindChild("Bar")->GetComponent<FillSprite>();
  ASSERT_TRUE(f->_Pos);
  Frames(1);
  EXPECT_FLOAT_EQ(f->m_Width, 4);  // not the picture's 2.4
  EXPECT_NEAR(f->m_Fill, 0.75f, 1e-5f);
  f->_FixedBorder = BorderSide::Right;
  Frames(1);
  EXPECT_NEAR(f->m_Width, kW, 1e-5f);
  EXPECT_NEAR(f->m_Fill, (1.2f - 1) / kW, 1e-5f);
}

// The fill is a share of the bar's size, so a picture that cannot be found, with width 0, must not
// end in 0 / 0. The first bar is the control: a point in the centre gives one half.
TEST_F(FillSpriteTest, NoStoredQuadOrNoPictureNeverDividesByZero) {
  FillSprite* built = Make(BorderSide::Left, {0, 0, 0}, {0, 0, 0});
  FillSprite* broken = Make(BorderSide::Left, {0, 0, 0}, {0, 0, 0});
  broken->_Tex = "ui/no_such_bar.svg";
  FillSprite* untracked = Make(BorderSide::Left, {0, 0, 0}, {0, 0, 0});
  untracked->_Pos = Handle<GameObject>();
  Frames(2);
  EXPECT_NEAR(built->m_Fill, 0.5f, 1e-5f);
  EXPECT_FALSE(std::isnan(broken->m_Fill));
  EXPECT_FLOAT_EQ(broken->m_Width, 0);
  EXPECT_TRUE(log_->Contains("no picture 'ui/no_such_bar.svg'"));
  EXPECT_EQ(untracked->GetComponent<MeshRenderer>(), nullptr);  // does nothing at all
}

class SpriteAnimationTest : public testing_support::EngineTest {
protected:
  // The art folder "demo" holds seven pictures: cloud, dino, hill, marker, star, sun, tree.
  SpriteAnimation* Make(bool autoPlay = true) {
    GameObject* o = GameObject::Create("Anim");
    sprite = o->AddComponent<UISprite>();
    sprite->art = "demo/cloud.svg";
    auto* a = o->AddComponent<SpriteAnimation>();
    a->m_AutoPlay = autoPlay;
    return a;
  }
  // Belongs to the animation made last. A test with several animations has to copy it before
  // calling Make again.
  UISprite* sprite = nullptr;
};

TEST_F(SpriteAnimationTest, FramesAdvanceAtTheSetRateAndLoopToTheStartFrame) {
  SpriteAnimation* a = Make();
  a->m_StartFrame = 2;
  // The first frame loads the list and shows the start frame; index 2 in the sorted names is hill.
  Frames(1);
  ASSERT_EQ(a->frameNames().size(), 7u);
  EXPECT_EQ(a->frameNames().front(), "demo/cloud.svg");
  EXPECT_EQ(sprite->art, "demo/hill.svg");
  std::vector<int> changes;  // frames at which the index moved
  std::vector<int> order;
  for (int frame = 1; frame <= 60; ++frame) {
    int before = a->frameIndex();
    Frames(1);
    if (a->frameIndex() != before) {
      changes.push_back(frame);
      order.push_back(a->frameIndex());
    }
  }
  // Guards the slice of six below. Sixty frames with gaps of at most 7 leave room for eight
  // changes.
  ASSERT_GE(changes.size(), 6u);
  for (std::size_t i = 1; i < changes.size(); ++i) {
    int gap = changes[i] - changes[i - 1];
    EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap;  // 0.1 s plus at most one frame
  }
  // After the last picture, 6, the loop goes back to the start frame 2 and not to 0.
  EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 6)), (std::vector<int>{3, 4, 5, 6, 2, 3}));
  EXPECT_TRUE(a->IsPlaying());
}

TEST_F(SpriteAnimationTest, LastFrameRulesAndBackwardPlay) {
  SpriteAnimation* empty = Make();
  empty->m_LastFrameType = LastFrameType::Empty;
  empty->m_Loop = true;  // Empty turns looping off whatever the scene says
  UISprite* emptySprite = sprite;
  SpriteAnimation* first = Make();
  first->m_LastFrameType = LastFrameType::FirstFrame;
  first->m_StartFrame = 3;
  UISprite* firstSprite = sprite;
  // Seven pictures at no more than 7 frames each need 49 frames, so both animations have reached
  // their end by now.
  Frames(60);
  EXPECT_FALSE(empty->IsPlaying());
  EXPECT_TRUE(empty->IsHidden());
  EXPECT_FLOAT_EQ(emptySprite->alpha(), 0);
  EXPECT_FALSE(first->IsPlaying());
  // FirstFrame means picture 0 of the list, not the start frame, which is 3 here.
  EXPECT_EQ(firstSprite->art, "demo/cloud.svg");

  SpriteAnimation* back = Make(false);
  back->m_StartFrame = 4;
  Frames(1);
  back->Play(false);
  // Backward play begins at the last picture, although the start frame is 4.
  EXPECT_EQ(back->frameIndex(), 6);
  EXPECT_EQ(sprite->art, "demo/tree.svg");
  // Going from 6 to 0 takes six steps and the restart one more, each at most 7 frames long; the 2
  // are spare.
  Frames(7 * 7 + 2);  // all the way down past frame 0
  EXPECT_TRUE(back->IsPlaying());
  EXPECT_LE(back->frameIndex(), 4);  // restarted at the start frame and going down again
}

TEST_F(SpriteAnimationTest, PrefixStopAndHide) {
  SpriteAnimation* a = Make(false);
  a->m_StartHide = true;
  a->m_PixelPerfect = true;
  Frames(1);
  EXPECT_TRUE(a->IsHidden());
  // Stopping at a frame also shows a sprite that was hidden from the start.
  a->StopAtFrame(5);
  EXPECT_FALSE(a->IsHidden());
  EXPECT_EQ(sprite->art, "demo/sun.svg");
  EXPECT_GT(sprite->width, 0);  // pixel-perfect: the frame's own size
  a->SetPrefix("s");
  EXPECT_EQ(a->frameNames(), (std::vector<std::string>{"demo/star.svg", "demo/sun.svg"}));
  // Index 5 was sun in the full list of seven; the new prefix swaps the names but does not touch
  // the index.
  EXPECT_EQ(a->frameIndex(), 5);  // the index stays
  std::size_t deltas = a->m_FixedDeltas.size();
  a->SetPrefix("s");  // the same prefix does nothing
  // An unchanged count shows that the second call did not add to the timing list.
  EXPECT_EQ(a->m_FixedDeltas.size(), deltas);
  a->StopAtFirstFrame();
  // Picture 0 is now taken from the filtered list, so it is star and no longer cloud.
  EXPECT_EQ(sprite->art, "demo/star.svg");
}

}  // namespace
