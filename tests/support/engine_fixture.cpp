/*
 * Gives tests temporary folders, a replaceable content root, captured log lines and a headless
 * engine. The helpers set up in their constructors and undo it in their destructors, and
 * EngineTest builds on them, taking its parts down in reverse order.
 */
#include "support/engine_fixture.hpp"

#include <fstream>
#include <random>

#include "engine/content/resources.hpp"

namespace testing_support {

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("dinochase-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

ContentCopy::ContentCopy() : original_(engine::Resources::Root()) {
  std::filesystem::copy(original_, dir_.path(), std::filesystem::copy_options::recursive);
  engine::Resources::SetRoot(dir_.path());
}

// Runs before dir_ is destroyed, so the root never points at a removed folder.
ContentCopy::~ContentCopy() { engine::Resources::SetRoot(original_); }

void ContentCopy::Write(const std::string& path, const std::string& text) const {
  std::filesystem::path file = dir_.path() / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  // Otherwise a resource loaded earlier could hide the new text.
  engine::Resources::ClearCache();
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
  // After the defaults, so a subclass can override them, and before the engine is built from them.
  Configure(config);
  engine_ = std::make_unique<engine::Engine>(config);
  ASSERT_TRUE(dino::RegisterGameTypes()) << "a component type is registered twice";
  // Subscribed last, so start-up lines are not in it.
  log_ = std::make_unique<LogCapture>();
}

void EngineTest::TearDown() {
  log_.reset();
  engine_.reset();
  dataDir_.reset();
  engine::Log::SetEnabled(true);
}

}  // namespace testing_support
