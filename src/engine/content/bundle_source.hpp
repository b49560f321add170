#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/resources.hpp"

namespace engine {

/// The files of a zip archive (libzip) as a content source, so bundles are read by the same loaders
/// as the resources folder. The archive stays open while the source lives.
class BundleSource final : public ContentSource {
public:
  /// nullptr with error set when the file is missing or not a zip archive.
  static std::unique_ptr<BundleSource> Open(const std::filesystem::path& file, std::string& error);
  ~BundleSource() override;

  /// Largest entry read, whatever the archive claims.
  static constexpr std::uint64_t kMaxEntryBytes = kMaxContentFileBytes;

  std::optional<std::string> Read(const std::string& path) const override;
  std::optional<std::string> ReadChecked(const std::string& path, std::string& why) const override;
  bool Exists(const std::string& path) const override;
  std::vector<std::string> List(const std::string& dir, const std::string& extension) const override;
  std::string Label(const std::string& path) const override { return file_.string() + ":" + path; }
  const std::filesystem::path& file() const { return file_; }
  /// Why the last read of an entry that exists failed, until Forget(); "" when none did.
  const std::string& damage() const { return damage_; }
  void ForgetDamage() const { damage_.clear(); }

private:
  BundleSource(void* archive, std::filesystem::path file, std::uint64_t bytes)
      : archive_(archive), file_(std::move(file)), archiveBytes_(bytes) {}
  std::optional<std::string> ReadEntry(std::int64_t index, std::string& why) const;
  void* archive_;  // zip_t
  std::filesystem::path file_;
  std::uint64_t archiveBytes_;
  mutable std::string damage_;
};

}  // namespace engine
