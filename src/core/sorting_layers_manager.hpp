#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Layer-ordering settings kept with a scene for the artists' tools; nothing reads them at run time.
class SortingLayersManager : public engine::Component {
public:
  bool isAutoSort = true;
  engine::Handle<engine::GameObject> root;
  std::string sortingLayerGroupName;
  int layerInterval = 1;

  static void Describe(engine::Fields<SortingLayersManager>& f) {
    f.Add("isAutoSort", &SortingLayersManager::isAutoSort).Add("root", &SortingLayersManager::root);
    f.Add("sortingLayerGroupName", &SortingLayersManager::sortingLayerGroupName);
    f.Add("layerInterval", &SortingLayersManager::layerInterval);
  }
};

}  // namespace dino
