/*
 * Runs SettingsStore against real SQLite files in temporary folders: typed values, a writer killed
 * mid-run, files it did not leave in order, and batches. The large test is a table of cases. Each
 * case builds a file through the helpers below, opens a store on it and compares the values read,
 * the log line and the files left beside it. Stores are closed or replaced and the same path
 * opened again, so that what is read comes from disk and not from memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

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
  // Reading with a default must not create the key, which is why HasKey is asked after the read.
  EXPECT_EQ(store.GetInt("CarID", 4), 4);
  EXPECT_FALSE(store.HasKey("CarID"));
  store.SetInt("LevelID", 3);
  store.SetFloat("AnchorPosX", -12.25f);
  store.SetString("CarID", "car2");
  EXPECT_EQ(store.GetInt("LevelID"), 3);
  EXPECT_FLOAT_EQ(store.GetFloat("AnchorPosX"), -12.25f);
  EXPECT_EQ(store.GetString("CarID"), "car2");
  EXPECT_EQ(store.GetInt("CarID", -1), -1);  // stored as a string: the int default
  // The quotes and the semicolon would end the literal early if the value were pasted into SQL
  // text, so reading it back unchanged shows it is stored as plain data.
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
  // The child sends one byte through this pipe once both setters have returned, so the parent
  // cannot kill it before the writes are made.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Opened after the fork, because an SQLite connection must not be carried from one process
    // into another.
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
  // Waiting for the child's end makes sure its file locks are gone before the parent opens the
  // same file.
  waitpid(pid, &status, 0);
  close(ready[0]);
  close(ready[1]);

  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetString("Dinosaur3"), "unlocked");
  EXPECT_EQ(store.GetInt("LevelID"), 5);
}

// Raw SQL on a file, as another program (or an older game) would leave it.
void Sql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // On success error stays null, and a null char pointer must not be streamed, hence the empty
  // text in its place.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// A file of ours holding the unlocks and a few other keys.
void OurFile(const std::filesystem::path& file) {
  // The store is local, so it is gone by the time a caller alters the file with raw SQL.
  SettingsStore store;
  store.Open(file);
  store.SetInt("Dinosaur3", 1);
  store.SetString("CarID", "car2");
  store.SetFloat("AnchorPosX", -4.5f);
}

// Another connection holding the write lock on a file until it is destroyed.
struct Holder {
  sqlite3* db = nullptr;
  explicit Holder(const std::filesystem::path& file) {
    sqlite3_open(file.string().c_str(), &db);
    // The settings table must already exist, so callers run OurFile first. The insert stays
    // uncommitted, which leaves a journal beside the file for as long as the lock is held.
    sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT INTO settings VALUES('LevelID', 2, 'level1')", nullptr, nullptr, nullptr);
  }
  void Commit() {
    // May run twice, once from the thread and once from the destructor: the second COMMIT finds no
    // transaction and its error is ignored.
    if (db) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  ~Holder() {
    Commit();
    sqlite3_close(db);
  }
};

// What a key reads as: "-" for absent, else the value shown as text.
std::string Reads(const SettingsStore& store, const std::string& key, char kind) {
  // Absence is settled first, so a -999 or "<default>" in the result means the key is there but
  // does not read as the kind asked for.
  if (!store.HasKey(key)) return "-";
  switch (kind) {
    case 'i': return std::to_string(store.GetInt(key, -999));
    case 'f': {
      char buf[32];
      // %g drops trailing zeros, so -4.5 gives "-4.5" where std::to_string would give "-4.500000".
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(store.GetFloat(key, -999)));
      return buf;
    }
    default: return store.GetString(key, "<default>");
  }
}

TEST(SettingsStoreTest, EachKindOfDamagedForeignLockedOrWronglyValuedFile) {
  Log::SetConsoleOutput(false);
  using Path = const std::filesystem::path&;
  struct Read {
    const char* key;
    char kind;  // i, f or s
    const char* value;
  };
  struct Case {
    const char* name;
    // A shared_ptr<void> remembers how to destroy what it was made from, so one field can hold
    // nothing, a Holder or a thread.
    std::function<std::shared_ptr<void>(Path)> make;  // what it returns is held while the store opens
    bool movedAside;
    bool othersJournal;  // another writer's journal is there and must stay
    const char* logged;  // a fragment of the line the opening logs, or "" for none
    std::vector<Read> reads;
  };
  // Wraps a builder that only leaves a file behind; the null pointer means nothing is held during
  // the opening.
  auto none = [](auto make) {
    return [make](Path f) -> std::shared_ptr<void> {
      make(f);
      return nullptr;
    };
  };
  const std::vector<Read> ours = {{"Dinosaur3", 'i', "1"}, {"CarID", 's', "car2"}, {"AnchorPosX", 'f', "-4.5"}};
  const Case cases[] = {
      {"healthy", none(OurFile), false, false, "", ours},
      {"garbage", none([](Path f) { std::ofstream(f) << std::string(5000, '\x7f') << "not sqlite"; }), true, false,
       "Kept 0 settings", {{"Dinosaur3", 'i', "-"}}},
      {"another program's database", none([](Path f) { Sql(f, "CREATE TABLE scores(x); INSERT INTO scores VALUES(1)"); }),
       true, false, "other tables: scores", {{"Dinosaur3", 'i', "-"}}},
      {"statistics left by ANALYZE", none([](Path f) {
         OurFile(f);
         // ANALYZE adds SQLite's own statistics table, so the schema is no longer just the
         // settings table, while the three settings stay readable.
         Sql(f, "ANALYZE");
       }),
       true, false, "Kept 3 settings", ours},
      {"a trigger added", none([](Path f) {
         OurFile(f);
         // Carried along, this trigger would empty the table after every insert, so the rows have
         // to be kept without it.
         Sql(f, "CREATE TRIGGER wipe AFTER INSERT ON settings BEGIN DELETE FROM settings; END");
       }),
       true, false, "Kept 3 settings", ours},
      {"no type column", none([](Path f) {
         // With no type stored, the reads still expect an int, a string and a float from the three
         // texts.
         Sql(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT);"
                "INSERT INTO settings VALUES('Dinosaur3', '1'), ('CarID', 'car2'), ('AnchorPosX', '-4.5')");
       }),
       true, false, "Kept 3 settings", ours},
      {"no value column", none([](Path f) {
         Sql(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, type INTEGER); INSERT INTO settings VALUES('Dinosaur3', 0)");
       }),
       true, false, "Kept 0 settings", {{"Dinosaur3", 'i', "-"}}},
      {"no primary key, a key written twice", none([](Path f) {
         // Three rows become two settings: for CarID the later row, car2, wins over car1.
         Sql(f, "CREATE TABLE settings(key TEXT, type INTEGER, value TEXT);"
                "INSERT INTO settings VALUES('CarID', 2, 'car1'), ('Dinosaur3', 0, '1'), ('CarID', 2, 'car2')");
       }),
       true, false, "Kept 2 settings", {{"Dinosaur3", 'i', "1"}, {"CarID", 's', "car2"}}},
      {"cut short", none([](Path f) {
         {
           // The inner braces end the store's life before the file is cut.
           SettingsStore store;
           store.Open(f);
           store.Batch([&] {
             for (int n = 1; n <= 400; ++n) store.SetInt("Dinosaur" + std::to_string(n), n);
           });
         }
         // Keeps about three quarters: 20480 bytes would become 15360. The first key is expected
         // to survive and the last to be lost.
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 4 * 3);
       }),
       true, false, "settings from the file set aside", {{"Dinosaur1", 'i', "1"}, {"Dinosaur400", 'i', "-"}}},
      {"NULL and wrongly typed values", none([](Path f) {
         // A table without NOT NULL passes the checks; its unreadable values read as absent.
         Sql(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, type INTEGER, value TEXT);"
                "INSERT INTO settings VALUES('CarID', 2, NULL), ('LevelID', NULL, 'level1'), ('Dinosaur3', 7, '1'),"
                "('Dinosaur4', 0, 'many'), ('Dinosaur5', 0, '12abc'), ('AnchorPosX', 1, 'x'), ('DinoIndex', 'two', '2'),"
                "('Dinosaur6', 0, '1')");
       }),
       false, false, "",
       {{"CarID", 's', "-"}, {"LevelID", 's', "-"}, {"Dinosaur3", 'i', "-"}, {"Dinosaur4", 'i', "-"},
        {"Dinosaur5", 'i', "-"}, {"AnchorPosX", 'f', "-"}, {"DinoIndex", 'i', "-"}, {"Dinosaur6", 'i', "1"}}},
      {"locked by another writer for good", [](Path f) -> std::shared_ptr<void> {
         OurFile(f);
         return std::make_shared<Holder>(f);
       },
       false, true, "is busy", {}},
      {"locked for a moment", [](Path f) -> std::shared_ptr<void> {
         OurFile(f);
         auto holder = std::make_shared<Holder>(f);
         // The other writer commits while the store is waiting for it.
         return std::shared_ptr<std::thread>(new std::thread([holder] {
           // Long enough for the store to meet the lock first. Reading LevelID as level1 then
           // shows that it waited for the commit.
           std::this_thread::sleep_for(std::chrono::milliseconds(300));
           holder->Commit();
         }), [](std::thread* t) {
           // Destroying a thread that is still joinable ends the program, so the deleter joins it
           // first.
           t->join();
           delete t;
         });
       },
       false, false, "", {{"Dinosaur3", 'i', "1"}, {"LevelID", 's', "level1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto file = dir.path() / "s.db";
    auto journal = dir.path() / "s.db-journal";
    // Subscribed before the file is made, so the cases that expect silence cover the building of
    // the file too.
    LogCapture log;
    {
      // Declared before the store and so destroyed after it: the lock outlasts every check in this
      // block, and is released before the file is opened again below.
      std::shared_ptr<void> held = c.make(file);
      SettingsStore store;
      EXPECT_TRUE(store.Open(file));
      EXPECT_EQ(std::filesystem::exists(journal), c.othersJournal) << "another writer's journal was touched";
      EXPECT_EQ(std::filesystem::exists(dir.path() / "s.db.broken-1"), c.movedAside);
      if (*c.logged) {
        EXPECT_TRUE(log.Contains(c.logged));
      } else {
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
      }
      for (const Read& r : c.reads) EXPECT_EQ(Reads(store, r.key, r.kind), r.value) << r.key;
    }
    // Whatever it was, the file now takes and keeps a write.
    SettingsStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("Dinosaur9", 1);
    store.Close();
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("Dinosaur9"), 1);
  }
}

TEST(SettingsStoreTest, ABatchIsSavedWholeOrNotAtAll) {
  Log::SetConsoleOutput(false);
  TempDir dir;
  auto file = dir.path() / "s.db";
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_TRUE(store.Batch([&] {
    store.SetInt("Dinosaur3", 1);
    store.Batch([&] { store.SetInt("Dinosaur4", 1); });  // joins the outer one
    // A second connection, because the batch's own store would see its unfinished writes.
    SettingsStore other;  // nothing is visible to another reader before the end
    other.Open(file);
    EXPECT_FALSE(other.HasKey("Dinosaur3"));
  }));
  SettingsStore other;
  ASSERT_TRUE(other.Open(file));
  EXPECT_EQ(other.GetInt("Dinosaur3"), 1);
  EXPECT_EQ(other.GetInt("Dinosaur4"), 1);
  other.Close();

  // A write that fails inside takes the others with it.
  Sql(file, "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'Dinosaur6' BEGIN SELECT RAISE(ABORT, 'no'); END");
  LogCapture log;
  // The trigger was added while this store was already open, so no opening check sets the file
  // aside. Dinosaur5 is accepted on its own, then Dinosaur6 is refused, and both must be gone.
  EXPECT_FALSE(store.Batch([&] {
    store.SetInt("Dinosaur5", 1);
    store.SetInt("Dinosaur6", 1);
  }));
  EXPECT_FALSE(store.HasKey("Dinosaur5"));
  EXPECT_TRUE(log.Contains("None of the settings written together were saved"));
}

}  // namespace
