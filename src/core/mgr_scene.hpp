#pragma once
#include "engine/object/component.hpp"

namespace dino {

/// Base of the menu screens' scene scripts: each registers itself with App when it wakes.
class MgrScene : public engine::Component {
public:
  void Awake() override;
};

}  // namespace dino
