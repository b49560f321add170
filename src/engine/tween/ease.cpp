/*
 * Maps linear progress to eased progress and converts curves to and from their content names.
 * Evaluate settles both ends first and then picks a formula, most of them built on three shared
 * power helpers. The name functions use the enum value as an index into one table.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The order must match the Ease enumerators, because both name functions cast between index and
// enum. A new curve needs its name at the same position and the array size raised.
constexpr std::array<std::string_view, 20> kNames = {
    "linear",  "inQuad",  "outQuad",  "inOutQuad",  "inCubic", "outCubic", "inOutCubic",
    "inQuart", "outQuart", "inOutQuart", "inQuint", "outQuint", "inOutQuint", "inExpo",
    "outExpo", "inOutExpo", "inSine", "outSine", "inOutSine", "outBack"};

float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
// Two half-size curves that meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float InOutPower(float t, int n) {
  return t < 0.5f ? 0.5f * std::pow(2.0f * t, static_cast<float>(n))
                  : 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), static_cast<float>(n));
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The exact ends matter for the exponential curves, whose formulas miss them: InExpo at 0 would
  // give 2^-10 instead of 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InSine: return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine: return std::sin(t * pi / 2.0f);
    case Ease::InOutSine: return -0.5f * (std::cos(pi * t) - 1.0f);
    case Ease::OutBack: {
      constexpr float s = 1.70158f;  // the usual overshoot of about 10 %
      // u runs from -1 to 0, so the curve ends at 1. At t = 0.5 it is already about 1.088, past
      // the end value.
      float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
  }
  return t;
}

// The match is exact and case-sensitive; an unknown name gives nullopt, so the caller chooses the
// fallback.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  // A value outside the table reads as "linear", in line with Evaluate, which returns t for it.
  auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : "linear";
}

}  // namespace engine
