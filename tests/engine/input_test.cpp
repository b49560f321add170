/*
 * Feeds touches to the input system and checks the gesture messages that come out. The fixture
 * puts the detectors and recognizers on one object together with a log component, which turns each
 * message into a line of text. Tests inject downs, moves and lifts, then step a frame, because
 * input is turned into messages only while a frame runs. They compare the lines in order, and
 * taking the lines empties the log for the next check. One test goes a level lower and pushes SDL
 * mouse and finger events instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/gesture_detectors.hpp"
#include "engine/input/input_system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_root.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

/// Writes every gesture message its object receives as "name phase dx,dy".
class GestureLog : public Component {
public:
  std::vector<std::string> lines;
  // The line begins with the message name and then gives the phase, as a detector can be renamed:
  // an up detector set to "Tap" writes "Tap Up 0,0".
  void Listen(const std::string& name) {
    // name is captured by value, since the string made for the call is gone by the time a message
    // arrives.
    OnMessage(name, [this, name](const std::any& a) {
      const auto& g = std::any_cast<const TouchGesture&>(a);
      // Indexed by the value of g.phase, so the texts must stay in the order of the enumerators.
      static const char* phases[] = {"Down", "Move", "Still", "Up", "Tap", "DragStart", "DragMove", "DragEnd"};
      lines.push_back(fmt::format("{} {} {},{}", name, phases[static_cast<int>(g.phase)], g.delta.x, g.delta.y));
    });
  }
};

class InputTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    obj_ = GameObject::Create("Player");
    log_ = obj_->AddComponent<GestureLog>();
    // For a single move or lift the expected lines follow this order of adding: Move before Drag,
    // Up before Tap or DragEnd.
    down_ = obj_->AddComponent<FingerDownDetector>();
    motion_ = obj_->AddComponent<FingerMotionDetector>();
    up_ = obj_->AddComponent<FingerUpDetector>();
    tap_ = obj_->AddComponent<TapRecognizer>();
    drag_ = obj_->AddComponent<DragRecognizer>();
    down_->message = "Down";
    motion_->moveMessage = "Move";
    motion_->stillMessage = "Still";
    up_->message = "Up";
    tap_->message = "Tap";
    drag_->message = "Drag";
    // These must match the message names set above; a message under another name would leave no
    // line.
    for (const char* n : {"Down", "Move", "Still", "Up", "Tap", "Drag"}) log_->Listen(n);
  }
  InputSystem& input() { return *InputSystem::Get(); }
  std::vector<std::string> Take() { return std::exchange(log_->lines, {}); }

  GameObject* obj_ = nullptr;
  // Hides the engine log that EngineTest offers under the same name, so log_ in these tests means
  // the gesture lines.
  GestureLog* log_ = nullptr;
  FingerDownDetector* down_ = nullptr;
  FingerMotionDetector* motion_ = nullptr;
  FingerUpDetector* up_ = nullptr;
  TapRecognizer* tap_ = nullptr;
  DragRecognizer* drag_ = nullptr;
};

using Lines = std::vector<std::string>;

/// A touch script: each step is a phase and a point, or 'f' to step a frame.
struct Step {
  char kind;  // 'd' down, 'm' move, 'u' up, 'f' frame
  float x = 0, y = 0;
};

struct ScriptCase {
  const char* name;
  std::vector<Step> steps;
  Lines expected;
};

TEST_F(InputTest, ScriptedTouchesGiveTheirGestures) {
  // The deltas show the rules. A move of 9 starts no drag; at 12 DragStart reports the whole way
  // from the down, 12,0, while Move reports the last step, 3,0. DragMove then gives steps only. A
  // lift elsewhere moves first: -40 - 100 is -140 and 900 - 100 is 800. Each script ends with a
  // frame, without which the lift would not be logged yet.
  const std::vector<ScriptCase> cases = {
      {"quick tap", {{'d', 100, 100}, {'f'}, {'u', 100, 100}, {'f'}}, {"Down Down 0,0", "Up Up 0,0", "Tap Tap 0,0"}},
      {"small wobble is still a tap",
       {{'d', 100, 100}, {'f'}, {'m', 106, 103}, {'f'}, {'u', 106, 103}, {'f'}},
       {"Down Down 0,0", "Move Move 6,3", "Up Up 0,0", "Tap Tap 0,0"}},
      {"a drag is not a tap",
       {{'d', 100, 100}, {'f'}, {'m', 130, 100}, {'f'}, {'m', 150, 110}, {'f'}, {'u', 150, 110}, {'f'}},
       {"Down Down 0,0", "Move Move 30,0", "Drag DragStart 30,0", "Move Move 20,10", "Drag DragMove 20,10", "Up Up 0,0",
        "Drag DragEnd 0,0"}},
      {"below the drag threshold, then past it",
       {{'d', 0, 0}, {'f'}, {'m', 9, 0}, {'f'}, {'m', 12, 0}, {'f'}, {'u', 12, 0}, {'f'}},
       {"Down Down 0,0", "Move Move 9,0", "Move Move 3,0", "Drag DragStart 12,0", "Up Up 0,0", "Drag DragEnd 0,0"}},
      {"held still each frame after the down",
       {{'d', 50, 50}, {'f'}, {'f'}, {'f'}, {'u', 50, 50}, {'f'}},
       {"Down Down 0,0", "Still Still 0,0", "Still Still 0,0", "Up Up 0,0", "Tap Tap 0,0"}},
      {"lifted outside the window moves there first",
       {{'d', 100, 100}, {'f'}, {'u', -40, 900}, {'f'}},
       {"Down Down 0,0", "Move Move -140,800", "Drag DragStart -140,800", "Up Up 0,0", "Drag DragEnd 0,0"}},
      {"moves within one frame count as one",
       {{'d', 0, 0}, {'f'}, {'m', 2, 0}, {'m', 4, 0}, {'m', 5, 1}, {'f'}, {'u', 5, 1}, {'f'}},
       {"Down Down 0,0", "Move Move 5,1", "Up Up 0,0", "Tap Tap 0,0"}},
      {"a second finger is ignored",
       {{'d', 10, 10}, {'f'}, {'d', 300, 300}, {'f'}, {'u', 10, 10}, {'f'}},
       {"Down Down 0,0", "Still Still 0,0", "Up Up 0,0", "Tap Tap 0,0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Take();
    // Downs within a case get the ids 0, 1 and so on, so a second down counts as another finger.
    std::int64_t secondFinger = 0;
    for (const Step& s : c.steps) {
      if (s.kind == 'f') Frames(1);
      if (s.kind == 'd') input().InjectDown({s.x, s.y}, secondFinger++);
      if (s.kind == 'm') input().InjectMove({s.x, s.y});
      if (s.kind == 'u') input().InjectUp({s.x, s.y});
    }
    EXPECT_EQ(Take(), c.expected);
  }
}

TEST_F(InputTest, TapNeedsAShortPress) {
  input().InjectDown({10, 10});
  Frames(40);  // 0.67 s > 0.5 s
  input().InjectUp({10, 10});
  Frames(1);
  Lines got = Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Tap Tap 0,0"), 0);
  // The first of the 40 frames reports the down, the other 39 a finger held still.
  EXPECT_EQ(std::count(got.begin(), got.end(), "Still Still 0,0"), 39);
}

TEST_F(InputTest, MessageNamesChangeAtRunTimeAndEmptySendsNothing) {
  down_->message = "";
  up_->message = "";
  motion_->moveMessage = motion_->stillMessage = "";
  tap_->message = drag_->message = "";
  input().InjectDown({10, 10});
  // Long enough for a down and a still message, had their names not been empty.
  Frames(2);
  EXPECT_TRUE(Take().empty());
  up_->message = "Tap";  // renamed while the finger is down
  input().InjectUp({10, 10});
  Frames(1);
  // The name is read when the message is sent, not when the finger goes down. The tap recognizer,
  // still without a name, adds nothing.
  EXPECT_EQ(Take(), (Lines{"Tap Up 0,0"}));
}

TEST_F(InputTest, SwitchedOffGestureInputSendsNothing) {
  auto* main = GameObject::Create("Gestures")->AddComponent<GestureInput>();
  main->SetEnabled(false);
  input().InjectDown({10, 10});
  // The whole touch happens while gestures are off, and the later checks show that it is dropped,
  // not kept for when they come back on.
  input().InjectUp({10, 10});
  Frames(1);
  EXPECT_TRUE(Take().empty());
  main->SetEnabled(true);
  input().InjectDown({10, 10});
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"Down Down 0,0"}));
}

TEST_F(InputTest, DetectorsCanIgnoreTouchesThatStartOverTheUI) {
  GameObject* root = GameObject::Create("UI");
  root->AddComponent<UIRoot>();
  GameObject* b = GameObject::Create("Button", root);
  // Here 100 units cover 125 pixels, centred on 640, so 640,360 is the middle of the button and
  // 100,100 is clear of it.
  b->AddComponent<UIButton>()->SetSize({100, 100});  // screen 577.5..702.5 on 1280 x 720
  down_->ignoreOverUI = true;
  up_->message = "Up";

  input().InjectDown({640, 360});
  Frames(1);
  input().InjectUp({900, 360});  // lifted off the UI: the touch still started on it
  Frames(1);
  // Counted rather than compared whole, because the motion and drag components report this touch
  // too.
  Lines got = Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Down Down 0,0"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Up Up 0,0"), 1);

  bool startedOverUI = false;
  // Writes to a local by reference, which is sound only because no frame runs after this test has
  // ended.
  log_->OnMessage("Up", [&](const std::any& a) { startedOverUI = std::any_cast<const TouchGesture&>(a).startedOverUI; });
  input().InjectDown({640, 360});
  input().InjectUp({640, 360});
  Frames(1);
  EXPECT_TRUE(startedOverUI);
  EXPECT_TRUE(input().IsOverUI({640, 360}));
  EXPECT_FALSE(input().IsOverUI({100, 100}));
}

TEST_F(InputTest, SdlMouseAndFingerEventsBecomeTouches) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 200;
  e.button.y = 100;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  Frames(1);
  // The event keeps its button and position, so the lift falls where the press was and makes a
  // tap.
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"Down Down 0,0", "Up Up 0,0", "Tap Tap 0,0"}));

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window: half of 1280 x 720 is 640,360.
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.5f;
  SDL_PushEvent(&f);
  Frames(1);
  // Checked first because primary is an optional and is dereferenced below. The finger is still
  // down here.
  ASSERT_TRUE(input().primary().has_value());
  EXPECT_EQ(input().primary()->position, (Vec2{640, 360}));
  EXPECT_EQ(input().primary()->fingerId, 7);
}

}  // namespace
