/*
 * Fetches the advertising list, picks one app from it and slides the button in with that app's
 * picture; a click opens the advertising window. LoadCatalogue does the fetching as a routine that
 * waits first for the list and then for the picture, and it leaves the list and the drawn ids in
 * AdView, where they are shared. The last list read stays there, so a later request that fails can
 * still use it. A click made with a network slides the button out, and RestartLoading runs the
 * whole loading again.
 */
#include "promotion/ad_button.hpp"

#include "core/app.hpp"
#include "core/detection.hpp"
#include "core/mgr_audio.hpp"
#include "core/sound_names.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_prefab.hpp"
#include "core/mgr_tool.hpp"
#include "engine/log/log.hpp"
#include "engine/net/http_client.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "promotion/ad_lists.hpp"
#include "promotion/ad_picture.hpp"
#include "promotion/ad_servers.hpp"
#include "promotion/ad_view.hpp"

namespace dino {

void AdButton::Start() {
  if (engine::UIButton* button = _Button.get()) {
    engine::Handle<AdButton> self(this);
    button->onClick.Add([self](engine::UIButton&) {
      if (self) self->OnClick();
    });
  }
  StartRoutine(LoadCatalogue());
}

void AdButton::RestartLoading() {
  // A loading still under way is stopped first, so two of them don't write the same fields by
  // turns.
  StopAllRoutines();
  StartRoutine(LoadCatalogue());
}

engine::Routine AdButton::LoadCatalogue() {
  loading_ = true;
  shown_ = false;
  if (auto* ad = _Ad.get()) Detection::PlaceOnWideScreen(ad, WideScreenElement::Ad);
  if (engine::Http::reachability() == engine::NetworkReachability::NotReachable) {
    engine::Log::Info("show");
    // The object is destroyed, not hidden, so this button can't load again even if the network
    // returns.
    engine::Destroy(&gameObject());
    co_return;
  }
  App* app = App::GetInstance();
  if (!app) co_return;
  chosenId_ = 0;
  AdView::AdUrlRoot = AdServers::CatalogueRoot(*app);
  co_await engine::Seconds{0.1};

  std::string url = AdServers::ListUrl(AdView::AdUrlRoot, "AdConfig.json");
  auto request = engine::Http::GetText(url, this, AdPicture::ListOptions());
  co_await request;
  engine::Log::Info(url);
  // A list that arrives but can't be parsed ends the loading at once, even with an older one in
  // memory; a failed request is what falls back to that one.
  if (request->succeeded()) {
    std::string error;
    auto message = ParseAdMessage(request->text(), error);
    if (!message) {
      engine::Log::Warning("AdConfig.json cannot be read: " + error);
      loading_ = false;
      co_return;
    }
    AdView::Message = std::move(*message);
  } else {
    // The list of an earlier request of this run, if any, serves instead.
    engine::Log::Warning("AdConfig.json: " + request->error());
  }
  if (!AdView::Message) {
    engine::Log::Warning("No advertising list; the advertising button stays hidden");
    loading_ = false;
    co_return;
  }
  const AdMessage& message = *AdView::Message;
  // Type 0 takes the app from the fixed poster list, and other values draw at random. Either way
  // an id of 0 stands for none and leads to no picture.
  if (message.Type == 0) {
    chosenId_ = ad_lists::FixedChosenId(message, app->_AppID);
    if (chosenId_ == 0) engine::Log::Warning("The poster list names no other app; the advertising button stays hidden");
  } else {
    ad_lists::RandomDraw draw = ad_lists::DrawRandom(message, app->_AppID, app->_ExportType);
    AdView::PosterMaxNum = draw.posterMax;
    // With fewer than 4 posters asked for, nothing is drawn: chosenId_ stays 0 and the two lists
    // kept in AdView are left as they were.
    if (draw.drawn) {
      AdView::RandomPosterList = draw.posters;
      AdView::MaxNum = draw.iconMax;
      engine::Log::Info(std::to_string(draw.iconCandidates));
      AdView::RandomList = draw.icons;
      chosenId_ = draw.chosenId;
      if (chosenId_ == 0) engine::Log::Warning("No app may be drawn as a poster; the advertising button stays hidden");
    }
  }

  MgrLanguage* lang = App::GetLanguage();
  bool chinese = lang && lang->GetLanguage() == LanguageType::Chinese;
  std::vector<AdItemMessage> records = message.ADItemMessages;  // the list may be replaced meanwhile
  for (const AdItemMessage& record : records) {
    // Records with the same id are loaded in turn, and the last good picture stays on the button.
    if (chosenId_ == 0 || record.AppID != chosenId_) continue;
    const std::string& name = chinese ? record.TitleButtonTexNameCn : record.TitleButtonTexNameEn;
    auto picture = engine::Http::GetPicture(AdServers::PictureUrl(AdView::AdUrlRoot, name, ".png"), this,
                                            AdPicture::PictureOptions());
    co_await picture;
    if (!picture->succeeded() || !picture->picture()) {
      engine::Log::Warning("Advertising button picture: " + picture->error());
      continue;
    }
    // Looked up after the wait, because the button may have gone while the picture was loading.
    engine::UIButton* button = _Button.get();
    engine::UITexture* tex = button ? button->GetComponent<engine::UITexture>() : nullptr;
    if (!tex) continue;
    const engine::Picture& p = *picture->picture();
    tex->SetPixels(p.rgba.data(), p.width, p.height);
    // The widget gets half the picture's pixel size: 300 by 200 pixels show as 150 by 100.
    tex->SetSize({p.width / 2.0f, p.height / 2.0f});
    if (UITweener* tween = _Tween.get()) {
      tween->SetEnabled(true);
      tween->PlayForward();
    }
    shown_ = true;
  }
  engine::Log::Info("show");
  loading_ = false;
}

void AdButton::OnClick() {
  if (!armed_) return;
  // Taps within the next 0.3 seconds are dropped, so a double tap asks for one window.
  armed_ = false;
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(SoundNames::button_press, 1, 1, false);
  if (engine::Http::reachability() != engine::NetworkReachability::NotReachable) {
    engine::UIRoot* root = MgrPrefab::FrontInputRoot();
    MgrPrefab* prefab = App::GetPrefab();
    if (root && prefab) {
      engine::Handle<AdButton> self(this);
      engine::GameObject* rootObject = &root->gameObject();
      // One above the present front root: if that has order 3, the window gets 4.
      int order = root->order + 1, width = root->referenceWidth;
      prefab->Create(rootObject, "Ad/AdView", [self, rootObject, order, width](engine::GameObject* window) {
        engine::ui::AddChild(rootObject, window);
        // A root of its own in front of the screen, so the window covers every screen widget
        // whatever their depths, and takes the touches first.
        auto* own = window->AddComponent<engine::UIRoot>();
        own->order = order;
        own->referenceWidth = width;
        if (auto* view = window->GetComponent<AdView>()) view->_AdButton = self.get();
      });
    } else {
      engine::Log::Warning("No UI root: the advertising window is not shown");
    }
    if (UITweener* tween = _Tween.get()) tween->PlayReverse();
  }
  engine::Handle<AdButton> self(this);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(kRearmSeconds, this, [self] {
      if (self) self->armed_ = true;
    });
  else
    armed_ = true;
}

}  // namespace dino
