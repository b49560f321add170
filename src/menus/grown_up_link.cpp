#include "menus/grown_up_link.hpp"

#include "core/app.hpp"
#include "core/mgr_prefab.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"

namespace dino {

void BehindKidLock(std::function<void()> action) {
  App* app = App::GetInstance();
  if (!app || !app->_UseKidLock) {
    if (action) action();
    return;
  }
  MgrPrefab* prefabs = App::GetPrefab();
  // Without the lock the link stays closed: a child must not get past it by a missing view.
  if (!prefabs || !prefabs->ShowNumLock(std::move(action))) engine::Log::Warning("The number lock could not open; the link stays closed");
}

void OpenLinkBehindKidLock(const std::string& url) {
  if (url.empty()) {
    engine::Log::Warning("No address to open");
    return;
  }
  BehindKidLock([url] { engine::Platform::OpenURL(url); });
}

}  // namespace dino
