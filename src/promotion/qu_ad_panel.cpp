/*
 * Downloads a list of apps, picks three and shows them as icons in a panel that slides in. Start
 * launches Load, a coroutine that checks the network, fetches and parses the list, chooses ids and
 * collects their units, in that order. A step that fails ends the routine before the position
 * tween plays. After a success Load goes on into Wobble, which animates the icons for as long as
 * the routine lives.
 */
#include "promotion/qu_ad_panel.hpp"

#include "core/app.hpp"
#include "core/detection.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/log/log.hpp"
#include "engine/net/http_client.hpp"
#include "promotion/ad_lists.hpp"
#include "promotion/ad_picture.hpp"
#include "promotion/ad_servers.hpp"

namespace dino {

void QuAdPanel::Describe(engine::Fields<QuAdPanel>& f) {
  f.Add("_Ad", &QuAdPanel::_Ad).Add("_BG", &QuAdPanel::_BG).Add("_Icons", &QuAdPanel::_Icons);
  f.Add("_TweenPosition", &QuAdPanel::_TweenPosition);
}

void QuAdPanel::Start() { StartRoutine(Load()); }

// finished_ says that the outcome is decided, not that the panel is visible; shown_ stays false on
// this path.
void QuAdPanel::Stop(const std::string& why) {
  engine::Log::Info("AIAD : top panel hidden: " + why);
  finished_ = true;
}

engine::Routine QuAdPanel::Load() {
  if (auto* ad = _Ad.get()) Detection::RunOnWideScreen([ad] { ad->transform().SetLocalPosition({240, -61.1f, 0}); });
  if (engine::Http::reachability() == engine::NetworkReachability::NotReachable) {
    Stop("no network");
    co_return;
  }
  App* app = App::GetInstance();
  if (!app) co_return;
  AdUrl = AdServers::TopRoot(*app);
  co_await engine::Seconds{0.1};

  std::string url = AdServers::ListUrl(AdUrl, "AdTopConfig.json");
  auto request = engine::Http::GetText(url, this, AdPicture::ListOptions());
  co_await request;
  engine::Log::Info("AIAD :" + url);
  if (!request->succeeded()) {
    Stop("AdTopConfig.json: " + request->error());
    co_return;
  }
  std::string error;
  auto message = ParseQuAdMessage(request->text(), error);
  if (!message) {
    Stop("AdTopConfig.json cannot be read: " + error);
    co_return;
  }
  // The list holds colour channels from 0 to 255 while the sprite takes fractions, so 51 becomes
  // 0.2.
  if (auto* bg = _BG.get())
    bg->color = {message->BGColor.r / 255.0f, message->BGColor.g / 255.0f, message->BGColor.b / 255.0f,
                 message->BGColor.a / 255.0f};

  std::string why;
  ids_ = ad_lists::ChooseTopIds(*message, app->_AppID, app->_ExportType, why);
  if (ids_.empty()) {
    Stop(why);
    co_return;
  }
  if (static_cast<int>(ids_.size()) < message->MaxNum) {
    Stop("fewer apps than " + std::to_string(message->MaxNum));
    co_return;
  }
  units_ = ad_lists::CollectUnits(*message, ids_, message->MaxNum);
  engine::Log::Info("AIAD :" + std::to_string(units_.size()));
  // Both sizes are checked because the loop below indexes units_ and _Icons up to kIcons without
  // further tests.
  if (units_.size() != kIcons || _Icons.size() < kIcons) {
    Stop(std::to_string(units_.size()) + " apps, not " + std::to_string(kIcons));
    co_return;
  }
  for (int i = 0; i < kIcons; ++i)
    if (QuAdIcon* icon = _Icons[static_cast<std::size_t>(i)].get()) icon->Show(units_[static_cast<std::size_t>(i)], AdUrl);
  if (UITweener* tween = _TweenPosition.get()) {
    tween->SetEnabled(true);
    tween->PlayForward();
  }
  // The flags are set before the waits below, since Wobble loops without end and nothing after it
  // would run.
  shown_ = true;
  finished_ = true;
  co_await engine::Seconds{kWobbleStartSeconds};
  co_await Wobble();
}

engine::Routine QuAdPanel::Wobble() {
  while (true) {
    for (const auto& handle : _Icons) {
      QuAdIcon* icon = handle.get();
      // A missing or unloaded icon still uses up its turn, which keeps the rhythm even: with three
      // icons a round lasts 3 x 0.6 + 2 = 3.8 s.
      if (icon && icon->loaded())
        if (auto* animator = icon->GetComponent<engine::ClipAnimator>()) animator->Play("Rotetion");
      co_await engine::Seconds{kWobbleStepSeconds};
    }
    co_await engine::Seconds{kWobblePauseSeconds};
  }
}

}  // namespace dino
