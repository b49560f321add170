#pragma once
#include "engine/object/component.hpp"

namespace dino {

class MgrAudio : public engine::Component {};

}  // namespace dino
