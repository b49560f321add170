#pragma once
#include <ad_server.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "core/app.hpp"
#include "engine/net/http_client.hpp"
#include "engine/log/log.hpp"
#include "promotion/ad_view.hpp"
#include "promotion/qu_ad_panel.hpp"
#include "support/menu_fixture.hpp"

namespace testing_support {

/// The project's advertising server on 127.0.0.1 at a free port, serving a copy of the sample lists
/// (which a test may rewrite) and the sample pictures; the App's hosts point at it.
class AdServerTest : public MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    content_ = std::make_unique<TempDir>();
    const std::filesystem::path samples = DC_AD_CONTENT_DIR;
    for (const char* dir : {"ad2", "adtop"}) {
      std::filesystem::create_directories(content_->path() / dir);
      std::filesystem::copy(samples / dir, content_->path() / dir, std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directory_symlink(samples / "Texture", content_->path() / "Texture");
    server_ = std::make_unique<adserver::AdServer>(content_->path());
    port_ = server_->Start();
    ASSERT_GT(port_, 0);
    dino::AdView::ResetShared();
    dino::QuAdPanel::AdUrl.clear();
    dino::App::StoreCountry.clear();
    app_ = dino::App::GetInstance();
    ASSERT_NE(app_, nullptr);
    PointAt("http://127.0.0.1:" + std::to_string(port_));
    app_->_UseKidLock = true;
    engine::Log::SetEnabled(true);  // the release template switches it off
  }
  void TearDown() override {
    server_->Stop();
    engine::Http::SetReachability(std::nullopt);
    dino::AdView::ResetShared();
    MenuTest::TearDown();
  }

  void PointAt(const std::string& host) {
    app_->_AdHostGoogle = app_->_AdHostAmazon = app_->_AdHostHuaWei = host;
    app_->_AdHostAppleChina = app_->_AdHostAppleOther = host;
  }
  /// Rewrites one served list: "ad2/AdConfig.json" or "adtop/AdTopConfig.json".
  void Serve(const std::string& file, const std::string& text) {
    std::ofstream(content_->path() / file, std::ios::binary | std::ios::trunc) << text;
  }
  std::string Sample(const std::string& file) {
    std::ifstream in(std::filesystem::path(DC_AD_CONTENT_DIR) / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  /// Frames with real time between them (downloads advance in real time), until pred holds or
  /// seconds of real time have passed.
  template <class Pred> bool RunUntil(Pred pred, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (pred()) return true;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return pred();
  }
  void RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
  }

  std::unique_ptr<TempDir> content_;
  std::unique_ptr<adserver::AdServer> server_;
  int port_ = 0;
  dino::App* app_ = nullptr;
};

}  // namespace testing_support
