#pragma once
#include "engine/object/component.hpp"

namespace dino {

class MgrBundle : public engine::Component {};

}  // namespace dino
