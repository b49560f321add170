#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/bundle_source.hpp"
#include "engine/content/resources.hpp"
#include "engine/time/routine.hpp"

namespace engine {

/// A loaded asset bundle: a zip archive "<name>.unity3d" from the streaming-assets folder whose files
/// are read with the resource loaders (templates/X.json, sounds/X.wav, text files).
class AssetBundle {
public:
  static constexpr const char* kExtension = ".unity3d";

  /// One path segment of letters, digits, '_', '-' and '.', and not "." or "..".
  static bool IsValidName(const std::string& name);
  /// Where the bundle of that name lives: the streaming-assets folder + name + ".unity3d".
  static std::filesystem::path PathOf(const std::string& name);

  /// Opens at once; nullptr with error set when the file is missing or not a bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string& error);

  const std::string& name() const { return name_; }
  const ContentSource& source() const { return *source_; }
  bool Contains(const std::string& file) const { return source_->Exists(file); }

  /// An asset by its resource path ("Prefabs/Bullet" for a template, "car_engine" for a clip);
  /// a missing or broken member is logged and gives nullptr.
  template <class T> std::shared_ptr<T> LoadAsset(const std::string& path) const {
    source_->ForgetDamage();
    std::shared_ptr<T> asset = ResourceLoader<T>::LoadFrom(*source_, path);
    if (!asset) LogMiss(path);
    return asset;
  }

private:
  AssetBundle(std::string name, std::unique_ptr<BundleSource> source) : name_(std::move(name)), source_(std::move(source)) {}
  void LogMiss(const std::string& path) const;
  std::string name_;
  std::unique_ptr<BundleSource> source_;
};

/// A bundle on its way: done on the frame after it was asked for (a routine can co_await it), with
/// the bundle or an error text.
class AssetBundleRequest final : public AsyncOperation {
public:
  /// For "file://" + path or a plain path; it must name a bundle file directly in the streaming-assets
  /// folder. Anything else is refused at once with a log line and an error.
  static std::shared_ptr<AssetBundleRequest> FromUrl(const std::string& url);
  /// For the bundle of that name in the streaming-assets folder.
  static std::shared_ptr<AssetBundleRequest> FromName(const std::string& name);

  bool isDone() const override;
  float progress() const override { return isDone() ? 1.0f : 0.0f; }
  /// "" unless the request failed.
  const std::string& error() const;
  std::shared_ptr<AssetBundle> bundle() const;
  const std::string& url() const { return url_; }

private:
  explicit AssetBundleRequest(std::string url) : url_(std::move(url)) {}
  void Fail(const std::string& why);
  void Poll() const;

  std::string url_;
  std::filesystem::path file_;
  std::uint64_t askedFrame_ = 0;
  mutable bool done_ = false;
  mutable std::string error_;
  mutable std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine
