/*
 * Turns a key's optional curve name into its easing; "linear" or no name leaves the passed curve
 * untouched, so callers hand in a default-built one.
 */
#include "engine/anim/keyframe.hpp"

#include "engine/content/json.hpp"

namespace engine {

std::string ReadCurve(const Json& key, Curve& curve) {
  auto it = key.find("curve");
  if (it == key.end()) return {};
  if (!it->is_string()) return "'curve' should be a name";
  std::string name = it->get<std::string>();
  if (name == "linear") return {};
  if (name == "stepped") {
    curve.kind = Curve::Kind::Stepped;
    return {};
  }
  auto ease = EaseFromName(name);
  if (!ease) return "unknown curve '" + name + "'";
  curve.kind = Curve::Kind::Eased;
  curve.ease = *ease;
  return {};
}

}  // namespace engine
