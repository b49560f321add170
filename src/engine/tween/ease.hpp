#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// The standard easing curves. Tweens that name none use OutQuad.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InSine, OutSine, InOutSine,
  OutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased fraction for t in [0, 1]: 0 at 0 and 1 at 1; OutBack overshoots above 1 on the way.
float Evaluate(Ease ease, float t);

/// "linear", "inQuad", "outQuad", "inOutQuad", ... as content names them.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
