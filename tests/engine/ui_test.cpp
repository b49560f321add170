/*
 * Builds small widget trees under a fresh root for each test and checks them from two sides.
 * Touches go into the InputSystem and take effect as frames run, after which event logs, counters
 * and scroll positions are read; pictures come from DrawUI painting a SoftwareCanvas whose pixels
 * are read back. Buttons write to one shared event log, which Take empties. Placement is in
 * virtual units with y up, touches and pixel checks in screen pixels with y down, so many expected
 * values convert between the two.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/content/content_reader.hpp"
#include "engine/input/input_system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/fonts.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_grid.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_veil.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

constexpr Color kBlack{0, 0, 0, 1};

// The engine's screen is 1280 x 720: 1.25 pixels per virtual unit, virtual (0, 0) at pixel (640, 360).
class UITest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    root_ = GameObject::Create("UI");
    rootComp_ = root_->AddComponent<UIRoot>();
  }
  GameObject* Node(const char* name, Vec2 pos, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent ? parent : root_);
    o->transform().SetLocalPosition({pos.x, pos.y, 0});
    return o;
  }
  // The handlers keep the name as a bare pointer, so it must outlive the button; the string
  // literals used here do. A logged event reads like "B press".
  UIButton* Button(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    auto* b = Node(name, pos, parent)->AddComponent<UIButton>();
    b->SetSize(size);
    b->onPress.Add([this, name](UIButton&) { events_.push_back(std::string(name) + " press"); });
    b->onRelease.Add([this, name](UIButton&) { events_.push_back(std::string(name) + " release"); });
    b->onClick.Add([this, name](UIButton&) { events_.push_back(std::string(name) + " click"); });
    return b;
  }
  UISprite* Sprite(const char* name, Vec2 pos, Vec2 size, Color c, GameObject* parent = nullptr) {
    auto* s = Node(name, pos, parent)->AddComponent<UISprite>();
    s->SetSize(size);
    s->color = c;
    return s;
  }
  // One frame runs after each injected step, so press, moves and release are handled apart. With
  // no moves given, the finger jumps from down to up and the release point alone tells where it
  // ended.
  void Touch(Vec2 down, Vec2 up, std::vector<Vec2> moves = {}) {
    InputSystem::Get()->InjectDown(down);
    Frames(1);
    for (Vec2 m : moves) {
      InputSystem::Get()->InjectMove(m);
      Frames(1);
    }
    InputSystem::Get()->InjectUp(up);
    Frames(1);
  }
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

  GameObject* root_ = nullptr;
  UIRoot* rootComp_ = nullptr;
  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

// A press is remembered while the finger wanders: going out and coming back still clicks, while a
// release outside gives no click.
TEST_F(UITest, ButtonClicksOnlyWhenPressedAndReleasedInside) {
  struct Case {
    const char* name;
    Vec2 down, up;
    std::vector<Vec2> moves;
    Events expected;
  };
  // The 100-unit button is 125 px wide around (640, 360): x 577.5 to 702.5, y 297.5 to 422.5. So
  // in2 is inside, near a corner, and out is well beyond the right edge.
  const Vec2 in{640, 360}, in2{690, 400}, out{900, 360};
  const std::vector<Case> cases = {
      {"inside, inside", in, in2, {}, {"B press", "B release", "B click"}},
      {"inside, outside", in, out, {}, {"B press", "B release"}},
      {"outside, inside", out, in, {}, {}},
      {"out and back in", in, in, {out, in2}, {"B press", "B release", "B click"}},
  };
  UIButton* b = Button("B", {0, 0}, {100, 100});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Touch(c.down, c.up, c.moves);
    EXPECT_EQ(Take(), c.expected);
    EXPECT_FALSE(b->pressed());
  }
  b->SetInteractive(false);
  Touch(in, in);
  EXPECT_TRUE(Take().empty());
  // Switched back on first, so the silence that follows can come from the root switch alone.
  b->SetInteractive(true);
  rootComp_->SetInputEnabled(false);  // the UI camera is off
  Touch(in, in);
  EXPECT_TRUE(Take().empty());
}

TEST_F(UITest, HandlerRemovedDuringAClickIsNotCalledAgain) {
  UIButton* b = Button("B", {0, 0}, {100, 100});
  int first = 0, second = 0;
  // Declared ahead of the first handler, which captures it by reference: the real id is stored
  // after the second Add, before any touch reads it.
  int secondId = 0;
  int firstId = b->onClick.Add([&](UIButton& btn) {
    ++first;
    btn.onClick.Remove(secondId);  // a later handler of this same click
  });
  secondId = b->onClick.Add([&](UIButton&) { ++second; });
  Touch({640, 360}, {640, 360});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);

  // A handler that unhooks itself and is hooked again later, as the advertising button does.
  b->onClick.Remove(firstId);
  int self = 0, selfId = 0;
  selfId = b->onClick.Add([&](UIButton& btn) {
    ++self;
    btn.onClick.Remove(selfId);
  });
  // The first touch runs the handler, which removes itself in mid-call; the second must find
  // nothing to call.
  Touch({640, 360}, {640, 360});
  Touch({640, 360}, {640, 360});
  EXPECT_EQ(self, 1);
  EXPECT_EQ(first, 1);
}

// In pixels, Decoration is centred at x 640 - 375 = 265 and Mask at 640 + 375 = 1015. The view is
// centred at y 360 + 250 = 610 and reaches from 572.5 to 647.5. Hidden sits at y -200 + 100 = -100
// units, pixel 485, wholly above that band.
TEST_F(UITest, OverUITestFollowsHitBoxesClippingAndTheRootSwitch) {
  UIButton* b = Button("B", {0, 0}, {100, 100});
  Sprite("Decoration", {-300, 0}, {100, 100}, kBlack);  // drawn, but takes no touch
  Sprite("Mask", {300, 0}, {100, 100}, kBlack)->blocksInput = true;
  auto* view = Node("View", {0, -200})->AddComponent<UIScrollView>();
  view->SetSize({200, 60});
  GameObject* content = Node("Content", {0, 0}, &view->gameObject());
  Button("Hidden", {0, 100}, {50, 50}, content);  // lies outside its clipping view

  struct Case {
    const char* name;
    Vec2 p;
    bool over;
  };
  const Case cases[] = {
      {"button", {640, 360}, true},          {"beside it", {720, 360}, false},
      {"plain sprite", {265, 360}, false},   {"blocking mask", {1015, 360}, true},
      {"scroll view", {640, 610}, true},     {"clipped-out button", {640, 485}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::IsOverUI(c.p), c.over) << c.name;

  b->SetHitEnabled(false);  // the collider switched off
  EXPECT_FALSE(ui::IsOverUI({640, 360}));
  b->SetHitEnabled(true);
  // 300 units are 375 px, so the touch area now reaches x 827.5 and takes in 800, beyond the old
  // edge at 702.5.
  b->SetHitSize({300, 100});
  EXPECT_TRUE(ui::IsOverUI({800, 360}));
  rootComp_->SetInputEnabled(false);
  EXPECT_FALSE(ui::IsOverUI({640, 360}));
}

// The card is pressed before the touch turns into a drag. Once the view takes over, the card gets
// its release but no click.
TEST_F(UITest, ScrollViewDragsItsContentAndCancelsTheButtonUnderTheFinger) {
  auto* view = Node("View", {0, 0})->AddComponent<UIScrollView>();
  view->SetSize({400, 200});
  GameObject* content = Node("Content", {0, 0}, &view->gameObject());
  Sprite("Strip", {200, 0}, {800, 200}, kBlack, content);  // x from -200 to 600: 400 more to the right
  Button("Card", {0, 0}, {100, 100}, content);
  int started = 0, finished = 0;
  view->onDragStarted.Add([&](UIScrollView&) { ++started; });
  view->onDragFinished.Add([&](UIScrollView&) { ++finished; });

  Touch({640, 360}, {515, 360}, {{600, 360}, {515, 360}});  // 125 px left = 100 units
  EXPECT_EQ(Take(), (Events{"Card press", "Card release"}));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(view->scrollPosition().x, -100, 0.01);
  EXPECT_EQ(view->scrollPosition().y, 0);  // vertical is off

  // Dragged past the right end, the content glides back to the edge once the finger lifts.
  Touch({640, 360}, {0, 360}, {{300, 360}, {0, 360}});
  // 640 px are 512 units, which from -100 would lead to about -612 against a limit of -400. Touch
  // runs a single frame after the lift, so the content is still past the edge here.
  EXPECT_LT(view->scrollPosition().x, -400);
  Frames(60);
  EXPECT_NEAR(view->scrollPosition().x, -400, 0.5);
}

TEST_F(UITest, PressedButtonReportsFingerMovesInUnits) {
  UIButton* handle = Button("Handle", {0, 0}, {100, 100});
  Vec2 moved;
  // Each call carries the movement since the last one, so the parts are summed: 25 px and 35 px
  // make 20 + 28 = 48 units. Screen y falls from 360 to 335, which counts as +20.
  handle->onDrag.Add([&](UIButton&, Vec2 d) { moved += d; });
  Touch({640, 360}, {700, 335}, {{665, 360}, {700, 335}});
  EXPECT_NEAR(moved.x, 48, 0.01);  // 60 px at 1.25 px per unit
  EXPECT_NEAR(moved.y, 20, 0.01);  // 25 px up
}

TEST_F(UITest, GridLaysOutChildrenAndFollowsNewOnes) {
  GameObject* g = Node("Grid", {0, 0});
  auto* grid = g->AddComponent<UIGrid>();
  grid->cellWidth = 122;
  grid->cellHeight = 128;
  grid->maxPerLine = 6;
  for (int i = 0; i < 7; ++i) Node("Icon", {0, 0}, g);
  Frames(1);
  // Six icons fill a line: index 5 ends the first row at 5 x 122 = 610, and index 6 opens the
  // second, one cell height down.
  EXPECT_EQ(g->child(5)->transform().localPosition(), (Vec3{610, 0, 0}));
  EXPECT_EQ(g->child(6)->transform().localPosition(), (Vec3{0, -128, 0}));
  // The odd start position must be overridden, and without a Reposition call: the grid has to
  // notice the new child during the frame.
  Node("Icon", {50, 50}, g);
  Frames(1);
  EXPECT_EQ(g->child(7)->transform().localPosition(), (Vec3{122, -128, 0}));
  grid->arrangement = UIGridArrangement::Vertical;
  grid->maxPerLine = 2;
  // No frame runs before the check, so the layout must be done when the call returns. Vertical
  // fills columns first: with two per line, index 3 is column 1, row 1.
  grid->Reposition();
  EXPECT_EQ(g->child(3)->transform().localPosition(), (Vec3{122, -128, 0}));
}

TEST_F(UITest, VirtualResolutionAnchorsAndDepth) {
  Sprite("Back", {0, 0}, {512, 200}, {1, 0, 0, 1})->depth = 5;
  Sprite("Front", {0, 0}, {100, 100}, {0, 0, 1, 1});  // earlier depth: drawn under Back
  UISprite* corner = Sprite("Corner", {0, 0}, {40, 40}, {0, 1, 0, 1});
  corner->anchor = UIAnchor::TopLeft;
  // The offset puts the square's centre 20 units in from the top left corner, so its 40 units
  // cover pixels 0 to 50.
  corner->anchorOffset = {20, -20};

  ui::SoftwareCanvas canvas(1280, 720);
  ASSERT_TRUE(canvas.ok());
  canvas.Clear(kBlack);
  ui::DrawUI(canvas.renderer());
  EXPECT_EQ(canvas.PixelAt(640, 360), (Color{1, 0, 0, 1}));   // Back covers Front
  EXPECT_EQ(canvas.PixelAt(322, 360), (Color{1, 0, 0, 1}));   // 512 units = 640 px wide
  EXPECT_EQ(canvas.PixelAt(317, 360), kBlack);
  EXPECT_EQ(canvas.PixelAt(25, 25), (Color{0, 1, 0, 1}));     // 40 units from the top left corner
  EXPECT_EQ(canvas.PixelAt(52, 52), kBlack);

  // The same tree on a 2048-wide screen is the same virtual width.
  ui::SoftwareCanvas wide(2048, 768);
  wide.Clear(kBlack);
  ui::DrawUI(wide.renderer());
  EXPECT_EQ(wide.PixelAt(1024 - 510, 384), (Color{1, 0, 0, 1}));
  EXPECT_EQ(wide.PixelAt(1024 - 514, 384), kBlack);
  EXPECT_EQ(wide.PixelAt(70, 70), (Color{0, 1, 0, 1}));
}

TEST_F(UITest, ClippingPanelAlphaTintVeilAndCircleFade) {
  auto* panel = Node("Panel", {0, 0})->AddComponent<UIPanel>();
  panel->SetSize({100, 100});
  // The panel shows x 577.5 to 702.5 while this sprite runs from 390 to 890, so pixel 800 would be
  // white without clipping.
  Sprite("Wide", {0, 0}, {400, 40}, {1, 1, 1, 1}, &panel->gameObject());
  ui::SoftwareCanvas canvas(1280, 720);
  canvas.Clear(kBlack);
  ui::DrawUI(canvas.renderer());
  EXPECT_EQ(canvas.PixelAt(640, 360), (Color{1, 1, 1, 1}));
  EXPECT_EQ(canvas.PixelAt(800, 360), kBlack);  // cut at the panel's edge (702 px)

  // 200 units shift the clipped area by 250 px, to 827.5 through 952.5. It still overlaps the
  // sprite up to 890, hence the probe at 850.
  panel->clipOffset = {200, 0};  // the clipped area moves, the content stays
  canvas.Clear(kBlack);
  ui::DrawUI(canvas.renderer());
  EXPECT_EQ(canvas.PixelAt(640, 360), kBlack);
  EXPECT_EQ(canvas.PixelAt(850, 360), (Color{1, 1, 1, 1}));

  panel->clipOffset = {};
  panel->SetAlpha(0.5f);
  canvas.Clear(kBlack);
  ui::DrawUI(canvas.renderer());
  EXPECT_NEAR(canvas.PixelAt(640, 360).r, 0.5f, 0.01f);

  panel->gameObject().SetActive(false);
  // Placed off centre and given no size, yet both opposite corners must be tinted: the veil covers
  // the screen wherever its node stands.
  auto* veil = Node("Veil", {300, 300})->AddComponent<UIVeil>();
  veil->SetAlpha(0.5f);
  canvas.Clear(kBlack);
  ui::DrawUI(canvas.renderer());
  EXPECT_NEAR(canvas.PixelAt(0, 0).r, 0.5f, 0.01f);
  EXPECT_NEAR(canvas.PixelAt(1279, 719).g, 0.5f, 0.01f);
  EXPECT_FALSE(ui::IsOverUI({10, 10}));  // the veil takes no touches

  // Made invisible so that it does not tint the fade's pixels. From here on the canvas is cleared
  // to white, as the fade paints black.
  veil->SetAlpha(0);
  auto* fade = Node("Fade", {0, 0})->AddComponent<UICircleFade>();
  fade->radius = 0.5f;  // 320 px
  canvas.Clear({1, 1, 1, 1});
  ui::DrawUI(canvas.renderer());
  EXPECT_EQ(canvas.PixelAt(640, 360), (Color{1, 1, 1, 1}));
  EXPECT_EQ(canvas.PixelAt(5, 5), kBlack);
  fade->radius = 0;
  canvas.Clear({1, 1, 1, 1});
  ui::DrawUI(canvas.renderer());
  EXPECT_EQ(canvas.PixelAt(640, 360), kBlack);
}

TEST_F(UITest, RuntimePictureFillsATexture) {
  auto* tex = Node("Poster", {0, 0})->AddComponent<UITexture>();
  tex->SetSize({200, 200});
  ui::SoftwareCanvas waiting(1280, 720);
  waiting.Clear(kBlack);
  ui::DrawUI(waiting.renderer());
  EXPECT_EQ(waiting.PixelAt(640, 360), kBlack);  // no picture yet: no box either
  const unsigned char pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};  // red row, blue row
  tex->SetPixels(pixels, 2, 2);
  EXPECT_EQ(tex->NaturalSize(), (Vec2{2, 2}));
  tex->SetSize({200, 200});
  ui::SoftwareCanvas canvas(1280, 720);
  canvas.Clear(kBlack);
  ui::DrawUI(canvas.renderer());
  // The picture covers y 235 to 485. Both probes are 60 px from the seam at 360, where scaling
  // might blend the rows; the first row in memory ends up on top.
  EXPECT_EQ(canvas.PixelAt(640, 300), (Color{1, 0, 0, 1}));
  EXPECT_EQ(canvas.PixelAt(640, 420), (Color{0, 0, 1, 1}));

  SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
  tex->SetPicture(green);
  SDL_FreeSurface(green);
  canvas.Clear(kBlack);
  ui::DrawUI(canvas.renderer());
  EXPECT_EQ(canvas.PixelAt(640, 360), (Color{0, 1, 0, 1}));
}

TEST_F(UITest, ChineseLabelDrawsItsGlyphsFromTheFallbackFont) {
  auto* label = Node("Label", {0, 0})->AddComponent<UILabel>();
  label->text = "恐龙追逐";
  label->fontSize = 64;
  ui::SoftwareCanvas canvas(1280, 720);
  // The same label is drawn three times with different fonts, so a change of font files has to
  // reach text already drawn once.
  auto draw = [&] {
    canvas.Clear(kBlack);
    ui::DrawUI(canvas.renderer());
    return canvas.CountPixelsUnlike(kBlack, 0, 0, 1280, 720);
  };
  int withFallback = draw();
  EXPECT_GT(withFallback, 2000);
  EXPECT_GT(label->NaturalSize().x, 200);

  // Without the CJK font the same text comes out as the primary font's empty boxes.
  ui::SetFontFiles("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/nonexistent/cjk.ttc");
  int boxes = draw();
  EXPECT_TRUE(log_->Contains("UI fallback font missing"));
  EXPECT_NE(boxes, withFallback);

  // With no font at all the label draws nothing and nothing breaks.
  ui::SetFontFiles("/nonexistent/a.ttf", "/nonexistent/b.ttc");
  EXPECT_EQ(draw(), 0);
  EXPECT_TRUE(log_->Contains("UI font missing"));
  // The font files apply to the whole UI, so they are put back for the tests that follow. A failed
  // EXPECT does not leave the function, so it cannot skip this line.
  ui::SetFontFiles("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

TEST_F(UITest, SvgArtAndMissingArt) {
  auto* s = Node("Button", {0, 0})->AddComponent<UISprite>();
  s->art = "ui/round_button.svg";
  EXPECT_EQ(s->NaturalSize(), (Vec2{96, 96}));
  // 48 x 30 does not keep the art's square shape: the size asked for wins. The caller frees the
  // surface.
  SDL_Surface* small = ui::LoadArtSurface("ui/round_button.svg", 48, 30);  // rasterised at the size asked
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->w, 48);
  EXPECT_EQ(small->h, 30);
  SDL_FreeSurface(small);
  auto* missing = Node("Missing", {200, 0})->AddComponent<UISprite>();
  missing->art = "ui/no_such_picture.svg";
  missing->SetSize({50, 50});
  ui::SoftwareCanvas canvas(1280, 720);
  canvas.Clear(kBlack);
  ui::DrawUI(canvas.renderer());
  EXPECT_GT(canvas.CountPixelsUnlike(kBlack, 580, 300, 120, 120), 5000);
  // The counted square lies inside the missing sprite's 62.5 px box, so 0 means that no
  // placeholder is drawn; the log entry is the sign of trouble.
  EXPECT_EQ(canvas.CountPixelsUnlike(kBlack, 860, 330, 60, 60), 0);
  EXPECT_TRUE(log_->Contains("ui/no_such_picture.svg"));
}

TEST_F(UITest, AddChildTakesTheParentsLayerAndResetsPlacement) {
  root_->SetLayer(5);
  GameObject* view = GameObject::Create("View");
  // Inner exists before the view is attached, so its layer has to be set through the subtree.
  GameObject* inner = GameObject::Create("Inner", view);
  view->transform().SetLocalPosition({30, 40, 0});
  view->transform().SetLocalScale({2, 2, 2});
  ui::AddChild(root_, view);
  EXPECT_EQ(view->parent(), root_);
  EXPECT_EQ(view->transform().localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(view->transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(inner->layer(), 5);
  EXPECT_EQ(ui::FindRoot(), rootComp_);
}

TEST_F(UITest, DemoScreenLoadsAndIsDrawn) {
  ASSERT_TRUE(eng().LoadFirstScene("ui_demo"));
  Frames(2);
  ui::SoftwareCanvas canvas(1280, 720);
  canvas.Clear(kBlack);
  ui::DrawUI(canvas.renderer());
  ASSERT_TRUE(canvas.SavePng("ui_demo.png"));
  // The Chinese title under the English one: ink of a colour unlike the sky behind it.
  const Color sky{0x7c / 255.0f, 0xc8 / 255.0f, 0xf4 / 255.0f, 1};
  EXPECT_GT(canvas.CountPixelsUnlike(sky, 400, 100, 480, 60), 1500);
  EXPECT_EQ(canvas.PixelAt(5, 700), (Color{0x8b / 255.0f, 0xd1 / 255.0f, 0x6a / 255.0f, 1}));

  // Its buttons click and its strip scrolls.
  UIRoot* root = ui::FindRoot();
  ASSERT_NE(root, nullptr);
  UIButton* play = Find("Play")->GetComponent<UIButton>();
  int clicks = 0;
  play->onClick.Add([&](UIButton&) { ++clicks; });
  // UIToScreen gives the pixels that Touch expects, here (227.5, 310) at 1.25 px per unit.
  Vec2 at = root->UIToScreen({-330, 40});
  Touch(at, at);
  EXPECT_EQ(clicks, 1);
  auto* strip = FindObjectOfType<UIScrollView>();
  Vec2 before = strip->scrollPosition();
  Vec2 p = root->UIToScreen({170, -20});
  Touch(p, p - Vec2{200, 0}, {p - Vec2{100, 0}, p - Vec2{200, 0}});
  // The drag is 160 units long but the check asks for 50, so it does not hang on the strip's exact
  // length.
  EXPECT_LT(strip->scrollPosition().x, before.x - 50);
}

}  // namespace
