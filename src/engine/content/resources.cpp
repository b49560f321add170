#include "engine/content/resources.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log/log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
bool SafeRelative(const std::string& path) {
  // Content paths stay inside their folder.
  fs::path p(path);
  if (p.is_absolute()) return false;
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

std::optional<std::string> FolderSource::Read(const std::string& path) const {
  if (!SafeRelative(path)) return std::nullopt;
  std::error_code ec;
  fs::path full = root_ / path;
  if (!fs::is_regular_file(full, ec)) return std::nullopt;
  std::ifstream in(full, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool FolderSource::Exists(const std::string& path) const {
  std::error_code ec;
  return SafeRelative(path) && fs::is_regular_file(root_ / path, ec);
}

std::vector<std::string> FolderSource::List(const std::string& dir, const std::string& extension) const {
  std::vector<std::string> out;
  std::error_code ec;
  fs::path base = root_ / dir;
  if (!fs::is_directory(base, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(base, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file()) continue;
    std::string rel = fs::relative(it->path(), root_, ec).generic_string();
    if (rel.size() >= extension.size() && rel.compare(rel.size() - extension.size(), extension.size(), extension) == 0)
      out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

namespace {
fs::path& RootPath() {
  static fs::path root = DC_ASSET_DIR;
  return root;
}
std::unique_ptr<FolderSource>& SourcePtr() {
  static std::unique_ptr<FolderSource> source = std::make_unique<FolderSource>(RootPath());
  return source;
}
}  // namespace

void Resources::SetRoot(const fs::path& root) {
  RootPath() = root;
  SourcePtr() = std::make_unique<FolderSource>(root);
  ClearCache();
}

const FolderSource& Resources::Source() { return *SourcePtr(); }
fs::path Resources::Root() { return RootPath(); }

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Cache() {
  static std::map<Key, std::shared_ptr<void>> cache;
  return cache;
}

void Resources::UnloadUnused() {
  std::erase_if(Cache(), [](auto& kv) { return kv.second.use_count() <= 1; });
}

std::shared_ptr<TextAsset> ResourceLoader<TextAsset>::Load(const std::string& path) {
  for (const char* ext : {"", ".json", ".txt"}) {
    if (auto text = Resources::ReadText(path + ext)) return std::make_shared<TextAsset>(TextAsset{path, std::move(*text)});
  }
  return nullptr;
}

std::shared_ptr<Template> ResourceLoader<Template>::Load(const std::string& path) {
  std::string file = "templates/" + path + ".json";
  auto text = Resources::ReadText(file);
  if (!text) return nullptr;
  std::string error;
  auto json = ParseJson(*text, error);
  std::string label = Resources::Source().Label(file);
  if (!json) {
    Log::Error(label + ": " + error);
    return nullptr;
  }
  if (!json->is_object() || !json->contains("object") || !(*json)["object"].is_object()) {
    Log::Error(label + ": a template holds one \"object\"");
    return nullptr;
  }
  return std::make_shared<Template>(Template{path, label, std::move((*json)["object"])});
}

}  // namespace engine
