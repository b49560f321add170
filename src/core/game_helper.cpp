#include "core/game_helper.hpp"

#include <algorithm>
#include <cmath>

namespace dino {

using engine::Vec2;

Vec2 GameHelper::BezierPoint(Vec2 p0, Vec2 p1, float t) {
  float b = 0.2f * (p0.x - p1.x);
  float c = 0.2f * (p1.y - p0.y);
  Vec2 c1{p0.x + b, p1.y - c};
  Vec2 c2{p0.x - b, p1.y + c};
  float u = 1 - t;
  return p0 * (u * u * u) + c1 * (3 * t * u * u) + c2 * (3 * t * t * u) + p1 * (t * t * t);
}

void GameHelper::ParabolaCoefficients(Vec2 p0, Vec2 p1, float& b, float& c) {
  const float a = Gravity;
  if (std::fabs(p1.x - p0.x) < 1e-6f) {
    b = -2 * a * p0.x;  // top of the arc at that x; dividing by the zero width would give NaN
  } else {
    b = ((p1.y - p0.y) - a * (p1.x * p1.x - p0.x * p0.x)) / (p1.x - p0.x);
  }
  c = p0.y - a * p0.x * p0.x - b * p0.x;
}

Vec2 GameHelper::ParabolaPoint(Vec2 p0, Vec2 p1, float x) {
  float b, c;
  ParabolaCoefficients(p0, p1, b, c);
  return {x, Gravity * x * x + b * x + c};
}

float GameHelper::ParabolaSlope(Vec2 p0, Vec2 p1, float x) {
  float b, c;
  ParabolaCoefficients(p0, p1, b, c);
  return 2 * Gravity * x + b;
}

std::vector<engine::Vec3> GameHelper::GetPositions(const std::vector<const engine::Transform*>& transforms, int offset) {
  offset = std::max(0, offset);
  std::vector<engine::Vec3> out(static_cast<std::size_t>(offset) + transforms.size());
  for (std::size_t i = 0; i < transforms.size(); ++i)
    if (transforms[i]) out[static_cast<std::size_t>(offset) + i] = transforms[i]->position();
  return out;
}

}  // namespace dino
