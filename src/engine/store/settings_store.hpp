#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

/// Typed key-value settings in SQLite. Every write is committed before the call returns, so a crash
/// right after it loses nothing. A file that fails its checks (damaged, cut short, foreign tables,
/// the wrong columns) is moved aside and a fresh one begun with every row that could still be read.
/// A file another writer holds is waited for and then used as it is, never taken for damage.
class SettingsStore {
public:
  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// Opens (or creates) the file; false only when not even a fresh file could be made, in which case
  /// the store keeps values in memory for this run.
  bool Open(const std::filesystem::path& file);
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Runs `writes` as one transaction: when it returns, all of the writes made inside are on disk,
  /// or none of them (an error is logged and false returned). A call inside another joins it.
  bool Batch(const std::function<void()>& writes);

  /// The process-wide store the game uses (opened by the Engine under the data folder).
  static SettingsStore& Global();

private:
  enum class Type { Int = 0, Float = 1, String = 2 };
  struct Value {
    Type type;
    std::string text;
  };
  struct Row {
    std::string key;
    Value value;
  };
  enum class Check { Ok, Busy, Failed };
  std::optional<Value> Read(const std::string& key) const;
  void Write(const std::string& key, Type type, const std::string& text);
  Check OpenFile(const std::filesystem::path& file, std::string& why);
  std::vector<Row> ReadableRows() const;
  void MoveAside(const std::string& why);
  void Restore(const std::vector<Row>& rows);

  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
  // Used only when no file could be opened at all.
  struct Memory;
  std::unique_ptr<Memory> memory_;
};

}  // namespace engine
