#pragma once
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

  std::optional<std::string> Read(const std::string& path) const override;
  bool Exists(const std::string& path) const override;
  std::vector<std::string> List(const std::string& dir, const std::string& extension) const override;
  std::string Label(const std::string& path) const override { return file_.string() + ":" + path; }
  const std::filesystem::path& file() const { return file_; }

private:
  BundleSource(void* archive, std::filesystem::path file) : archive_(archive), file_(std::move(file)) {}
  void* archive_;  // zip_t
  std::filesystem::path file_;
};

}  // namespace engine
