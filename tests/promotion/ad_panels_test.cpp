/*
 * Checks how the title's advertising button, its top panel and the window of posters and icons
 * load from a local test server, and what stays on screen when loading fails. A typical test sets
 * the server's answers first, then opens the title, waits for loading to end and reads the
 * widgets, the request counts and the log. That order matters because the lists are fetched as the
 * title loads. AdView's static lists outlive a window, so loops over several cases reset them each
 * round. The last two tests drive the poster row alone, counting time in frames at 60 a second.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/clip_animator.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "promotion/ad_button.hpp"
#include "promotion/ad_picture.hpp"
#include "promotion/ad_view.hpp"
#include "promotion/poster_move.hpp"
#include "promotion/qu_ad_panel.hpp"
#include "menus/num_lock_view.hpp"
#include "promotion/ad_fixture.hpp"

using namespace dino;
using engine::GameObject;
using nlohmann::json;

namespace {

class AdPanelsTest : public testing_support::AdServerTest {
protected:
  // Null is a real outcome here, not just a guard: without network the button removes itself from
  // the scene.
  AdButton* Button() {
    auto all = engine::FindObjectsOfType<AdButton>();
    return all.empty() ? nullptr : all.front();
  }
  QuAdPanel* Panel() {
    auto all = engine::FindObjectsOfType<QuAdPanel>();
    return all.empty() ? nullptr : all.front();
  }
  AdView* View() {
    auto all = engine::FindObjectsOfType<AdView>();
    return all.empty() ? nullptr : all.front();
  }
  /// Opens the title and waits until the button and the panel have finished loading.
  void OpenTitle() {
    Open("title");
    ASSERT_TRUE(RunUntil([&] {
      AdButton* b = Button();
      QuAdPanel* p = Panel();
      // A missing button counts as settled, since it may have removed itself, but the panel has to
      // exist and be finished.
      return (!b || !b->loading()) && p && p->finished();
    }));
  }
  // Returns a pointer, so it can only use EXPECT, as gtest's ASSERT needs a void function. Callers
  // check for null themselves before they go on.
  AdView* OpenWindow() {
    // 45 frames are 0.75 s, just past the end of the slide, so the tap meets the button at rest.
    Frames(45);  // the button slides in over 0.7 s
    TapUI("UI/AdButton/Ad/Button");
    AdView* view = nullptr;
    // The assignment inside the condition keeps the last window found, and built() is asked only
    // once there is one.
    EXPECT_TRUE(RunUntil([&] { return (view = View()) && view->built(); }));
    return view;
  }
  // Parses the sample anew on each call, so a test may edit its copy freely. An edit reaches the
  // game only through Serve.
  json Catalogue() { return json::parse(Sample("ad2/AdConfig.json")); }
  json TopList() { return json::parse(Sample("adtop/AdTopConfig.json")); }
  // Looks only below the window's own object, which leaves out the top panel's icons. The window
  // must be open, as View() is used unchecked.
  template <class T> std::vector<T*> InWindow() { return View()->gameObject().GetComponentsInChildren<T>(); }
  // An empty list counts as loaded, so this says nothing about how many pictures there are. Check
  // the count separately.
  bool AllLoaded(const std::vector<AdPicture*>& pictures) {
    for (auto* p : pictures)
      if (!p->loaded()) return false;
    return true;
  }
};

TEST_F(AdPanelsTest, TitleShowsTheSecondPostersButtonAndThreeTopIcons) {
  OpenTitle();
  AdButton* button = Button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->chosenId(), 1002);  // the poster list starts with our own 1001
  EXPECT_TRUE(button->shown());
  auto* tex = button->_Button->GetComponent<engine::UITexture>();
  ASSERT_TRUE(tex->hasPicture());
  EXPECT_EQ(tex->size(), (engine::Vec2{120, 100}));  // half the picture's pixels
  EXPECT_EQ(server_->Count("/ad2/Texture/button_en_dinobakery.png"), 1);
  EXPECT_EQ(server_->Count("/ad2/AdConfig.json?t=0."), 1);

  QuAdPanel* panel = Panel();
  ASSERT_TRUE(panel->shown());
  EXPECT_EQ(panel->ids(), (std::vector<int>{1003, 1005, 1008}));  // the fixed Google list, in order
  ASSERT_EQ(panel->UnitList().size(), 3u);
  EXPECT_TRUE(log_->Contains("AIAD :http://127.0.0.1:" + std::to_string(port_) + "/adtop/AdTopConfig.json?t="));
  EXPECT_TRUE(log_->Contains("AIAD :3"));
  // The icons are held through handles, while AllLoaded takes plain pointers.
  std::vector<AdPicture*> raw;
  for (auto& h : panel->_Icons) raw.push_back(h.get());
  ASSERT_TRUE(RunUntil([&] { return AllLoaded(raw); }));
  EXPECT_FALSE(panel->_Icons[0]->_Empty);
  EXPECT_EQ(panel->_Icons[0]->_Texture->size(), (engine::Vec2{82, 82}));
  EXPECT_EQ(server_->Count("/adtop/Texture/top_seapuzzle.png"), 1);

  // 1.5 s after the panel came in the icons wobble in turn, 0.6 s apart.
  auto wobbling = [&](int i) {
    return panel->_Icons[static_cast<std::size_t>(i)]->GetComponent<engine::ClipAnimator>()->currentClip() == "Rotetion";
  };
  // At most 120 frames, or 2 s, so an icon that never wobbles fails the next check instead of
  // hanging the test.
  for (int f = 0; f < 120 && !wobbling(0); ++f) Frames(1);
  ASSERT_TRUE(wobbling(0));
  EXPECT_FALSE(wobbling(1));
  int gap = 0;
  for (; gap < 100 && !wobbling(1); ++gap) Frames(1);
  // 0.6 s at 60 frames a second is 36 frames, with two frames of play for the frame in which each
  // clip starts.
  EXPECT_NEAR(gap, 36, 2);
  EXPECT_FALSE(wobbling(2));
}

TEST_F(AdPanelsTest, WindowLaysOutCopiesOfTheListsAndClosingReadsTheCatalogueAgain) {
  OpenTitle();
  AdView* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->posterCount(), 4);
  EXPECT_EQ(view->iconCount(), 8);
  PosterMove* row = view->_PosterMove.get();
  ASSERT_EQ(row->_PosterLists.size(), 4u);
  // List order is not left to right: entry 0 stands one 570 step left of the centre, entry 1 one
  // step right and entry 2 two steps left.
  EXPECT_FLOAT_EQ(row->_PosterLists[0]->transform().localPosition().x, -570);
  EXPECT_FLOAT_EQ(row->_PosterLists[1]->transform().localPosition().x, 570);
  EXPECT_FLOAT_EQ(row->_PosterLists[2]->transform().localPosition().x, -1140);
  EXPECT_FLOAT_EQ(row->_PosterLists[0]->transform().localPosition().y, -145);
  auto items = InWindow<AdItem>();
  ASSERT_EQ(items.size(), 8u);
  // Six icons fill a row, so index 7 is the second column of the second row: one column of 122 to
  // the right and one row of 128 down from the first icon.
  EXPECT_EQ(items[7]->transform().localPosition(), (engine::Vec3{-310 + 122, -345 - 128, 0}));
  // Two rows: the end marker sits below them, as the screen is shorter than the grid.
  EXPECT_FLOAT_EQ(view->_Down->transform().localPosition().y, -345 - 3 * 128 - 10 + 1);
  // A vector of AdItem pointers does not convert to one of AdPicture pointers, so the elements are
  // copied over one by one.
  std::vector<AdPicture*> pictures(items.begin(), items.end());
  ASSERT_TRUE(RunUntil([&] { return AllLoaded(pictures); }));
  EXPECT_EQ(items[1]->_Name->text, "Sea Puzzle");
  EXPECT_TRUE(log_->Contains("poster5"));

  // A copy, not a reference, or the later comparison would hold the list against itself.
  const auto postersBefore = AdView::Message->PosterList;
  server_->SetFault(adserver::Fault::NotFound, "AdConfig.json");  // the list of this run serves on
  TapUI("UI/AdView/Frame/Close");
  Frames(2);
  EXPECT_EQ(View(), nullptr);
  // The first request came from opening the title, the second from closing the window. Waiting for
  // loading to end as well makes sure the failed answer has been dealt with before the lists are
  // compared.
  ASSERT_TRUE(RunUntil([&] { return server_->Count("/ad2/AdConfig.json") == 2 && !Button()->loading(); }));
  EXPECT_TRUE(Button()->shown());
  EXPECT_EQ(AdView::Message->PosterList, postersBefore);
  view = OpenWindow();
  EXPECT_EQ(view->posterCount(), 4);
  EXPECT_EQ(view->iconCount(), 8);
}

TEST_F(AdPanelsTest, ASecondClickWithinAThirdOfASecondDoesNothing) {
  OpenTitle();
  Button()->OnClick();
  Button()->OnClick();
  Frames(1);
  EXPECT_EQ(engine::FindObjectsOfType<AdView>().size(), 1u);
  // With the frame above this makes 21 frames, 0.35 s, just over the third of a second.
  Frames(20);  // 0.33 s: armed again
  Button()->OnClick();
  Frames(1);
  // The first window is still open, so an accepted click shows as two windows and an ignored one
  // would leave one.
  EXPECT_EQ(engine::FindObjectsOfType<AdView>().size(), 2u);
}

TEST_F(AdPanelsTest, BrokenListsKeepTheButtonAndPanelAwayAndTheGameRunsOn) {
  struct Case {
    adserver::Fault fault;
    const char* line;
  } cases[] = {
      {adserver::Fault::NotFound, "AdConfig.json: "},
      {adserver::Fault::GarbageJson, "AdConfig.json cannot be read: not JSON"},
      {adserver::Fault::WrongTypes, "AdConfig.json cannot be read: Type is not a whole number"},
      {adserver::Fault::Oversized, "AdConfig.json: "},
      {adserver::Fault::CutMidBody, "AdConfig.json: "},
  };
  // Each round must start clean: lists kept from an earlier round would serve on after a failed
  // read, and an old log line could satisfy this round's check.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    AdView::ResetShared();
    server_->ClearFaults();
    server_->SetFault(c.fault, "Config.json");  // both lists
    log_->Clear();
    OpenTitle();
    EXPECT_FALSE(Button()->shown());
    EXPECT_FALSE(Button()->_Button->GetComponent<engine::UITexture>()->hasPicture());
    EXPECT_FALSE(Panel()->shown());
    EXPECT_TRUE(log_->Contains(c.line));
    EXPECT_TRUE(log_->Contains("AIAD : top panel hidden: "));
    Frames(30);
    EXPECT_EQ(Active(), "title");
  }
}

TEST_F(AdPanelsTest, ADeadServerKeepsBothAwayWithALogLine) {
  PointAt("http://127.0.0.1:1");  // nobody listens there
  OpenTitle();
  // The button object is still there, only hidden. It removes itself when the network is
  // unreachable, not when a server fails to answer.
  EXPECT_FALSE(Button()->shown());
  EXPECT_FALSE(Panel()->shown());
  EXPECT_TRUE(log_->Contains("No advertising list; the advertising button stays hidden"));
  EXPECT_TRUE(log_->Contains("AIAD : top panel hidden: AdTopConfig.json: "));
  EXPECT_EQ(Active(), "title");
}

TEST_F(AdPanelsTest, WithoutNetworkTheButtonRemovesItselfAndThePanelStays) {
  engine::Http::SetReachability(engine::NetworkReachability::NotReachable);
  Open("title");
  Frames(20);
  EXPECT_EQ(Button(), nullptr);
  EXPECT_FALSE(Panel()->shown());
  EXPECT_TRUE(log_->Contains("show"));
  // Reachability is asked before anything is sent, so the server sees no request at all.
  EXPECT_TRUE(server_->requests().empty());
}

TEST_F(AdPanelsTest, ListsThatNameNoUsableAppHideWithALogLine) {
  // Each case spoils one of the two lists and leaves the other whole, so exactly one of button and
  // panel is expected to hide. That shows neither depends on the other's list.
  struct Case {
    const char* what;
    std::function<void(json&, json&)> edit;
    bool buttonShown;
    bool panelShown;
    const char* line;
  } cases[] = {
      {"only our own poster", [](json& c, json&) { c["PosterList"] = {1001}; }, false, true, "poster list names no other app"},
      {"no poster list", [](json& c, json&) { c.erase("PosterList"); }, false, true, "poster list names no other app"},
      {"chosen id 0", [](json& c, json&) { c["PosterList"] = {0};
         c["ADItemMessages"][0].erase("AppID"); }, false, true, "poster list names no other app"},
      {"random, none may be a poster", [](json& c, json&) { c["Type"] = 1;
         for (auto& i : c["ADItemMessages"]) i["RandomAdPoster"] = false; }, false, true, "No app may be drawn as a poster"},
      {"no unit of ours", [](json&, json& t) { t["ADUnitMessages"].erase(0); }, true, false, "no unit for app 1001"},
      {"two apps", [](json&, json& t) { t["MaxNum"] = 2; }, true, false, "2 apps, not 3"},
      {"four records", [](json&, json& t) { t["ADUnitMessages"].push_back(t["ADUnitMessages"][2]); /* 1003 twice */ }, true, false,
       "4 apps, not 3"},
      {"too few ids", [](json&, json& t) { t["ADUnitMessages"][0]["GoogleFixedAdList"] = {1003}; }, true, false,
       "fewer apps than 3"},
      {"empty general list", [](json&, json& t) { t["_GeneralMode"] = true; t["_GeneralFixedAdList"] = json::array();
         t["_GeneralAdType"] = 1; }, true, false, "the list of ids is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdView::ResetShared();
    json catalogue = Catalogue(), top = TopList();
    c.edit(catalogue, top);
    Serve("ad2/AdConfig.json", catalogue.dump());
    Serve("adtop/AdTopConfig.json", top.dump());
    log_->Clear();
    OpenTitle();
    EXPECT_EQ(Button()->shown(), c.buttonShown);
    EXPECT_EQ(Panel()->shown(), c.panelShown);
    EXPECT_TRUE(log_->Contains(c.line));
  }
}

TEST_F(AdPanelsTest, RandomModeWithFewPostersDrawsNothingAndKeepsTheEarlierDraw) {
  json catalogue = Catalogue();
  catalogue["Type"] = 1;
  catalogue["PosterNum"] = 3;
  Serve("ad2/AdConfig.json", catalogue.dump());
  // Marker values that a draw would replace. Finding 42 and 43 afterwards shows that the refused
  // draw left both shared lists alone.
  AdView::RandomPosterList = {42};
  AdView::RandomList = {43};
  OpenTitle();
  EXPECT_FALSE(Button()->shown());
  EXPECT_EQ(Button()->chosenId(), 0);
  EXPECT_EQ(AdView::RandomPosterList, (std::vector<int>{42}));
  EXPECT_EQ(AdView::RandomList, (std::vector<int>{43}));

  catalogue["PosterNum"] = 5;
  Serve("ad2/AdConfig.json", catalogue.dump());
  OpenTitle();
  EXPECT_TRUE(Button()->shown());
  EXPECT_EQ(AdView::RandomPosterList.size(), 5u);
  // The button advertises the first app of the draw, so the button and the shared poster list
  // agree.
  EXPECT_EQ(AdView::RandomPosterList.front(), Button()->chosenId());
  EXPECT_EQ(AdView::RandomList.size(), 6u);  // GoogleMaxNum
}

TEST_F(AdPanelsTest, APictureThatNeverDecodesStaysAPlaceholderAfterFourAttempts) {
  // Two ways to fail: the icon arrives whole but is no picture, the poster breaks off midway. Both
  // end after four requests.
  server_->SetFault(adserver::Fault::NotAPicture, "icon_seapuzzle");
  server_->SetFault(adserver::Fault::CutMidBody, "poster_seapuzzle");
  OpenTitle();
  AdView* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  AdItem* bad = nullptr;
  for (AdItem* item : InWindow<AdItem>())
    if (item->record().AppID == 1003) bad = item;
  ASSERT_NE(bad, nullptr);
  ASSERT_TRUE(RunUntil([&] { return bad->gaveUp(); }));
  EXPECT_EQ(server_->Count("/ad2/Texture/icon_seapuzzle.png"), 4);
  EXPECT_TRUE(bad->_Empty);
  EXPECT_TRUE(bad->_Loading);
  EXPECT_FALSE(bad->_Texture->hasPicture());
  AdPoster* cut = nullptr;
  for (AdPoster* p : InWindow<AdPoster>())
    if (p->record().AppID == 1003) cut = p;
  ASSERT_TRUE(RunUntil([&] { return cut->gaveUp(); }));
  EXPECT_EQ(server_->Count("/ad2/Texture/poster_seapuzzle.jpg"), 4);
  EXPECT_TRUE(log_->Contains("Advertising picture given up: "));
  // Its click is ignored: no lock, no link.
  bad->_Button->Release(true);
  // Raises the click directly, so the handler itself has to refuse it, wherever the button is on
  // screen.
  bad->_Button->onClick.Raise(*bad->_Button);
  Frames(2);
  EXPECT_TRUE(engine::FindObjectsOfType<NumLockView>().empty());
}

TEST_F(AdPanelsTest, PicturesThatArriveAfterTheWindowClosedAreDropped) {
  server_->SetFault(adserver::Fault::Delay, "/ad2/Texture/icon_", 800);
  OpenTitle();
  AdView* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  TapUI("UI/AdView/Frame/Close");
  Frames(2);
  EXPECT_EQ(View(), nullptr);
  // Longer than the server's delay, so the answers really arrive while the window is gone. They
  // must not be logged as failures either.
  RunFor(1.2);  // the icons' answers come now, to nobody
  EXPECT_EQ(Active(), "title");
  EXPECT_FALSE(log_->Contains("Advertising picture failed"));
}

TEST_F(AdPanelsTest, ApplePayReadsTheChinaServerInChinaAndItsLinksOpenNothing) {
  app_->_ExportType = ExportType::ApplePay;
  // With the other Apple address dead, a button and panel that show can only have got their lists
  // from the China address.
  app_->_AdHostAppleOther = "http://127.0.0.1:1";  // nobody listens there
  App::StoreCountry = "CN";
  OpenTitle();
  EXPECT_TRUE(Button()->shown());
  EXPECT_TRUE(Panel()->shown());
  EXPECT_EQ(Panel()->ids(), (std::vector<int>{1002, 1003, 1005}));

  AdPicture::OpenStoreLink({"itms-apps://itunes.apple.com/app/id1002", "market://g", "", ""});
  auto locks = engine::FindObjectsOfType<NumLockView>();
  ASSERT_EQ(locks.size(), 1u);
  Frames(1);
  NumLockView* lock = locks.front();
  auto* right = lock->_Anses[static_cast<std::size_t>(lock->correctSlot())].get();
  // The right answer is given, so it is not the lock that holds the link back.
  right->Press();
  right->Release(true);
  Frames(60);
  EXPECT_FALSE(log_->Contains("Open URL"));
}

TEST_F(AdPanelsTest, OnlyWebAndStoreLinksOpen) {
  // Without the lock the link is handled within the call, so the log can be read at once with no
  // frames in between.
  app_->_UseKidLock = false;
  AdPicture::OpenStoreLink({"", "file:///etc/passwd", "", ""});
  EXPECT_TRUE(log_->Contains("Refused to open a link that is not http, https or a store page: file:///etc/passwd"));
  AdPicture::OpenStoreLink({"", "market://details?id=com.example.seapuzzle", "", ""});
  EXPECT_TRUE(log_->Contains("Open URL: market://details?id=com.example.seapuzzle"));
}

// The poster row alone, without a server.
class PosterMoveTest : public testing_support::EngineTest {
protected:
  PosterMove* Row(int posters) {
    GameObject* row = GameObject::Create("Row");
    auto* move = row->AddComponent<PosterMove>();
    for (int i = 0; i < posters; ++i) {
      GameObject* p = GameObject::Create(std::string(1, static_cast<char>('A' + i)), row);
      p->transform().SetLocalPosition({570.0f * static_cast<float>(i), -145, 0});
      move->Add(p);
    }
    return move;
  }
  // Positions in list order, not from left to right. A poster that wraps round keeps its index and
  // only its x changes.
  std::vector<float> Xs(PosterMove* m) {
    std::vector<float> xs;
    for (auto& p : m->_PosterLists) xs.push_back(p->transform().localPosition().x);
    return xs;
  }
};

TEST_F(PosterMoveTest, StepsEveryFiveSecondsAndWrapsTheEndPoster) {
  PosterMove* m = Row(3);
  // 295 frames, then 305 with the ten below: one check on each side of the 300 that make five
  // seconds.
  Frames(5 * 60 - 5);
  EXPECT_FALSE(m->isMoving());
  Frames(10);
  EXPECT_TRUE(m->isMoving());
  Frames(60 + 12 + 5);  // the step, then 0.2 s before the wrap
  EXPECT_FALSE(m->isMoving());
  // Every poster moved one step right (dir -1), then the rightmost went round to the left end.
  std::vector<float> xs = Xs(m);
  // A step is 532 although the posters start 570 apart, so 0 goes to 532 and 570 to 1102.
  EXPECT_NEAR(xs[0], 532, 0.01);
  EXPECT_NEAR(xs[1], 570 + 532, 0.01);
  EXPECT_NEAR(xs[2], 0, 0.01);  // was 1140 + 532, now the leftmost 532 less one step
  m->OnPosterDrag(-25);  // a drag left asks for a step the other way
  EXPECT_TRUE(m->isMoving());
  EXPECT_NEAR(m->autoTimer(), 0, 1e-6);
  m->OnPosterDrag(-25);  // ignored while a step runs
}

TEST_F(PosterMoveTest, TwoPostersNeverSlideAndStayMarkedMoving) {
  PosterMove* m = Row(2);
  m->OnPosterDrag(30);
  EXPECT_TRUE(m->isMoving());
  // Twelve seconds cover two of the five-second waits, so neither the drag nor the timer moves a
  // row of two.
  Frames(12 * 60);
  EXPECT_TRUE(m->isMoving());
  EXPECT_EQ(Xs(m), (std::vector<float>{0, 570}));
}

}  // namespace
