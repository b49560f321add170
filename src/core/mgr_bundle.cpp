/*
 * Loads asset bundles by name from the streaming assets folder and keeps them until unloaded.
 * Callers waiting for the same bundle share one request. The first of them stores the result or
 * logs the error, and the rest just read it.
 */
#include "core/mgr_bundle.hpp"

#include <fmt/format.h>

#include "engine/platform/platform.hpp"

namespace dino {

void MgrBundle::Awake() {
  std::string folder = engine::Platform::streamingAssetsDir().generic_string();
  bundlePath = engine::Platform::IsAndroid() ? folder + "/" : "file://" + folder + "/";
}

std::shared_ptr<engine::AssetBundle> MgrBundle::Find(const std::string& name) const {
  auto it = bundles.find(name);
  return it == bundles.end() ? nullptr : it->second;
}

void MgrBundle::UnloadAll(bool) { bundles.clear(); }

void MgrBundle::Unload(const std::string& name, bool) { bundles.erase(name); }

engine::Routine MgrBundle::LoadBundle(std::string name) {
  std::shared_ptr<engine::AssetBundle> ignored;
  co_await LoadBundle(std::move(name), ignored);
}

// out is written after the wait, so the caller's variable must live until the routine ends.
engine::Routine MgrBundle::LoadBundle(std::string name, std::shared_ptr<engine::AssetBundle>& out) {
  if ((out = Find(name))) co_return;
  auto& request = inFlight_[name];
  bool mine = !request;
  if (mine) request = engine::AssetBundleRequest::FromUrl(bundlePath + name + BundleExtension);
  auto pending = request;
  co_await pending;
  out = pending->bundle();
  if (!mine) co_return;  // the first asker stores (or reports) it
  // Erased on failure too, so a later call makes a new request.
  inFlight_.erase(name);
  if (!pending->error().empty()) {
    engine::Log::Error(name + " : " + pending->error());
    co_return;
  }
  engine::Log::Info(fmt::format("{} load over !", name));
  if (!Contains(name)) bundles[name] = pending->bundle();
}

}  // namespace dino
