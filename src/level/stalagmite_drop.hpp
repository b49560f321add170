#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/math.hpp"
#include "engine/time/routine.hpp"

namespace dino {

/// What the sea levels' battles drop from the cave roof on each strike of the boss.
struct StalagmiteDrop {
  engine::TemplateRef stalagmite;  ///< one falling stalagmite
  int count = 0;                   ///< stones per strike; none for 0 or less
  float interval = 0;              ///< seconds between two stones
  engine::Vec2 leftDown{};         ///< the rectangle they appear in
  engine::Vec2 rightUp{};
};

/// Drops drop.count stones one by one, each at a random point of the rectangle, falling at once.
/// Several may run side by side (one per strike).
engine::Routine DropStalagmites(StalagmiteDrop drop);

}  // namespace dino
