/*
 * Opens zip bundles from the streaming-assets folder, either directly or through a request that
 * finishes on a later frame. A request's factory checks the name or address first and either fails
 * it at once or stores the file path. No thread is involved: isDone, error and bundle all call
 * Poll, and the first such call on a later frame does the loading. The outcome is then kept for
 * good.
 */
#include "engine/content/asset_bundle.hpp"

#include <algorithm>
#include <cctype>

#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace fs = std::filesystem;

bool AssetBundle::IsValidName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
  });
}

fs::path AssetBundle::PathOf(const std::string& name) { return Platform::streamingAssetsDir() / (name + kExtension); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const fs::path& file, std::string& error) {
  auto source = BundleSource::Open(file, error);
  if (!source) return nullptr;
  std::string name = file.filename().string();
  // Strips the extension, so "city.unity3d" becomes "city". The size test leaves a file called
  // just ".unity3d" its whole name, so the name is not emptied.
  if (name.size() > std::char_traits<char>::length(kExtension) && name.ends_with(kExtension))
    name.resize(name.size() - std::char_traits<char>::length(kExtension));
  return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(name), std::move(source)));
}

void AssetBundle::LogMiss(const std::string& path) const {
  // LoadAsset clears the damage before loading, so a text here belongs to this load: the entry
  // exists but could not be read.
  if (!source_->damage().empty()) Log::Error("bundle " + name_ + ": asset '" + path + "' is damaged (" + source_->damage() + ")");
  else Log::Warning("bundle " + name_ + ": no asset '" + path + "'");
}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::FromName(const std::string& name) {
  auto request = std::shared_ptr<AssetBundleRequest>(new AssetBundleRequest(name));
  request->askedFrame_ = Time::frameCount;
  if (!AssetBundle::IsValidName(name))
    request->Fail("refused bundle name '" + name + "': one path segment of letters, digits, '_', '-' and '.'");
  else
    request->file_ = AssetBundle::PathOf(name);
  return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::FromUrl(const std::string& url) {
  auto request = std::shared_ptr<AssetBundleRequest>(new AssetBundleRequest(url));
  request->askedFrame_ = Time::frameCount;
  std::string path = url;
  if (path.rfind("file://", 0) == 0) path.erase(0, 7);
  else if (path.find("://") != std::string::npos) {
    request->Fail("refused bundle '" + url + "': bundles are read from file:// addresses only");
    return request;
  }
  fs::path p(path);
  std::string file = p.filename().string();
  // Looks at the path as given, because the normalising below folds ".." parts away and would hide
  // them.
  bool hasDotDot = std::any_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
  bool named = file.size() > std::char_traits<char>::length(AssetBundle::kExtension) && file.ends_with(AssetBundle::kExtension);
  std::string name = named ? file.substr(0, file.size() - std::char_traits<char>::length(AssetBundle::kExtension)) : file;
  bool inFolder = p.parent_path().lexically_normal() == Platform::streamingAssetsDir().lexically_normal();
  if (hasDotDot || !named || !AssetBundle::IsValidName(name) || !inFolder) {
    request->Fail("refused bundle '" + url + "': it must be <name>" + AssetBundle::kExtension +
                  " in the streaming-assets folder, the name one path segment of letters, digits, '_', '-' and '.'");
    return request;
  }
  request->file_ = p;
  return request;
}

// Setting done_ here keeps Poll from ever trying to load a refused request.
void AssetBundleRequest::Fail(const std::string& why) {
  Log::Warning(why);
  done_ = true;
  error_ = why;
}

// A request made in frame 10 loads on the first query in frame 11 or later, inside that query. It
// is const because the getters call it, hence the mutable result fields. done_ is set before
// loading, so a failed load is not tried again.
void AssetBundleRequest::Poll() const {
  if (done_ || Time::frameCount <= askedFrame_) return;
  done_ = true;
  bundle_ = AssetBundle::LoadFromFile(file_, error_);
  if (!bundle_) Log::Warning("bundle: " + error_);
}

bool AssetBundleRequest::isDone() const {
  Poll();
  return done_;
}

const std::string& AssetBundleRequest::error() const {
  Poll();
  return error_;
}

std::shared_ptr<AssetBundle> AssetBundleRequest::bundle() const {
  Poll();
  return bundle_;
}

}  // namespace engine
