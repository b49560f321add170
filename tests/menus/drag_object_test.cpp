// Objects a finger drags: freely, or kept to a range fitted to the screen.
#include <gtest/gtest.h>

#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menus/drag_object.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// Gives each test an empty UI with a root and no scene file, so the dragged objects are the only
// ones that can take the finger.
class DragObjectTest : public testing_support::MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    ui_ = GameObject::Create("UI");
    root_ = ui_->AddComponent<UIRoot>();
  }
  /// A picture of the given size at the screen's centre that takes the finger.
  template <class T> T* Draggable(Vec2 size, GameObject* parent) {
    GameObject* o = GameObject::Create("Panel", parent);
    // Returned inactive: the caller sets its fields first and then activates it, which for a
    // DragRangeObject is when _Side places it.
    o->SetActive(false);
    auto* sprite = o->AddComponent<UISprite>();
    sprite->art = "ui/fill.svg";
    sprite->SetSize(size);
    o->AddComponent<UIButton>();
    T* drag = o->AddComponent<T>();
    return drag;
  }
  static float X(Component* c) { return c->gameObject().transform().localPosition().x; }
  float PixelsPerUnit() const { return root_->PixelsPerUnit(1280); }
  GameObject* ui_ = nullptr;
  UIRoot* root_ = nullptr;
};

// The 50 pixels are turned into UI units and then doubled by _DragScale. The finger moves only
// sideways, so y stays 0, and z keeps its 3.
TEST_F(DragObjectTest, TheFingerMovesTheObjectByItsScaledMovement) {
  auto* drag = Draggable<DragObject>({200, 200}, ui_);
  drag->_DragScale = {2, 1, 1};
  drag->gameObject().transform().SetLocalPosition({0, 0, 3});
  drag->gameObject().SetActive(true);
  Frames(1);
  Drag({640, 360}, 10, 5);  // 50 pixels to the right
  Vec3 p = drag->gameObject().transform().localPosition();
  EXPECT_NEAR(p.x, 2 * 50 / PixelsPerUnit(), 0.01);
  EXPECT_FLOAT_EQ(p.y, 0);
  EXPECT_FLOAT_EQ(p.z, 3);
}

TEST_F(DragObjectTest, AWidePanelKeepsCoveringTheScreenAndStartsAtItsSide) {
  Vec2 view = root_->VirtualSize(1280, 720);
  auto* drag = Draggable<DragRangeObject>({view.x * 2, 100}, ui_);
  drag->_FixCenter = {10, 0, 0};
  drag->gameObject().SetActive(true);
  const float half = view.x / 2;
  // The range is half the difference between panel and view. Twice the view's width leaves half a
  // view to each side; in height the panel is the smaller one, and the same difference keeps it
  // inside the screen.
  EXPECT_FLOAT_EQ(drag->HalfRange().x, half);
  EXPECT_FLOAT_EQ(drag->HalfRange().y, (view.y - 100) / 2);
  struct Case {
    // Each drag starts where the last one ended, so the order matters. With a half range of 640
    // around the centre 10, the positions would be 100, 650 (held), 550 and -630 (held).
    float by, expected;
  } cases[] = {{100, 100}, {5000, 10 + half}, {-100, 10 + half - 100}, {-9000, 10 - half}};
  for (const Case& c : cases) {
    drag->DragBy({c.by, 0});
    EXPECT_FLOAT_EQ(X(drag), c.expected) << c.by;
  }
  drag->DragBy({0, 5000});
  EXPECT_FLOAT_EQ(drag->gameObject().transform().localPosition().y, (view.y - 100) / 2);

  auto* left = Draggable<DragRangeObject>({view.x * 2, 100}, ui_);
  left->_Side = DragSide::Left;
  left->gameObject().SetActive(true);
  // Shifted left by half a view, the double-width panel has its right edge on the screen's right
  // edge; the right side below mirrors this.
  EXPECT_FLOAT_EQ(X(left), -half);
  auto* right = Draggable<DragRangeObject>({view.x * 2, 100}, ui_);
  right->_Side = DragSide::Right;
  right->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(X(right), half);
}

TEST_F(DragObjectTest, OutsideTheUITheRangeCannotBeFittedAndSaysSoOnce) {
  auto* drag = Draggable<DragRangeObject>({100, 100}, nullptr);
  drag->gameObject().SetActive(true);
  drag->DragBy({3000, 0});
  drag->DragBy({3000, 0});
  // With no UIRoot above it there is no range to hold it, so both drags count in full.
  EXPECT_FLOAT_EQ(X(drag), 6000);
  int said = 0;
  // Counts the matching lines, since Contains could not tell one message from two.
  for (const std::string& line : log_->lines()) said += line.find("Main camera is not orthographic camera!") != std::string::npos;
  EXPECT_EQ(said, 1);
}

}  // namespace
