#include "engine/store/settings_store.hpp"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <functional>
#include <map>

#include "engine/log/log.hpp"

namespace engine {
namespace fs = std::filesystem;

struct SettingsStore::Memory {
  std::map<std::string, Value> values;
};

namespace {

// One statement with bound text parameters; steps it and hands each row to the callback.
bool Exec(sqlite3* db, const char* sql, std::initializer_list<std::string> params, std::string* error = nullptr,
          const std::function<void(sqlite3_stmt*)>& row = {}) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    if (error) *error = sqlite3_errmsg(db);
    return false;
  }
  int i = 1;
  for (auto& p : params) sqlite3_bind_text(stmt, i++, p.c_str(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    if (row) row(stmt);
  bool ok = rc == SQLITE_DONE;
  if (!ok && error) *error = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  return ok;
}

std::string FloatText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() { Close(); }

void SettingsStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SettingsStore::OpenFile(const fs::path& file, std::string& why) {
  if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_) : "cannot open";
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // FULL: a write is on disk when the call returns, even if the process is killed next.
  if (!Exec(db_, "PRAGMA synchronous=FULL", {}, &why)) return false;
  std::string check;
  if (!Exec(db_, "PRAGMA quick_check", {}, &why, [&](sqlite3_stmt* s) {
        if (check.empty()) check = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      }))
    return false;
  if (check != "ok") {
    why = "integrity check: " + check;
    return false;
  }
  bool foreign = false;
  if (!Exec(db_, "SELECT name FROM sqlite_master WHERE type='table'", {}, &why, [&](sqlite3_stmt* s) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (name != "settings") foreign = true;
      }))
    return false;
  if (foreign) {
    why = "not a settings file (other tables)";
    return false;
  }
  if (!Exec(db_, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value TEXT NOT NULL)",
            {}, &why))
    return false;
  if (!Exec(db_, "SELECT key, type, value FROM settings LIMIT 1", {}, &why)) {
    why = "not a settings file (" + why + ")";
    return false;
  }
  return true;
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
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    fs::path side = file_;
    side += suffix;
    fs::remove(side, ec);
  }
  Log::Warning("Settings file " + file_.string() + " could not be read (" + why + "); moved it to " + aside.string() +
               " and started a fresh one");
}

bool SettingsStore::Open(const fs::path& file) {
  Close();
  file_ = file;
  memory_.reset();
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::string why;
  if (OpenFile(file, why)) return true;
  Close();
  if (fs::exists(file, ec)) {
    MoveAside(why);
    if (OpenFile(file, why)) return true;
    Close();
  }
  Log::Error("Settings cannot be saved (" + why + "); they are kept for this run only");
  memory_ = std::make_unique<Memory>();
  return false;
}

std::optional<SettingsStore::Value> SettingsStore::Read(const std::string& key) const {
  if (!db_) {
    if (!memory_) return std::nullopt;
    auto it = memory_->values.find(key);
    if (it == memory_->values.end()) return std::nullopt;
    return it->second;
  }
  std::optional<Value> out;
  Exec(db_, "SELECT type, value FROM settings WHERE key = ?", {key}, nullptr, [&](sqlite3_stmt* s) {
    out = Value{static_cast<Type>(sqlite3_column_int(s, 0)), reinterpret_cast<const char*>(sqlite3_column_text(s, 1))};
  });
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
            {key, std::to_string(static_cast<int>(type)), text}, &error))
    Log::Error("Setting '" + key + "' was not saved: " + error);
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  auto v = Read(key);
  if (!v || v->type != Type::Int) return fallback;
  int out = fallback;
  std::from_chars(v->text.data(), v->text.data() + v->text.size(), out);
  return out;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto v = Read(key);
  if (!v || v->type != Type::Float) return fallback;
  try {
    return std::stof(v->text);
  } catch (...) {
    return fallback;
  }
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
