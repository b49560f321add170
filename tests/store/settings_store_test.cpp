#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/store/settings_store.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

TEST(SettingsStoreTest, TypedValuesDefaultsAndKeys) {
  Log::SetConsoleOutput(false);
  TempDir dir;
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir.path() / "s.db"));
  EXPECT_EQ(store.GetInt("CarID", 4), 4);
  EXPECT_FALSE(store.HasKey("CarID"));
  store.SetInt("LevelID", 3);
  store.SetFloat("AnchorPosX", -12.25f);
  store.SetString("CarID", "car2");
  EXPECT_EQ(store.GetInt("LevelID"), 3);
  EXPECT_FLOAT_EQ(store.GetFloat("AnchorPosX"), -12.25f);
  EXPECT_EQ(store.GetString("CarID"), "car2");
  EXPECT_EQ(store.GetInt("CarID", -1), -1);  // stored as a string: the int default
  store.SetString("CarID", "it's \"quoted\"; DROP TABLE settings");
  EXPECT_EQ(store.GetString("CarID"), "it's \"quoted\"; DROP TABLE settings");
  store.DeleteKey("LevelID");
  EXPECT_FALSE(store.HasKey("LevelID"));
  store.Close();
  ASSERT_TRUE(store.Open(dir.path() / "s.db"));
  EXPECT_FLOAT_EQ(store.GetFloat("AnchorPosX"), -12.25f);
}

TEST(SettingsStoreTest, AWriteSurvivesKillNine) {
  Log::SetConsoleOutput(false);
  TempDir dir;
  auto file = dir.path() / "s.db";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    SettingsStore store;
    store.Open(file);
    store.SetString("Dinosaur3", "unlocked");
    store.SetInt("LevelID", 5);
    char ok = 1;
    if (write(ready[1], &ok, 1) != 1) _exit(3);
    for (;;) pause();  // killed here, with the file still open
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(ready[0]);
  close(ready[1]);

  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetString("Dinosaur3"), "unlocked");
  EXPECT_EQ(store.GetInt("LevelID"), 5);
}

TEST(SettingsStoreTest, GarbageOrForeignFileIsMovedAsideWithALogLine) {
  Log::SetConsoleOutput(false);
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      {"garbage", [](const std::filesystem::path& f) { std::ofstream(f) << std::string(5000, '\x7f') << "not sqlite"; }},
      {"foreign database", [](const std::filesystem::path& f) {
         SettingsStore other;  // a valid SQLite file with someone else's table in it
         other.Open(f);
         other.Close();
         std::string cmd = "sqlite3 '" + f.string() + "' 'CREATE TABLE scores(x)' 2>/dev/null";
         if (std::system(cmd.c_str()) != 0) {
           std::ofstream(f, std::ios::trunc) << "SQLite format 3";  // no sqlite3 tool: a truncated header
         }
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto file = dir.path() / "s.db";
    c.make(file);
    LogCapture log;
    SettingsStore store;
    EXPECT_TRUE(store.Open(file));
    EXPECT_TRUE(log.Contains("could not be read"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "s.db.broken-1"));
    store.SetInt("LevelID", 2);
    EXPECT_EQ(store.GetInt("LevelID"), 2);
  }
}

}  // namespace
