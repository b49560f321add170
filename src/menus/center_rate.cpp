/*
 * Counts the prompt's starts in the saved keys and shows it once the count has passed `_Num`.
 * Start picks the store art and the language, then wires the buttons a second later. Both buttons
 * end in Answered, which stores a negative count that later starts have to climb back from; OK
 * first goes through the kid lock and opens the store page.
 */
#include "menus/center_rate.hpp"

#include "core/app.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "menus/grown_up_link.hpp"
#include "menus/side_button.hpp"

namespace dino {
namespace {

// Gives the index into `_Platforms`, so the order of that list must match these numbers; channels
// without art of their own fall to 0.
int PlatformArt(ExportType channel) {
  switch (channel) {
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid: return 1;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid: return 2;
    default: return 0;
  }
}

}  // namespace

std::string CenterRate::Address(ExportType channel) {
  App* app = App::GetInstance();
  if (!app) return {};
  switch (channel) {
    case ExportType::GooglePaid: return app->_RateUrlGooglePaid;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid: return app->_RateUrlAmazonFree;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid: return app->_RateUrlHuaWeiFree;
    default: return {};
  }
}

void CenterRate::Start() {
  if (auto* all = _All.get()) all->SetActive(false);
  App* app = App::GetInstance();
  if (!app) return;
  ExportType channel = app->_ExportType;
  // The Google and Apple stores ask for ratings themselves.
  if (channel == ExportType::GoogleFree || channel == ExportType::GooglePaid || channel == ExportType::ApplePay) return;
  // The return above comes before the count is read or raised, so those channels leave it
  // untouched.
  int art = PlatformArt(channel);
  for (std::size_t i = 0; i < _Platforms.size(); ++i)
    if (auto* o = _Platforms[i].get()) o->SetActive(static_cast<int>(i) == art);
  int count = SavedKeys::CenterRateCount();
  engine::Log::Info("CenterRateInterval : " + std::to_string(count));
  // With `_Num` at 2, counts 0, 1 and 2 stay hidden and the fourth start, which reads 3, shows the
  // prompt. Left unanswered, it shows again on the next start, which reads 4.
  if (count > _Num) {
    if (auto* all = _All.get()) all->SetActive(true);
    LanguageType lang = LanguageType::English;
    if (MgrLanguage* l = App::GetLanguage()) lang = l->GetLanguage();
    if (auto* o = _Chinese.get()) o->SetActive(lang == LanguageType::Chinese);
    if (auto* o = _ChineseTr.get()) o->SetActive(lang == LanguageType::ChineseTraditional);
    if (auto* o = _English.get()) o->SetActive(lang != LanguageType::Chinese && lang != LanguageType::ChineseTraditional);
    if (MgrTool* tool = App::GetTool())
      tool->DelayCall(1.0f, this, [this] {
        engine::Handle<CenterRate> self(this);
        OnButtonClick(_OK.get(), [self] {
          if (self) self->OnOK();
        });
        OnButtonClick(_Later.get(), [self] {
          if (self) self->OnLater();
        });
      });
  }
  // Saved right away, so an answer given later overwrites it. From -7, ten starts read -7 to 2 and
  // the eleventh reads 3.
  SavedKeys::SetCenterRateCount(count + 1);
}

bool CenterRate::shown() const {
  engine::GameObject* all = _All.get();
  return all && all->activeSelf();
}

void CenterRate::Answered() {
  SavedKeys::SetCenterRateCount(kAnswered);
  if (auto* all = _All.get()) all->SetActive(false);
}

void CenterRate::OnOK() {
  App* app = App::GetInstance();
  std::string url = Address(app ? app->_ExportType : ExportType::GoogleFree);
  engine::Handle<CenterRate> self(this);
  BehindKidLock([self, url] {
    if (!url.empty()) engine::Platform::OpenURL(url);
    // The view may be gone by the time the lock calls back; the answer is stored even then.
    if (CenterRate* view = self.get()) view->Answered();
    else SavedKeys::SetCenterRateCount(kAnswered);
  });
}

void CenterRate::OnLater() { Answered(); }

}  // namespace dino
