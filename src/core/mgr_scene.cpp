/*
 * On waking, the component passes itself to App as scene.
 */
#include "core/mgr_scene.hpp"

#include "core/app.hpp"

namespace dino {

void MgrScene::Awake() { App::SetScene(this); }

}  // namespace dino
