#pragma once
#include <memory>
#include <string>

#include "engine/content/fields.hpp"
#include "engine/net/http_request.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "promotion/ad_messages.hpp"
#include "promotion/ad_servers.hpp"

namespace dino {

/// What every advertising picture shares (a poster, an icon, a top-panel icon): it downloads its own
/// picture, trying four times in all, shows a placeholder until then, and once loaded opens its
/// app's store page when clicked (through the grown-ups' lock when the build asks for it).
class AdPicture : public engine::Component {
public:
  engine::Handle<engine::UITexture> _Texture;
  engine::Handle<engine::UIButton> _Button;
  engine::Handle<engine::GameObject> _Empty, _Loading;

  template <class T> static void DescribePicture(engine::Fields<T>& f) {
    f.Add("_Texture", &T::_Texture).Add("_Button", &T::_Button).Add("_Empty", &T::_Empty).Add("_Loading", &T::_Loading);
  }

  static constexpr int kMaxRetries = 3;  ///< a fourth failure gives up

  /// Starts the download of url; the picture keeps addresses for its click.
  void Load(const std::string& url, StoreAddresses addresses);
  bool loaded() const { return loaded_; }
  int retryCount() const { return retries_; }
  bool gaveUp() const { return gaveUp_; }

  void Start() override;

  /// What a click on a promoted app does: the channel's store address, behind the number lock with
  /// UseKidLock; on ApplePay nothing opens (the lock still shows, and passing it does nothing).
  static void OpenStoreLink(const StoreAddresses& addresses);
  /// The size and timing every advertising download keeps to.
  static engine::HttpOptions PictureOptions();
  /// The same for the lists, which are a few kilobytes of text.
  static engine::HttpOptions ListOptions();

protected:
  /// The widget size of a loaded picture, in virtual units.
  virtual engine::Vec2 DisplaySize(const engine::Picture& picture) const = 0;
  virtual void OnLoaded() {}

private:
  engine::Routine LoadRoutine();
  void OnClick();

  std::string url_;
  StoreAddresses addresses_;
  bool hasRecord_ = false;
  bool loaded_ = false;
  bool gaveUp_ = false;
  bool hooked_ = false;
  int retries_ = 0;
};

/// One poster of the advertising window (556 x 268); dragging it steps the poster row.
class AdPoster final : public AdPicture {
public:
  static void Describe(engine::Fields<AdPoster>& f) { DescribePicture(f); }
  void Show(const AdItemMessage& record, const std::string& root);
  const AdItemMessage& record() const { return record_; }
  void Start() override;

protected:
  engine::Vec2 DisplaySize(const engine::Picture&) const override { return {556, 268}; }

private:
  AdItemMessage record_;
  float dragX_ = 0;
};

/// One icon of the advertising window's grid (100 x 100) with its caption by language.
class AdItem final : public AdPicture {
public:
  engine::Handle<engine::UILabel> _Name;
  static void Describe(engine::Fields<AdItem>& f) {
    DescribePicture(f);
    f.Add("_Name", &AdItem::_Name);
  }
  void Show(const AdItemMessage& record, const std::string& root);
  const AdItemMessage& record() const { return record_; }

protected:
  engine::Vec2 DisplaySize(const engine::Picture&) const override { return {100, 100}; }
  void OnLoaded() override;

private:
  AdItemMessage record_;
};

/// One icon of the top panel (82 x 82).
class QuAdIcon final : public AdPicture {
public:
  static void Describe(engine::Fields<QuAdIcon>& f) { DescribePicture(f); }
  void Show(const AdUnitMessage& record, const std::string& root);
  const AdUnitMessage& record() const { return record_; }

protected:
  engine::Vec2 DisplaySize(const engine::Picture&) const override { return {82, 82}; }

private:
  AdUnitMessage record_;
};

}  // namespace dino
