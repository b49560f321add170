#include "engine/store/settings_store.hpp"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/log/log.hpp"

namespace engine {
namespace fs = std::filesystem;

struct SettingsStore::Memory {
  std::map<std::string, Value> values;
};

namespace {

// Long enough for another writer's commit to finish; a hold longer than this is not waited out.
constexpr int kBusyTimeoutMs = 2000;

// One statement with bound text parameters; steps it and hands each row to the callback. Returns
// SQLite's result: SQLITE_DONE when every row was read.
int Run(sqlite3* db, const char* sql, std::initializer_list<std::string> params, std::string* error = nullptr,
        const std::function<void(sqlite3_stmt*)>& row = {}) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    if (error) *error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc;
  }
  int i = 1;
  for (auto& p : params) sqlite3_bind_text(stmt, i++, p.c_str(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    if (row) row(stmt);
  if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  return rc;
}

bool Exec(sqlite3* db, const char* sql, std::initializer_list<std::string> params, std::string* error = nullptr,
          const std::function<void(sqlite3_stmt*)>& row = {}) {
  return Run(db, sql, params, error, row) == SQLITE_DONE;
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// A column's text, or nothing for NULL (never a string built from a null pointer).
std::optional<std::string> ColumnText(sqlite3_stmt* s, int column) {
  if (sqlite3_column_type(s, column) == SQLITE_NULL) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  if (!text) return std::nullopt;
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
}

std::string FloatText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

std::optional<int> ParseInt(const std::string& text) {
  int out = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (err != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return out;
}

std::optional<float> ParseFloat(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  float out = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return out;
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() { Close(); }

void SettingsStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  batchDepth_ = 0;
  batchFailed_ = false;
}

SettingsStore::Check SettingsStore::OpenFile(const fs::path& file, std::string& why) {
  if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_) : "cannot open";
    Close();
    return Check::Failed;
  }
  // Another writer's lock is waited for, here and on every later read and write.
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  auto failed = [&](int rc) { return IsBusy(rc) ? Check::Busy : Check::Failed; };
  // FULL: a write is on disk when the call returns, even if the process is killed next.
  if (int rc = Run(db_, "PRAGMA synchronous=FULL", {}, &why); rc != SQLITE_DONE) return failed(rc);
  std::string check;
  if (int rc = Run(db_, "PRAGMA quick_check", {}, &why,
                   [&](sqlite3_stmt* s) {
                     if (check.empty()) check = ColumnText(s, 0).value_or("");
                   });
      rc != SQLITE_DONE)
    return failed(rc);
  if (check != "ok") {
    why = "integrity check: " + check;
    return Check::Failed;
  }
  // Only the table and its key index belong here; anything else (another program's tables, the
  // statistics an ANALYZE leaves, a trigger) means this is not a file we made.
  std::string others;
  if (int rc = Run(db_, "SELECT name FROM sqlite_master", {}, &why,
                   [&](sqlite3_stmt* s) {
                     std::string name = ColumnText(s, 0).value_or("");
                     if (name != "settings" && name != "sqlite_autoindex_settings_1")
                       others += (others.empty() ? "" : ", ") + name;
                   });
      rc != SQLITE_DONE)
    return failed(rc);
  if (!others.empty()) {
    why = "not a settings file (other tables: " + others + ")";
    return Check::Failed;
  }
  if (int rc = Run(db_,
                   "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value TEXT NOT NULL)",
                   {}, &why);
      rc != SQLITE_DONE)
    return failed(rc);
  // The writes rely on the key being the primary key (an upsert) and on all three columns.
  std::map<std::string, bool> columns;  // name → part of the primary key
  if (int rc = Run(db_, "PRAGMA table_info(settings)", {}, &why,
                   [&](sqlite3_stmt* s) { columns[ColumnText(s, 1).value_or("")] = sqlite3_column_int(s, 5) != 0; });
      rc != SQLITE_DONE)
    return failed(rc);
  std::map<std::string, bool> expected{{"key", true}, {"type", false}, {"value", false}};
  if (columns != expected) {
    why = "not a settings file (its table has other columns or no primary key)";
    return Check::Failed;
  }
  return Check::Ok;
}

std::vector<SettingsStore::Row> SettingsStore::ReadableRows() const {
  std::vector<Row> rows;
  if (!db_) return rows;
  // A file cut short claims more pages than it has, and SQLite refuses it unless told to read on;
  // nothing is written to this file again.
  Run(db_, "PRAGMA writable_schema=ON", {});
  std::set<std::string> columns;
  Run(db_, "PRAGMA table_info(settings)", {}, nullptr,
      [&](sqlite3_stmt* s) { columns.insert(ColumnText(s, 1).value_or("")); });
  if (!columns.count("key") || !columns.count("value")) return rows;
  bool typed = columns.count("type") > 0;
  std::vector<Row>* into = &rows;
  auto take = [&](sqlite3_stmt* s) {
    std::optional<std::string> key = ColumnText(s, 0), text = ColumnText(s, 1);
    if (!key || !text) return;
    Type type;
    if (typed) {
      if (sqlite3_column_type(s, 2) != SQLITE_INTEGER) return;
      int t = sqlite3_column_int(s, 2);
      if (t < 0 || t > 2) return;
      type = static_cast<Type>(t);
    } else {
      // With no type column, the text shows what it was: the unlocks are whole numbers.
      type = ParseInt(*text) ? Type::Int : ParseFloat(*text) ? Type::Float : Type::String;
    }
    into->push_back({*key, {type, *text}});
  };
  const std::string select = typed ? "SELECT key, value, type FROM settings" : "SELECT key, value FROM settings";
  if (Run(db_, select.c_str(), {}, nullptr, take) == SQLITE_DONE) return rows;
  // A damaged page ends a scan; reading again from the far end keeps the rows after it too. They
  // go last in the order they were written, so that the newest of two rows with one key wins.
  std::vector<Row> tail;
  into = &tail;
  Run(db_, (select + " ORDER BY rowid DESC").c_str(), {}, nullptr, take);
  rows.insert(rows.end(), tail.rbegin(), tail.rend());
  return rows;
}

void SettingsStore::MoveAside(const std::string& why) {
  Close();
  fs::path aside;
  for (int n = 1; n < 1000; ++n) {
    aside = file_;
    aside += ".broken-" + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(aside, ec)) break;
  }
  std::error_code ec;
  fs::rename(file_, aside, ec);
  // The journal goes with its file, so the copy set aside stays as it was.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    fs::path side = file_, sideAside = aside;
    side += suffix;
    sideAside += suffix;
    if (fs::exists(side, ec)) fs::rename(side, sideAside, ec);
  }
  Log::Warning("Settings file " + file_.string() + " could not be read (" + why + "); moved it to " + aside.string() +
               " and started a fresh one");
}

void SettingsStore::Restore(const std::vector<Row>& rows) {
  // Later rows win: in a table without a primary key the last one written is the newest.
  std::map<std::string, Value> kept;
  for (const Row& row : rows) kept[row.key] = row.value;
  Batch([&] {
    for (auto& [key, value] : kept) Write(key, value.type, value.text);
  });
  Log::Warning("Kept " + std::to_string(kept.size()) + " settings from the file set aside");
}

bool SettingsStore::Open(const fs::path& file) {
  Close();
  file_ = file;
  memory_.reset();
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::string why;
  switch (OpenFile(file, why)) {
    case Check::Ok: return true;
    case Check::Busy:
      // Someone else is writing it: their journal is theirs to finish. The file is used unchecked.
      Log::Warning("Settings file " + file.string() + " is busy (" + why + "); using it without checking it");
      return true;
    case Check::Failed: break;
  }
  std::vector<Row> rows = ReadableRows();
  Close();
  if (fs::exists(file, ec)) {
    MoveAside(why);
    if (OpenFile(file, why) == Check::Ok) {
      Restore(rows);
      return true;
    }
    Close();
  }
  Log::Error("Settings cannot be saved (" + why + "); they are kept for this run only");
  memory_ = std::make_unique<Memory>();
  for (const Row& row : rows) memory_->values[row.key] = row.value;
  return false;
}

std::optional<SettingsStore::Value> SettingsStore::Read(const std::string& key) const {
  std::optional<Value> out;
  if (!db_) {
    if (!memory_) return std::nullopt;
    auto it = memory_->values.find(key);
    if (it == memory_->values.end()) return std::nullopt;
    out = it->second;
  } else {
    Run(db_, "SELECT type, value FROM settings WHERE key = ?", {key}, nullptr, [&](sqlite3_stmt* s) {
      std::optional<std::string> text = ColumnText(s, 1);
      if (sqlite3_column_type(s, 0) != SQLITE_INTEGER || !text) return;
      int type = sqlite3_column_int(s, 0);
      if (type >= 0 && type <= 2) out = Value{static_cast<Type>(type), *text};
    });
  }
  // A value that does not read as its own type is as good as absent.
  if (out && out->type == Type::Int && !ParseInt(out->text)) return std::nullopt;
  if (out && out->type == Type::Float && !ParseFloat(out->text)) return std::nullopt;
  return out;
}

void SettingsStore::Write(const std::string& key, Type type, const std::string& text) {
  if (!db_) {
    if (!memory_) memory_ = std::make_unique<Memory>();
    memory_->values[key] = Value{type, text};
    return;
  }
  std::string error;
  if (!Exec(db_, "INSERT INTO settings(key, type, value) VALUES(?, ?, ?) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
            {key, std::to_string(static_cast<int>(type)), text}, &error)) {
    Log::Error("Setting '" + key + "' was not saved: " + error);
    if (batchDepth_ > 0) batchFailed_ = true;
  }
}

bool SettingsStore::Batch(const std::function<void()>& writes) {
  if (!db_ || batchDepth_ > 0) {
    ++batchDepth_;
    writes();
    --batchDepth_;
    return !batchFailed_;
  }
  std::string error;
  // IMMEDIATE takes the write lock now (waiting for another writer), so no write inside can be refused.
  if (!Exec(db_, "BEGIN IMMEDIATE", {}, &error)) {
    Log::Error("Settings were not saved together (" + error + "); saving them one by one");
    writes();
    return false;
  }
  batchDepth_ = 1;
  batchFailed_ = false;
  writes();
  batchDepth_ = 0;
  bool ok = !batchFailed_ && Exec(db_, "COMMIT", {}, &error);
  if (!ok) {
    Exec(db_, "ROLLBACK", {});
    Log::Error("None of the settings written together were saved" + (error.empty() ? "" : " (" + error + ")"));
  }
  batchFailed_ = false;
  return ok;
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  auto v = Read(key);
  if (!v || v->type != Type::Int) return fallback;
  return ParseInt(v->text).value_or(fallback);
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto v = Read(key);
  if (!v || v->type != Type::Float) return fallback;
  return ParseFloat(v->text).value_or(fallback);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto v = Read(key);
  if (!v || v->type != Type::String) return fallback;
  return v->text;
}

void SettingsStore::SetInt(const std::string& key, int value) { Write(key, Type::Int, std::to_string(value)); }
void SettingsStore::SetFloat(const std::string& key, float value) { Write(key, Type::Float, FloatText(value)); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Write(key, Type::String, value); }

bool SettingsStore::HasKey(const std::string& key) const { return Read(key).has_value(); }

void SettingsStore::DeleteKey(const std::string& key) {
  if (!db_) {
    if (memory_) memory_->values.erase(key);
    return;
  }
  Exec(db_, "DELETE FROM settings WHERE key = ?", {key});
}

void SettingsStore::DeleteAll() {
  if (!db_) {
    if (memory_) memory_->values.clear();
    return;
  }
  Exec(db_, "DELETE FROM settings", {});
}

SettingsStore& SettingsStore::Global() {
  static SettingsStore store;
  return store;
}

}  // namespace engine
