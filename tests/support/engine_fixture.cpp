#include "support/engine_fixture.hpp"

#include <random>

namespace testing_support {

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("dinochase-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
  id_ = engine::Log::Subscribe([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
}
LogCapture::~LogCapture() { engine::Log::Unsubscribe(id_); }

bool LogCapture::Contains(const std::string& fragment) const {
  for (auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void EngineTest::SetUp() {
  engine::Log::SetConsoleOutput(false);
  engine::Log::SetEnabled(true);
  dataDir_ = std::make_unique<TempDir>();
  engine::EngineConfig config;
  config.headless = true;
  config.dataDir = dataDir_->path();
  Configure(config);
  engine_ = std::make_unique<engine::Engine>(config);
  ASSERT_TRUE(dino::RegisterGameTypes()) << "a component type is registered twice";
  log_ = std::make_unique<LogCapture>();
}

void EngineTest::TearDown() {
  log_.reset();
  engine_.reset();
  dataDir_.reset();
  engine::Log::SetEnabled(true);
}

}  // namespace testing_support
