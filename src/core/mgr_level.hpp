#pragma once
#include "engine/object/component.hpp"

namespace dino {

class MgrLevel : public engine::Component {};

}  // namespace dino
