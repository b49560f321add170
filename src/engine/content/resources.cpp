/*
 * Finds content files in folders and turns them into typed resources. A load goes from the cache
 * to a type's loader, then to the combined search path, which asks the asset folder first and the
 * generated folder second. Replacing either root rebuilds the folder sources and empties the
 * cache, so later loads do not return what was read from the old folder.
 */
#include "engine/content/resources.hpp"

#include <algorithm>
#include <fstream>
#include <new>
#include <sstream>

#include "engine/content/template.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
// A test of the path's text alone, without touching the disk. Whole components are compared, so
// "a/../b.json" is refused although it would end up inside the folder, while "a..b.json" passes.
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
  // On failure file_size returns the largest uintmax_t and sets ec, so a file whose size cannot be
  // had is refused as well, before any of it is read.
  if (fs::file_size(full, ec) > kMaxContentFileBytes || ec) {
    Log::Error(full.string() + ": over the content size cap of " + std::to_string(kMaxContentFileBytes) + " bytes");
    return std::nullopt;
  }
  std::ifstream in(full, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  } catch (const std::bad_alloc&) {
    Log::Error(full.string() + ": out of memory reading it");
    return std::nullopt;
  }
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
    // Relative to the root, not to dir, so a result can go straight back into Read: listing
    // "templates" gives "templates/Prefabs/Bullet.json". The generic form keeps '/' on every
    // platform.
    std::string rel = fs::relative(it->path(), root_, ec).generic_string();
    if (rel.size() >= extension.size() && rel.compare(rel.size() - extension.size(), extension.size(), extension) == 0)
      out.push_back(rel);
  }
  // Directory iteration has no specified order; sorting makes the list the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::string> SearchPath::Read(const std::string& path) const {
  for (const ContentSource* s : sources_)
    if (auto text = s->Read(path)) return text;
  return std::nullopt;
}

// The caller must pass why empty: it is not cleared here, and leftover text would end the search
// at the first source.
std::optional<std::string> SearchPath::ReadChecked(const std::string& path, std::string& why) const {
  for (const ContentSource* s : sources_) {
    auto text = s->ReadChecked(path, why);
    // A file that is present but unreadable ends the search with its reason, so a copy in a later
    // source does not hide the damage. Read, in contrast, moves on to the next source.
    if (text || !why.empty()) return text;
  }
  return std::nullopt;
}

bool SearchPath::Exists(const std::string& path) const {
  return std::any_of(sources_.begin(), sources_.end(), [&](const ContentSource* s) { return s->Exists(path); });
}

std::vector<std::string> SearchPath::List(const std::string& dir, const std::string& extension) const {
  std::vector<std::string> out;
  for (const ContentSource* s : sources_) {
    auto part = s->List(dir, extension);
    out.insert(out.end(), part.begin(), part.end());
  }
  std::sort(out.begin(), out.end());
  // unique removes only neighbouring duplicates, so it relies on the sort above; a path present in
  // both folders is listed once.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::string SearchPath::Label(const std::string& path) const {
  for (const ContentSource* s : sources_)
    if (s->Exists(path)) return s->Label(path);
  // When no source has the file, the first one names it, so an error about a missing file still
  // points to a definite place.
  return sources_.empty() ? path : sources_.front()->Label(path);
}

namespace {
#ifndef DC_GENERATED_DIR
#define DC_GENERATED_DIR ""
#endif
// Owns the two folder sources, while the search path holds bare pointers to them, so they must be
// replaced together in Rebuild. A reference obtained from Resources::Source() ends with the next
// change of either root; one from Resources::All() stays valid and sees the new folders.
struct ResourceRoots {
  fs::path root = DC_ASSET_DIR;
  fs::path generated = DC_GENERATED_DIR;
  std::unique_ptr<FolderSource> rootSource;
  std::unique_ptr<FolderSource> generatedSource;
  SearchPath all{{}};
  ResourceRoots() { Rebuild(); }
  void Rebuild() {
    rootSource = std::make_unique<FolderSource>(root);
    generatedSource = std::make_unique<FolderSource>(generated);
    // No generated root (a build without the generator): never fall back to the working folder.
    if (generated.empty()) all = SearchPath({rootSource.get()});
    else all = SearchPath({rootSource.get(), generatedSource.get()});
  }
};
ResourceRoots& Roots() {
  static ResourceRoots roots;
  return roots;
}
}  // namespace

void Resources::SetRoot(const fs::path& root) {
  // Stored before Rebuild, which creates the folder sources from these paths.
  Roots().root = root;
  Roots().Rebuild();
  ClearCache();
}

void Resources::SetGeneratedRoot(const fs::path& root) {
  Roots().generated = root;
  Roots().Rebuild();
  ClearCache();
}

const FolderSource& Resources::Source() { return *Roots().rootSource; }
fs::path Resources::Root() { return Roots().root; }
fs::path Resources::GeneratedRoot() { return Roots().generated; }
const ContentSource& Resources::All() { return Roots().all; }

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Cache() {
  static std::map<Key, std::shared_ptr<void>> cache;
  return cache;
}

void Resources::UnloadUnused() {
  // A count of 1 is the cache's own pointer. Resources still held elsewhere stay, so another Load
  // keeps returning the same object instead of a second copy.
  std::erase_if(Cache(), [](auto& kv) { return kv.second.use_count() <= 1; });
}

std::shared_ptr<TextAsset> ResourceLoader<TextAsset>::LoadFrom(const ContentSource& source, const std::string& path) {
  // "Text/intro" is tried as "Text/intro", "Text/intro.json" and "Text/intro.txt", and the first
  // hit wins. The asset keeps the path as asked for, without the added extension.
  for (const char* ext : {"", ".json", ".txt"}) {
    if (auto text = source.Read(path + ext)) return std::make_shared<TextAsset>(TextAsset{path, std::move(*text)});
  }
  return nullptr;
}

std::shared_ptr<TextAsset> ResourceLoader<TextAsset>::Load(const std::string& path) {
  return LoadFrom(Resources::All(), path);
}

std::shared_ptr<Template> ResourceLoader<Template>::Load(const std::string& path) {
  return LoadFrom(Resources::All(), path);
}

std::shared_ptr<Template> ResourceLoader<Template>::LoadFrom(const ContentSource& source, const std::string& path) {
  std::string file = "templates/" + path + ".json";
  std::string error;
  auto text = source.ReadChecked(file, error);
  std::string label = source.Label(file);
  if (!text) {
    // An empty error means there is no such file, which returns null silently; a file that exists
    // but cannot be read is logged.
    if (!error.empty()) Log::Error(label + ": " + error);
    return nullptr;
  }
  auto json = ParseJson(*text, error);
  if (!json) {
    Log::Error(label + ": " + error);
    return nullptr;
  }
  // A scene part is accepted only without an "object" key; when both are present, the file is
  // treated as a single-object template below.
  if (json->is_object() && json->contains("objects") && (*json)["objects"].is_array() && !json->contains("object"))
    return std::make_shared<Template>(Template{path, label, std::move((*json)["objects"])});
  if (!json->is_object() || !json->contains("object") || !(*json)["object"].is_object()) {
    Log::Error(label + ": a template holds one \"object\" (or a scene part, \"objects\")");
    return nullptr;
  }
  return std::make_shared<Template>(Template{path, label, std::move((*json)["object"])});
}

}  // namespace engine
