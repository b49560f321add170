#pragma once
#include <functional>
#include <string>

#include "engine/object/game_object.hpp"

namespace dino {

/// Creates the template "Prefabs/<name>" under parent through MgrPrefab and hands the copy to
/// onCreated. False (logged) when it cannot be made; from asset bundles the copy arrives later, so
/// that is only known then and true is returned.
bool CreateMenuObject(engine::GameObject* parent, const std::string& name,
                      std::function<void(engine::GameObject*)> onCreated);

}  // namespace dino
