/*
 * Fills the advertising window with posters and a grid of app icons taken from the shared
 * catalogue. Start hooks up the close button, places the lower element provisionally and starts
 * Build, which creates the children a few at a time and finally places that element again below
 * the grid. Each child downloads its own picture after Show. Close restarts loading on the linked
 * AdButton and removes the window.
 */
#include "promotion/ad_view.hpp"

#include "core/detection.hpp"
#include "core/mgr_audio.hpp"
#include "core/sound_names.hpp"
#include "core/mgr_prefab.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/ui_root.hpp"
#include "promotion/ad_button.hpp"
#include "promotion/ad_lists.hpp"
#include "promotion/ad_picture.hpp"
#include "promotion/fix_ad_view.hpp"
#include "promotion/poster_move.hpp"

namespace dino {

void AdView::Describe(engine::Fields<AdView>& f) {
  f.Add("_PosterMove", &AdView::_PosterMove).Add("_MoveView", &AdView::_MoveView);
  f.Add("_AdPoster", &AdView::_AdPoster).Add("_AdItem", &AdView::_AdItem).Add("_Close", &AdView::_Close);
  f.Add("_Down", &AdView::_Down).Add("_Scroll", &AdView::_Scroll);
}

// Clears the shared state that Build reads; until Message is set again, a window that opens stays
// empty.
void AdView::ResetShared() {
  AdUrlRoot = std::string(App::kLocalAdHost) + "/AD/";
  Message.reset();
  MaxNum = PosterMaxNum = 0;
  RandomList.clear();
  RandomPosterList.clear();
}

// Without a scroll view the height falls back to that of the screen.
float AdView::ViewHeight() const {
  if (auto* scroll = _Scroll.get()) {
    if (auto* fix = scroll->GetComponent<FixAdView>()) fix->Apply();  // its Start may come after ours
    return scroll->size().y;
  }
  return FixAdView::ScreenHeightUnits();
}

void AdView::Start() {
  if (auto* close = _Close.get()) {
    Detection::PlaceOnWideScreen(&close->gameObject(), WideScreenElement::AdClose);
    engine::Handle<AdView> self(this);
    close->onClick.Add([self](engine::UIButton&) {
      if (self) self->Close();
    });
  }
  if (auto* down = _Down.get()) {
    engine::Vec3 p = down->transform().localPosition();
    // A first position at the window's bottom edge, for use while Build is still adding icons: a
    // height of 640 gives y = -639. Build sets the final one.
    down->transform().SetLocalPosition({p.x, 1 - ViewHeight(), p.z});
  }
  StartRoutine(Build());
}

// Runs as a routine so that creating the children is spread over time. built_ is set on both ways
// out, so it also becomes true when there was no list to show.
engine::Routine AdView::Build() {
  if (!Message) {
    engine::Log::Warning("AdView: no catalogue list has been read; the window stays empty");
    built_ = true;
    co_return;
  }
  // Copies: the shared lists must look the same the next time the window opens.
  const AdMessage message = *Message;
  App* app = App::GetInstance();
  const int ownId = app ? app->_AppID : 0;
  const ExportType channel = app ? app->_ExportType : ExportType::GoogleFree;
  const std::string root = AdUrlRoot;
  const bool random = message.Type != 0;
  std::vector<int> posters = random ? RandomPosterList : message.PosterList;
  std::vector<int> icons = random ? RandomList : ad_lists::ChannelList(message, channel);

  engine::Log::Info("poster" + std::to_string(posters.size()));
  posters = ad_lists::PreparePosters(std::move(posters), ownId, message.PosterNum);

  PosterMove* row = _PosterMove.get();
  int k = 1;
  for (int id : posters) {
    if (id == ownId || id == 0) continue;
    for (const AdItemMessage& record : message.ADItemMessages) {
      // Each record with a matching id gets its own poster, so duplicates in the catalogue show up
      // twice. k rises only after a poster was really created, which keeps the row free of gaps.
      if (record.AppID != id || !row || _AdPoster.empty()) continue;
      engine::GameObject* obj = engine::ui::AddChild(&row->gameObject(), _AdPoster.path);
      if (!obj) continue;
      // Posters alternate left and right, moving outward: k = 1, 2, 3, 4 gives b = 1, 1, 2, 2 and
      // x = -1, 1, -2, 2 times kPosterSpacing. None is placed at x = 0.
      int b = (k + 1) / 2;
      float x = static_cast<float>(k % 2 == 1 ? -b : b) * kPosterSpacing;
      obj->transform().SetLocalPosition({x, kPosterY, 0});
      if (auto* poster = obj->GetComponent<AdPoster>()) poster->Show(record, root);
      row->Add(obj);
      ++k;
      ++posters_;
    }
    co_await engine::Seconds{0.1};
  }

  engine::GameObject* grid = _MoveView.get();
  int n = 0;
  for (int id : icons) {
    if (id == ownId || id == 0) continue;
    for (const AdItemMessage& record : message.ADItemMessages) {
      if (record.AppID != id || !grid || _AdItem.empty()) continue;
      engine::GameObject* obj = engine::ui::AddChild(grid, _AdItem.path);
      if (!obj) continue;
      // The grid fills row by row and y falls as rows go down. With four columns, n = 5 would land
      // in the second column of the second row.
      obj->transform().SetLocalPosition({kGridOrigin.x + static_cast<float>(n % kColumns) * kCellWidth,
                                         kGridOrigin.y - static_cast<float>(n / kColumns) * kCellHeight, 0});
      if (auto* item = obj->GetComponent<AdItem>()) item->Show(record, root);
      ++n;
      ++icons_;
    }
    co_await engine::Seconds{0.06};
  }

  if (auto* down = _Down.get()) {
    // Rounds up so that a partly filled last row counts: 9 icons in four columns would make 3
    // rows.
    int rows = (n + kColumns - 1) / kColumns;
    // d is a y coordinate below the grid, with one spare cell height and 10 units of margin.
    float d = kGridOrigin.y - static_cast<float>(rows + 1) * kCellHeight - 10;
    float viewHeight = ViewHeight();
    engine::Vec3 p = down->transform().localPosition();
    // A grid reaching below the view pushes the element down with it; otherwise it stays at the
    // bottom edge. For a view height of 640, d = -900 gives y = -899, while d = -500 gives -639.
    down->transform().SetLocalPosition({p.x, viewHeight < -d ? d + 1 : 1 - viewHeight, p.z});
  }
  built_ = true;
}

void AdView::Close() {
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(SoundNames::button_press, 1, 1, false);
  if (AdButton* button = _AdButton.get()) button->RestartLoading();
  // Emptied so that a second call to Close does not restart the button's loading again.
  _AdButton.Reset();
  if (MgrPrefab* prefab = App::GetPrefab()) prefab->DestroyLater(&gameObject(), 0);
  else engine::Destroy(&gameObject());
}

}  // namespace dino
