#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_types.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/engine.hpp"

namespace testing_support {

/// A fresh temporary folder, removed at the end of the test.
class TempDir {
public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

/// A copy of the content that is the resource root while alive, for tests that damage files of it.
class ContentCopy {
public:
  ContentCopy();
  ~ContentCopy();
  /// Replaces (or adds) a file of the copy, by its path below the root ("skeletons/fish.json").
  void Write(const std::string& path, const std::string& text) const;

private:
  TempDir dir_;
  std::filesystem::path original_;
};

/// Captures log lines while alive.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;
  void Clear() { lines_.clear(); }

private:
  int id_;
  std::vector<std::string> lines_;
};

/// A headless engine with its own data folder and a quiet console.
class EngineTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  /// Changes the engine's settings (the screen size, say) before it starts.
  virtual void Configure(engine::EngineConfig&) {}
  engine::Engine& eng() { return *engine_; }
  void Frames(int n) { engine_->StepFrames(n); }
  /// Steps until the predicate holds, at most maxFrames; true when it did.
  template <class Pred> bool StepUntil(Pred pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      Frames(1);
    }
    return pred();
  }

  std::unique_ptr<TempDir> dataDir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<LogCapture> log_;
};

}  // namespace testing_support
