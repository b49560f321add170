/*
 * Asks the prefab manager for a menu template and tells from its callback whether the object was
 * made.
 */
#include "menus/menu_create.hpp"

#include <memory>

#include "core/app.hpp"
#include "core/mgr_prefab.hpp"
#include "engine/log/log.hpp"

namespace dino {

bool CreateMenuObject(engine::GameObject* parent, const std::string& name,
                      std::function<void(engine::GameObject*)> onCreated) {
  MgrPrefab* prefabs = App::GetPrefab();
  App* app = App::GetInstance();
  if (!prefabs || !app) return false;
  // The flag is shared because with bundles the callback can run after this function has returned,
  // when a plain local would be gone.
  auto made = std::make_shared<bool>(false);
  prefabs->Create(parent, name, [made, onCreated](engine::GameObject* obj) {
    *made = true;
    if (onCreated) onCreated(obj);
  });
  // The built-in resources answer at once.
  if (*made || app->_AssetType == AssetType::Bundle) return true;
  engine::Log::Warning("The menus have no template 'Prefabs/" + name + "'");
  return false;
}

}  // namespace dino
