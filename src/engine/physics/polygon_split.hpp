#pragma once
#include <vector>

#include "engine/object/math.hpp"

namespace engine::physics_detail {

/// Splits a simple outline (either winding) into convex pieces of at most maxVertices, each
/// counter-clockwise. Slivers too thin for Box2D are dropped. An outline that is not simple
/// (it crosses itself) gives the pieces found before the crossing stopped the split.
std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& outline, std::size_t maxVertices);

/// Whether a counter-clockwise polygon is strictly convex enough for Box2D and not a sliver.
bool UsablePiece(const std::vector<Vec2>& piece);

}  // namespace engine::physics_detail
