/*
 * Drives the on-screen debug console and the small tools around it: the log list with its buttons,
 * the frame time label, the quick test hook and the circle fade. Log calls reach the console,
 * which adds them to MyDebug's static lists, and the widgets catch up when a frame runs, so many
 * checks come after Frames. Taps go in as injected touches and travel the real input path. The
 * last test starts the game program itself and judges a screenshot by its pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "core/app.hpp"
#include "core/fade_test.hpp"
#include "core/mgr_language.hpp"
#include "core/quick_test.hpp"
#include "core/show_fps.hpp"
#include "core/test_console.hpp"
#include "engine/input/input_system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/fonts.hpp"
#include "engine/ui/ui_label.hpp"
#include "core/scene_fade_in_out.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

// The list, the open flag and the button caption are static members of MyDebug and outlive the app
// object, so they are reset both before and after a test. Otherwise one test's lines would be
// counted in the next.
class TestConsoleTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    MyDebug::Clear();
    MyDebug::Show = false;
    MyDebug::btnstr = "Show";
    app = App::GetInstance();
    Log::SetEnabled(true);
    console = app->gameObject().AddComponent<TestConsole>();
    // No test adds MyDebug: it has to be on the app object as soon as the console has been added,
    // before a frame has run.
    debug = app->GetComponent<MyDebug>();
    Frames(1);
  }
  void TearDown() override {
    MyDebug::Clear();
    MyDebug::Show = false;
    MyDebug::btnstr = "Show";
    EngineTest::TearDown();
  }
  /// A tap in the middle of a button, through the touch path.
  void Tap(const pixel_ui::Button& b) {
    Frames(1);  // laid out
    Vec3 p = b.object->transform().position();
    Vec2 screen = pixel_ui::ScreenSize();
    Vec2 size = b.button->size();
    // Widget positions count from the screen centre with y up, and touches from the top left with
    // y down. Half the size is added because the position is the button's top left corner. On a
    // 640x360 screen, a 40x20 button at (-200, 100) is touched at x = 320 - 200 + 20 = 140 and y =
    // 180 - 100 + 10 = 90.
    Vec2 at{screen.x / 2 + p.x + size.x / 2, screen.y / 2 - p.y + size.y / 2};
    InputSystem::Get()->InjectDown(at);
    // A frame must run between down and up so that the press is seen before the release.
    Frames(1);
    InputSystem::Get()->InjectUp(at);
    Frames(1);
  }
  App* app = nullptr;
  TestConsole* console = nullptr;
  MyDebug* debug = nullptr;
};

TEST_F(TestConsoleTest, StartsWithItsOwnEntryAndListsLogLinesByKind) {
  ASSERT_NE(debug, nullptr);
  ASSERT_NE(app->GetComponent<ShowFPS>(), nullptr);
  MyDebug::Clear();
  // A second console on its own object shows the line that a console lists about itself at start,
  // numbered from 1 although its index is 0.
  auto* fresh = GameObject::Create("Console")->AddComponent<TestConsole>();
  ASSERT_EQ(MyDebug::names.size(), 1u);
  EXPECT_EQ(MyDebug::EntryText(0),
            " <1> 调试测试程序 : 已启动！isLog : True; isWarning : True; isError : True; isException : True");
  // The extra console must be gone before the counts below, which expect one entry for one log
  // call.
  Destroy(&fresh->gameObject());
  Frames(1);
  MyDebug::Clear();

  Log::Warning("low fuel");
  ASSERT_EQ(MyDebug::names.size(), 1u);
  EXPECT_EQ(MyDebug::names[0], "<color=#0002FFFF>low fuel</color>");
  // A warning is listed but leaves the console closed; an error opens it and turns the caption to
  // "Hide".
  EXPECT_FALSE(MyDebug::Show);
  Log::Error("wheel lost");
  EXPECT_EQ(MyDebug::names[1], "<color=#A90404FF>wheel lost</color>");
  EXPECT_TRUE(MyDebug::Show);
  EXPECT_EQ(MyDebug::btnstr, "Hide");
  // The flag filters the list and nothing else: the count stays at 2 while output still takes the
  // new message.
  console->isLog = false;
  Log::Info("a plain line");
  EXPECT_EQ(MyDebug::names.size(), 2u);
  EXPECT_EQ(console->output, "a plain line");  // kept as the last message, not listed

  Frames(1);
  EXPECT_TRUE(debug->listView()->gameObject().activeInHierarchy());
  EXPECT_EQ(debug->shownLines(), 2u);
  // The colour is read back out of the tag around the line: A90404FF has red A9, which is 169 of
  // 255.
  EXPECT_EQ(ConsoleTextColor(MyDebug::names[1]).r, 0xA9 / 255.0f);
}

TEST_F(TestConsoleTest, TheListIsCappedOldestFirst) {
  MyDebug::Clear();
  for (int i = 0; i < TestConsole::messagesNum + 50; ++i) Log::Info("line " + std::to_string(i));
  ASSERT_EQ(MyDebug::names.size(), static_cast<std::size_t>(TestConsole::messagesNum));
  EXPECT_EQ(StripColorTags(MyDebug::names.front()), "line 50");
  // Names and messages are parallel lists, so dropping an entry from one has to drop it from the
  // other.
  EXPECT_EQ(MyDebug::names.size(), MyDebug::messages.size());
}

TEST_F(TestConsoleTest, ItsButtonsClearToggleAndCycleTheLanguage) {
  MgrLanguage* lang = App::GetLanguage();
  lang->SetLanguage(LanguageType::English);
  lang->type = LanguageSource::Player;
  Log::Info("something");
  // SetUp leaves the list closed, so this first tap opens it and the last one below closes it
  // again.
  Tap(debug->toggleButton());
  EXPECT_TRUE(MyDebug::Show);
  EXPECT_EQ(debug->toggleButton().caption->text, "Hide");
  Tap(debug->clearButton());
  EXPECT_TRUE(MyDebug::names.empty());
  Tap(debug->languageButton());
  EXPECT_EQ(lang->GetLanguage(), LanguageType::Chinese);  // English + 1, modulo 10
  EXPECT_TRUE(log_->Contains("0"));
  // The language changes within the tap, while the caption is checked after one more frame has let
  // the button refresh.
  Frames(1);
  EXPECT_EQ(debug->languageButton().caption->text, "Language：\nChinese");
  Tap(debug->toggleButton());
  EXPECT_FALSE(MyDebug::Show);
  EXPECT_FALSE(debug->listView()->gameObject().activeInHierarchy());
}

TEST_F(TestConsoleTest, LongLinesWrapAndTagsComeOut) {
  // Tags may be nested, and both pairs have to go without touching the text between them.
  EXPECT_EQ(StripColorTags("<color=#000000FF><color=#ff0000>RELEASE</color></color>"), "RELEASE");
  Color c = ConsoleTextColor("<color=#0002FFFF>x</color>");
  EXPECT_FLOAT_EQ(c.b, 1);
  EXPECT_FLOAT_EQ(ConsoleTextColor("plain").r, 0);
  std::string text = "the quick brown dinosaur jumps over the lazy car again and again";
  std::string wrapped = WrapText(text, 14, 120);
  EXPECT_GT(std::count(wrapped.begin(), wrapped.end(), '\n'), 1);
  // Walks the wrapped text line by line and measures each with the same font size that was used
  // for wrapping. The last line has no newline after it, which ends the loop.
  for (std::size_t start = 0; start < wrapped.size();) {
    std::size_t nl = wrapped.find('\n', start);
    std::string line = wrapped.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    EXPECT_LE(ui::MeasureText(line, 14).x, 120) << line;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // This text has no spaces, so the wrapping must be able to break between characters and not just
  // between words.
  std::string cjk = WrapText("调试测试程序调试测试程序调试测试程序调试测试程序", 14, 60);
  EXPECT_GT(std::count(cjk.begin(), cjk.end(), '\n'), 1);
}

TEST_F(TestConsoleTest, ReleaseBuildsRemoveItAndQuickTestDoesNothingThere) {
  auto* quick = GameObject::Create("Quick")->AddComponent<QuickTest>();
  int runs = 0;
  quick->Event = [&] { ++runs; };
  // The same object is run under both models: in Debug the event fires and is logged, in Release
  // the count must stay at 1.
  app->_ExportModel = ExportModel::Debug;
  quick->Run();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(log_->Contains("quick test : event"));
  app->_ExportModel = ExportModel::Release;
  quick->Run();
  EXPECT_EQ(runs, 1);

  Destroy(console);
  Frames(3);  // the console goes, then its companions, then their widgets
  EXPECT_EQ(app->GetComponent<MyDebug>(), nullptr);
  EXPECT_EQ(app->GetComponent<ShowFPS>(), nullptr);
  EXPECT_EQ(app->gameObject().FindChild("TestConsole UI"), nullptr);
  EXPECT_TRUE(log_->Contains("Destroy test"));
  Log::Error("after the console");  // nobody listens any more
  // Lines from before the removal may still be in the static list, so the check is that the newest
  // one is not this error.
  EXPECT_TRUE(MyDebug::names.empty() || StripColorTags(MyDebug::names.back()) != "after the console");
}

TEST_F(TestConsoleTest, FrameTimeIsSmoothedAndShownTopRight) {
  EXPECT_EQ(ShowFPS::Format(1.0f / 60), "16.7 ms (60 fps)");
  // A frame time of 0 must give 0 fps and not a division by zero.
  EXPECT_EQ(ShowFPS::Format(0), "0.0 ms (0 fps)");
  auto* fps = app->GetComponent<ShowFPS>();
  // The smoothed value needs many frames to settle on the real step; at 1/60 s that is 16.67 ms,
  // shown as 16.7.
  Frames(120);
  EXPECT_NEAR(fps->smoothDeltaTime, 1.0f / 60, 1e-4f);
  EXPECT_EQ(fps->label()->text, "16.7 ms (60 fps)");
  Vec2 screen = pixel_ui::ScreenSize();
  // Centre-based x turned into a distance from the left edge, as in Tap. The label must start
  // beyond 60 percent of the width and still end within the screen.
  float x = screen.x / 2 + fps->label()->transform().position().x;
  EXPECT_GT(x, 0.6f * screen.x);
  EXPECT_LE(x + fps->label()->size().x, screen.x);
}

TEST_F(TestConsoleTest, FadeTestClosesAndOpensTheCircleOnItsCamera) {
  GameObject* camObj = GameObject::Create("UI Camera");
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  auto* test = GameObject::Create("Fade Test")->AddComponent<FadeTest>();
  test->UiCamera = cam;
  Tap(test->button());
  // The test never adds this component; the tap has to put it on the camera's object.
  auto* fade = camObj->GetComponent<SceneFadeInOut>();
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(fade->fading());
  EXPECT_EQ(cam->effect.shader, Material::kCircleFadeShader);
  // At 3 per second a closing of 0.5 s covers 1.5, so a radius below 1.5 shows that closing has
  // begun.
  EXPECT_LT(cam->effect.GetFloat("_Radius"), 1.5f);
  // Closing takes 0.5 s at 3 per second, then 0.5 s closed, then 0.5 s opening.
  Frames(40);
  EXPECT_LT(fade->radius(), 0);
  // With the 40 frames before, this makes 110 frames or about 1.83 s, past the 1.5 s that the
  // whole fade takes, so the effect must be off the camera again.
  Frames(70);
  EXPECT_FALSE(fade->fading());
  EXPECT_FALSE(fade->cameraEffect());
  EXPECT_EQ(cam->effect.shader, "");
}

TEST_F(TestConsoleTest, TheCircleFadeRunsItsCallbackWhileClosed) {
  GameObject* camObj = GameObject::Create("Cam");
  camObj->AddComponent<Camera>();
  auto* fade = camObj->AddComponent<SceneFadeInOut>();
  int called = 0;
  // Starts at a value that fails the check below, so the radius must really have been taken inside
  // the callback.
  float radiusAtCall = 9;
  fade->Fade([&] {
    ++called;
    radiusAtCall = fade->radius();
  });
  // Twenty frames are about 0.33 s, still closing; forty are about 0.67 s, past the 0.5 s that
  // closing takes.
  Frames(20);
  EXPECT_EQ(called, 0);
  Frames(20);
  EXPECT_EQ(called, 1);
  EXPECT_LT(radiusAtCall, 0);
  // Already closed: the callback comes at once.
  fade->ma.SetFloat("_Radius", -0.5f);
  // No frame runs between this call and the check, so the callback has to be called from within
  // Play.
  fade->Play([&] { ++called; });
  EXPECT_EQ(called, 2);
}

// A test build on a screen under 720 pixels wide still shows the list and its buttons.
TEST(TestConsoleScreenshot, ATestBuildShowsTheConsoleOverTheScene) {
  testing_support::TempDir dir;
  auto file = dir.path() / "console.png";
  std::string cmd = std::string(DC_DINOCHASE_EXE) + " --headless --scene console_demo --frames 120 --window 640x360 --screenshot " +
                    file.string() + " --data-dir " + dir.path().string() + " > " + (dir.path() / "log.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr);
  // The pixel reader below counts on four bytes a pixel in the order red, green, blue, alpha,
  // which the loaded PNG need not have.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(png);
  ASSERT_NE(rgba, nullptr);
  auto at = [&](int x, int y) {
    // Rows are stepped by pitch, which is in bytes and may be larger than four times the width.
    // The sum of three channels runs from 0 to 765, hence the limits written as 3 times a grey
    // level.
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return p[0] + p[1] + p[2];
  };
  EXPECT_EQ(rgba->w, 640);
  EXPECT_GT(at(480, 170), 3 * 225);  // the list's pale backing (an error opened it)
  EXPECT_LT(at(640 - 70 + 25, 360 - 70 + 25), 3 * 120);  // the dark toggle button
  SDL_FreeSurface(rgba);
}

}  // namespace
