// The dinosaur book, opened from the level map and played by touches.
#include <gtest/gtest.h>

#include <functional>

#include "core/app.hpp"
#include "core/mgr_language.hpp"
#include "core/saved_keys.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menus/dinosaur_btn.hpp"
#include "menus/dinosaur_select.hpp"
#include "menus/go_dinosaur.hpp"
#include "support/menu_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class DinosaurBookTest : public testing_support::MenuTest {
protected:
  // Looked up anew on each call, because the tests leave the scene and open it again, and a kept
  // pointer would belong to the old one.
  static DinosaurSelect* Book() { return At("Book")->GetComponent<DinosaurSelect>(); }
  // Asks for activeInHierarchy, so a figure under an inactive parent counts as hidden too.
  static bool Shown(const std::string& path) { return At(path)->activeInHierarchy(); }
  // Buttons, figures and sketches are numbered from 1, while currentIndex, Unlocked and the stored
  // DinoIndex count from 0: Btn2 goes with index 1.
  static GameObject* Button(int n) { return At("UI/Strip/Content/Btn" + std::to_string(n)); }
  /// beforeItDecides runs once the book's scene is in and before the book has chosen its figures.
  void OpenBookFromMap(const std::function<void()>& beforeItDecides = {}) {
    Open("12_level_select");
    Frames(30);
    TapUI("UI/Book");
    ASSERT_TRUE(RunUntilScene("dinosaur_book", 6 * 60));
    if (!beforeItDecides) return;
    // The callback changes what the book bases its choice on, so it must run while unlocked is
    // still empty; later it would have no effect on the figures.
    ASSERT_TRUE(Book()->unlocked.empty()) << "the book decided already";
    beforeItDecides();
  }
};

// Walks through a whole visit: the first figures, locked and unlocked choices, scrolling, a tap on
// a live dinosaur, then home and back to find the same dinosaur and strip position.
TEST_F(DinosaurBookTest, LevelOnesDinosaursLiveTheOthersAreSketchesAndThePlaceIsKept) {
  // What finishing level one stores.
  SavedKeys::UnlockDinosaur(1);
  SavedKeys::UnlockDinosaur(2);
  SavedKeys::UnlockDinosaur(15);  // stored, but its level is not in the game yet: it stays a sketch
  OpenBookFromMap([] {
    // A button whose level has no scene stands in for a level not made yet.
    Button(15)->GetComponent<DinosaurBtn>()->levelName = "no_such_level";
  });
  Frames(4 * 60);  // the strip has glided in
  DinosaurSelect* book = Book();
  EXPECT_EQ(book->currentIndex, 0);
  EXPECT_NEAR(book->StripX(), 0, 0.5);
  EXPECT_TRUE(Shown("Stage/Dinosaur/Dino1"));
  EXPECT_FALSE(Shown("Stage/Sketches/Sketch1"));

  TapUI("UI/Strip/Content/Btn2");
  Frames(30);
  EXPECT_TRUE(Shown("Stage/Dinosaur/Dino2"));
  EXPECT_FALSE(Shown("Stage/Dinosaur/Dino1"));
  // Taps button n and expects its sketch with the beam closed. It serves only for buttons in view,
  // since the tap lands where the button is on the screen.
  auto choose = [this](int n) {
    TapUI("UI/Strip/Content/Btn" + std::to_string(n));
    Frames(30);
    EXPECT_TRUE(Shown("Stage/Sketches/Sketch" + std::to_string(n))) << n;
    EXPECT_FALSE(Book()->Unlocked(n - 1)) << n;
    EXPECT_EQ(At("Stage/BigBeam")->GetComponent<SkeletonAnimation>()->CurrentAnimationName(0), "close") << n;
  };
  choose(3);
  EXPECT_FALSE(Shown("Stage/Dinosaur/Dino3"));
  choose(5);
  EXPECT_FALSE(Shown("Stage/Dinosaur/Dino5"));
  EXPECT_FALSE(Book()->Unlocked(14));  // stored, but its level has no scene
  // 14 steps of -60 pixels, 840 to the left in all.
  Drag({1100, 620}, -60, 14);  // scroll on along the strip
  Frames(30);
  int seen = 0;
  // Takes the first button from 8 to 20 whose x lies between 100 and 1180 pixels, well inside the
  // screen, so the test does not depend on exactly how far the strip scrolled. None of these
  // numbers is unlocked, 15 included, so whichever is found must show a sketch.
  for (int n = 8; n <= 20 && !seen; ++n)
    if (float x = ScreenOfUI(Button(n)).x; x > 100 && x < 1180) seen = n;
  ASSERT_GT(seen, 0);
  choose(seen);
  float strip = Book()->StripX();
  EXPECT_LT(strip, -100);
  EXPECT_EQ(SettingsStore::Global().GetInt("DinoIndex", -1), seen - 1);
  EXPECT_NEAR(SettingsStore::Global().GetFloat("AnchorPosX"), strip, 0.5);
  // 12 steps of 80 make 960 pixels, more than the 840 scrolled before, so Btn2 is back within
  // reach.
  Drag({200, 620}, 80, 12);  // back to the start of the strip
  Frames(30);

  TapUI("UI/Strip/Content/Btn2");
  Frames(30);
  auto* skeleton = At("Stage/Dinosaur/Dino2")->GetComponent<SkeletonAnimation>();
  Tap(ScreenOfWorld(At("Stage/Dinosaur/Dino2")));
  Frames(35);
  EXPECT_EQ(skeleton->CurrentAnimationName(0), "yell");  // half a second after the tap

  // Read again because the strip has moved since; the return visit below is compared with this
  // value.
  strip = Book()->StripX();
  EXPECT_EQ(SettingsStore::Global().GetInt("DinoIndex", -1), 1);
  EXPECT_NEAR(SettingsStore::Global().GetFloat("AnchorPosX"), strip, 0.5);

  TapUI("UI/Home");
  ASSERT_TRUE(RunUntilScene("12_level_select", 6 * 60));
  Frames(30);
  TapUI("UI/Book");
  ASSERT_TRUE(RunUntilScene("dinosaur_book", 6 * 60));
  Frames(5 * 60);
  EXPECT_EQ(Book()->currentIndex, 1);
  EXPECT_TRUE(Shown("Stage/Dinosaur/Dino2"));
  EXPECT_NEAR(Book()->StripX(), strip, 0.5);
}

// The book is opened directly, so the stored keys alone decide what it shows. Index 2 is the third
// dinosaur, unlocked along with the fourth, while the first was never stored and stays locked.
TEST_F(DinosaurBookTest, LevelTwosPairStandLiveOnceItIsFinished) {
  SavedKeys::UnlockDinosaur(3);
  SavedKeys::UnlockDinosaur(4);
  SavedKeys::SetBookIndex(2);
  App::GetInstance();
  // The source is set to Player before the language is chosen, so that the name checked below
  // comes from this choice.
  App::GetLanguage()->type = LanguageSource::Player;
  App::GetLanguage()->SetLanguage(LanguageType::Chinese);
  Open("dinosaur_book");
  Frames(30);
  EXPECT_EQ(Book()->nameText->text, "双冠龙");
  EXPECT_TRUE(Shown("Stage/Dinosaur/Dino3"));
  EXPECT_FALSE(Shown("Stage/Sketches/Sketch3"));
  EXPECT_EQ(At("Stage/BigBeam")->GetComponent<SkeletonAnimation>()->CurrentAnimationName(0), "open");
  EXPECT_TRUE(Book()->Unlocked(3));
  EXPECT_FALSE(Book()->Unlocked(0));
}

TEST_F(DinosaurBookTest, AStoredPlaceOutOfRangeFallsBackInsideIt) {
  App::GetInstance();  // the release build's App turns logging off when it starts
  Log::SetEnabled(true);
  // One value below the range and one above it; both give index 0 and a log line naming the stored
  // number. Nothing is unlocked, so the first dinosaur appears as a sketch.
  for (int stored : {-3, 99}) {
    SavedKeys::SetBookIndex(stored);
    Open("dinosaur_book");
    EXPECT_EQ(Book()->currentIndex, 0) << stored;
    EXPECT_TRUE(log_->Contains("DinoIndex " + std::to_string(stored))) << stored;
    EXPECT_TRUE(Shown("Stage/Sketches/Sketch1")) << stored;
  }
  SavedKeys::SetBookScrollX(-5000);
  Open("dinosaur_book");
  Frames(20);  // the glide waits 0.2 s
  EXPECT_NEAR(Book()->StripX(), DinosaurSelect::kStripStart, 0.5);
  // A position beyond the far end is held at -2878, while -1200 lies inside the range and comes
  // back unchanged.
  EXPECT_FLOAT_EQ(DinosaurSelect::UsableStripX(-5000), -2878);
  EXPECT_FLOAT_EQ(DinosaurSelect::UsableStripX(-1200), -1200);
}

TEST_F(DinosaurBookTest, ThePlainBookButtonTakesOneClick) {
  Open("12_level_select");
  Frames(30);
  GameObject* ui = At("UI");
  GameObject* plain = GameObject::Create("PlainBook", ui);
  // Kept inactive while it is put together, so the art, the size and _NextLevel are in place
  // before the button comes to life.
  plain->SetActive(false);
  auto* sprite = plain->AddComponent<UISprite>();
  sprite->art = "ui/fill.svg";
  sprite->SetSize({120, 120});
  auto* button = plain->AddComponent<UIButton>();
  plain->AddComponent<GoDinosaur1>()->_NextLevel = "dinosaur_book";
  plain->SetActive(true);
  Frames(2);
  button->Press();
  button->Release(true);
  EXPECT_FALSE(button->interactive);  // no second click
  // The click also stores where the map's camera stood.
  EXPECT_FLOAT_EQ(SavedKeys::MapCameraX(), Camera::Main()->gameObject().transform().position().x);
  ASSERT_TRUE(RunUntilScene("dinosaur_book", 6 * 60));
}

TEST_F(DinosaurBookTest, TheBookButtonOpensItsLockOnce) {
  Open("12_level_select");
  Frames(30);
  auto* go = At("UI/Book")->GetComponent<GoDinosaur>();
  TapUI("UI/Book");
  // The lock opens at the tap itself, well before the scene changes, and the button stays busy
  // from then on.
  EXPECT_FALSE(go->closed());
  EXPECT_TRUE(go->busy());
  TapUI("UI/Book");  // within 0.8 s: nothing more
  EXPECT_TRUE(go->busy());
  ASSERT_TRUE(RunUntilScene("dinosaur_book", 6 * 60));
}

}  // namespace
