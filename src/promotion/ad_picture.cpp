/*
 * Downloads one advertising picture per component, shows it, and opens the promoted app's store
 * page on a click. A subclass's Show stores its record and calls Load, which starts LoadRoutine;
 * on success the routine fills the texture, removes the placeholders, sets loaded_ and calls
 * OnLoaded. OnClick depends on that state and passes the addresses to OpenStoreLink. AdPoster also
 * turns drags into steps of the PosterMove row above it.
 */
#include "promotion/ad_picture.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/sound_names.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_prefab.hpp"
#include "engine/log/log.hpp"
#include "engine/net/http_client.hpp"
#include "engine/platform/platform.hpp"
#include "promotion/poster_move.hpp"

namespace dino {

engine::HttpOptions AdPicture::PictureOptions() {
  engine::HttpOptions o;
  o.connectTimeoutSeconds = 5;
  o.timeoutSeconds = 15;
  o.maxBytes = 4u << 20;  // a poster is a few hundred kilobytes; more is not a picture of ours
  return o;
}

// Keeps the timeouts of PictureOptions and lowers only the size limit, from 4 MiB to 1 MiB.
engine::HttpOptions AdPicture::ListOptions() {
  engine::HttpOptions o = PictureOptions();
  o.maxBytes = 1u << 20;
  return o;
}

void AdPicture::Start() {
  // A repeated call must not add a second click handler, or one click would open the store twice.
  if (hooked_) return;
  hooked_ = true;
  engine::UIButton* button = _Button.get();
  if (!button) button = GetComponent<engine::UIButton>();
  if (!button) return;
  // The callback holds a handle instead of this, so a click that comes after the component is gone
  // finds null and does nothing.
  engine::Handle<AdPicture> self(this);
  button->onClick.Add([self](engine::UIButton&) {
    if (AdPicture* p = self.get()) p->OnClick();
  });
}

// Can be called again with another url: the running routine is stopped first, so two downloads do
// not compete for one texture, and the retry count starts afresh. The fields are set before
// StartRoutine because LoadRoutine reads url_ on every try.
void AdPicture::Load(const std::string& url, StoreAddresses addresses) {
  url_ = url;
  addresses_ = std::move(addresses);
  hasRecord_ = true;
  retries_ = 0;
  gaveUp_ = false;
  StopAllRoutines();
  StartRoutine(LoadRoutine());
}

engine::Routine AdPicture::LoadRoutine() {
  while (true) {
    // Owned by this component: a picture that arrives after its window is gone is dropped.
    auto request = engine::Http::GetPicture(url_, this, PictureOptions());
    co_await request;
    // A request that succeeds without yielding a picture falls through and is treated as a failed
    // try.
    if (request->succeeded() && request->picture()) {
      const engine::Picture& picture = *request->picture();
      if (engine::UITexture* tex = _Texture.get()) {
        tex->SetPixels(picture.rgba.data(), picture.width, picture.height);
        tex->SetSize(DisplaySize(picture));
        if (engine::UIButton* b = _Button.get()) b->SetHitSize(DisplaySize(picture));
      }
      if (auto* e = _Empty.get()) engine::Destroy(e);
      if (auto* l = _Loading.get()) engine::Destroy(l);
      // Emptied at once because OnClick refuses clicks as long as _Loading is set.
      _Empty.Reset();
      _Loading.Reset();
      loaded_ = true;
      OnLoaded();
      co_return;
    }
    // Cancelling is not a failure: it is neither counted nor retried, and gaveUp_ stays false.
    if (request->status() == engine::HttpRequest::Status::Cancelled) co_return;
    ++retries_;
    engine::Log::Warning("Advertising picture failed (" + std::to_string(retries_) + "): " + url_ + ": " +
                         request->error());
    // Failures 1, 2 and 3 loop straight into the next try without a pause; the fourth makes
    // retries_ 4, which exceeds kMaxRetries, and ends the routine.
    if (retries_ > kMaxRetries) {
      gaveUp_ = true;
      engine::Log::Warning("Advertising picture given up: " + url_);
      co_return;
    }
  }
}

void AdPicture::OnClick() {
  // Until the picture is in, the placeholder takes no click.
  if (!hasRecord_ || !loaded_ || _Loading) return;
  if (MgrAudio* audio = App::GetAudio()) audio->PlayMulti(SoundNames::button_press, 1, 1, false);
  OpenStoreLink(addresses_);
}

void AdPicture::OpenStoreLink(const StoreAddresses& addresses) {
  App* app = App::GetInstance();
  if (!app) return;
  // The address is chosen now and copied into the callback, so passing the lock later does not
  // depend on the picture still existing.
  std::string url = AdServers::StoreAddress(app->_ExportType, addresses);
  auto open = [url] {
    if (url.empty()) return;  // ApplePay opens nothing; the platform refuses what is not a link
    engine::Platform::OpenURL(url);
  };
  if (app->_UseKidLock) {
    // The lock makes a root of its own in front of the advertising window.
    if (MgrPrefab* prefab = App::GetPrefab()) prefab->OpenNumberLock(open);
    return;
  }
  open();
}

// The addresses are filled by position, so their order must match StoreAddresses: apple, google,
// amazon, huawei.
void AdPoster::Show(const AdItemMessage& record, const std::string& root) {
  record_ = record;
  Load(AdServers::PictureUrl(root, record.BigAdTexName, ".jpg"),
       {record.AppleAdd, record.GoogleAdd, record.AmazonAdd, record.HuaWeiAdd});
}

// The base call hooks up the click; this adds the drag. A press clears the sum so that a new
// stroke does not inherit the rest of the last one.
void AdPoster::Start() {
  AdPicture::Start();
  engine::UIButton* button = _Button.get();
  if (!button) button = GetComponent<engine::UIButton>();
  if (!button) return;
  engine::Handle<AdPoster> self(this);
  button->onPress.Add([self](engine::UIButton&) {
    if (self) self->dragX_ = 0;
  });
  button->onDrag.Add([self](engine::UIButton&, engine::Vec2 delta) {
    AdPoster* p = self.get();
    if (!p) return;
    // Moves of 8, 8 and 8 add up to 24, pass the threshold of 20 and ask for one step; a sum of
    // exactly 20 does not. The row gets a fixed 21 or -21, not the sum itself.
    p->dragX_ += delta.x;
    PosterMove* row = p->GetComponentInParent<PosterMove>();
    if (!row) return;
    // One step per stroke: the sum starts again after each step it asks for.
    if (p->dragX_ > 20) {
      p->dragX_ = 0;
      row->OnPosterDrag(21);
    } else if (p->dragX_ < -20) {
      p->dragX_ = 0;
      row->OnPosterDrag(-21);
    }
  });
}

void AdItem::Show(const AdItemMessage& record, const std::string& root) {
  // Stored before Load because OnLoaded takes the caption from record_.
  record_ = record;
  Load(AdServers::PictureUrl(root, record.IconAdTexName, ".png"),
       {record.AppleAdd, record.GoogleAdd, record.AmazonAdd, record.HuaWeiAdd});
}

// Called by LoadRoutine once the picture is in, so the caption is set together with it. Without a
// language manager the English name is used.
void AdItem::OnLoaded() {
  MgrLanguage* lang = App::GetLanguage();
  bool chinese = lang && lang->GetLanguage() == LanguageType::Chinese;
  if (engine::UILabel* name = _Name.get()) name->SetText(chinese ? record_.IconChineseName : record_.IconEnglishName);
}

void QuAdIcon::Show(const AdUnitMessage& record, const std::string& root) {
  record_ = record;
  Load(AdServers::PictureUrl(root, record.iconName, ".png"),
       {record.AppleAdd, record.GoogleAdd, record.AmazonAdd, record.HuaWeiAdd});
}

}  // namespace dino
