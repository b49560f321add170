#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/json_fwd.hpp"
#include "engine/object/math.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

/// How a keyframe moves on to the next one.
struct Curve {
  enum class Kind { Linear, Stepped, Eased };
  Kind kind = Kind::Linear;
  Ease ease = Ease::Linear;
  float Apply(float t) const { return kind == Kind::Stepped ? 0.0f : kind == Kind::Eased ? Evaluate(ease, t) : t; }
};

/// A key's optional "curve": "linear" (the default), "stepped" or an ease name. Returns an error or "".
std::string ReadCurve(const Json& key, Curve& curve);

template <class V> struct Keyframe {
  float time = 0;
  V value{};
  Curve curve;  ///< from this key to the next
};

namespace keyframe_detail {
inline float Mix(float a, float b, float t) { return math::Lerp(a, b, t); }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline bool Mix(bool a, bool, float) { return a; }
}  // namespace keyframe_detail

/// The value of keys sorted by time, at time t: held before the first key and after the last.
template <class V> V Sample(const std::vector<Keyframe<V>>& keys, float t) {
  if (keys.empty()) return V{};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe<V>& k) { return x < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float u = span > 0 ? (t - prev->time) / span : 1.0f;
  return keyframe_detail::Mix(prev->value, next->value, prev->curve.Apply(u));
}

template <class V> void SortKeys(std::vector<Keyframe<V>>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe<V>& a, const Keyframe<V>& b) { return a.time < b.time; });
}

}  // namespace engine
