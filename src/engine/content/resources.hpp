#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

/// Where content files come from: the resources folder, or an asset bundle. Paths use '/'.
class ContentSource {
public:
  virtual ~ContentSource() = default;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  /// The same, saying in why what is wrong when the file is there but cannot be read (damaged, over
  /// the size cap); why stays "" when there is simply no such file.
  virtual std::optional<std::string> ReadChecked(const std::string& path, std::string& why) const {
    auto text = Read(path);
    if (!text && Exists(path)) why = "cannot be read";
    return text;
  }
  virtual bool Exists(const std::string& path) const = 0;
  /// Every file path below dir (recursive) that ends in extension.
  virtual std::vector<std::string> List(const std::string& dir, const std::string& extension) const = 0;
  /// How errors name the file.
  virtual std::string Label(const std::string& path) const { return path; }
};

class FolderSource final : public ContentSource {
public:
  explicit FolderSource(std::filesystem::path root) : root_(std::move(root)) {}
  std::optional<std::string> Read(const std::string& path) const override;
  bool Exists(const std::string& path) const override;
  std::vector<std::string> List(const std::string& dir, const std::string& extension) const override;
  std::string Label(const std::string& path) const override { return (root_ / path).string(); }
  const std::filesystem::path& root() const { return root_; }

private:
  std::filesystem::path root_;
};

/// No content file is read past this size (a picture, a clip or a scene); nothing is reserved for a
/// bigger one.
inline constexpr std::uintmax_t kMaxContentFileBytes = 64u << 20;

/// Several sources searched in order: a path is read from the first that has it.
class SearchPath final : public ContentSource {
public:
  explicit SearchPath(std::vector<const ContentSource*> sources) : sources_(std::move(sources)) {}
  std::optional<std::string> Read(const std::string& path) const override;
  std::optional<std::string> ReadChecked(const std::string& path, std::string& why) const override;
  bool Exists(const std::string& path) const override;
  std::vector<std::string> List(const std::string& dir, const std::string& extension) const override;
  std::string Label(const std::string& path) const override;

private:
  std::vector<const ContentSource*> sources_;
};

/// A text file of the resources.
struct TextAsset {
  std::string path;
  std::string text;
};

/// An object template (engine/content/template.hpp, for the units that read its JSON).
struct Template;

/// Loads one resource type from a resource path; specialise for each type the engine serves.
template <class T> struct ResourceLoader;

/// Each loader reads from any content source (LoadFrom: a bundle, say); Load reads the resources.
template <> struct ResourceLoader<TextAsset> {
  /// Tries the path as given, then with ".json" and ".txt".
  static std::shared_ptr<TextAsset> LoadFrom(const ContentSource& source, const std::string& path);
  static std::shared_ptr<TextAsset> Load(const std::string& path);
};
template <> struct ResourceLoader<Template> {
  /// templates/<path>.json
  static std::shared_ptr<Template> LoadFrom(const ContentSource& source, const std::string& path);
  static std::shared_ptr<Template> Load(const std::string& path);
};

/// The built-in resources: the assets folder, then the folder of files the build generates (sound
/// clips, bundles); typed lookup by path, with a cache.
class Resources {
public:
  static void SetRoot(const std::filesystem::path& root);
  static const FolderSource& Source();
  static std::filesystem::path Root();
  /// The build's generated files (DC_GENERATED_DIR); searched after the root.
  static void SetGeneratedRoot(const std::filesystem::path& root);
  static std::filesystem::path GeneratedRoot();
  /// The root and the generated root, in that order.
  static const ContentSource& All();

  static std::optional<std::string> ReadText(const std::string& path) { return All().Read(path); }
  static bool Exists(const std::string& path) { return All().Exists(path); }

  /// nullptr when there is no such resource; nothing is logged (callers decide).
  template <class T> static std::shared_ptr<T> Load(const std::string& path) {
    auto key = std::make_pair(std::type_index(typeid(T)), path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
    std::shared_ptr<T> loaded = ResourceLoader<T>::Load(path);
    if (loaded) cache[key] = loaded;
    return loaded;
  }

  /// Drops cached resources that nothing else holds.
  static void UnloadUnused();
  static void ClearCache() { Cache().clear(); }
  static std::size_t CachedCount() { return Cache().size(); }

private:
  using Key = std::pair<std::type_index, std::string>;
  static std::map<Key, std::shared_ptr<void>>& Cache();
};

}  // namespace engine
