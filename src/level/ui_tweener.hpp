#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"
#include "engine/tween/tween.hpp"

namespace dino {

/// What a UITweener drives on its object: the widgets' (and sprites') colour or alpha, or the local
/// scale or position.
enum class UITweenKind : std::int32_t { Color = 0, Alpha, Scale, Position };

/// A small animation set up on an interface object (from, to, duration, curve, loops) that scripts
/// play forward, play in reverse or reset, the way the hint guides animate their arrows and fingers.
class UITweener : public engine::Component {
public:
  UITweenKind kind = UITweenKind::Alpha;
  engine::Color fromColor{1, 1, 1, 0};
  engine::Color toColor{1, 1, 1, 1};
  engine::Vec3 from{};
  engine::Vec3 to{1, 1, 1};
  float duration = 1;
  std::string curve;  ///< an ease name; none (or one not known) gives the default ease
  int loops = 1;  ///< -1 plays for ever
  bool yoyo = false;

  static void Describe(engine::Fields<UITweener>& f);

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// Back to the start value, stopped.
  void ResetToBeginning();
  /// 0 at from, 1 at to.
  float factor() const { return factor_; }
  void OnDestroy() override;

private:
  void Play(bool forward);
  void Apply(float t);
  float factor_ = 0;
  engine::Tween tween_;
};

namespace ui_fades {
/// Fades every widget and sprite on the object and below it to alpha over seconds.
void FadeAll(engine::GameObject* root, float alpha, float seconds);
/// Sets their alpha at once.
void SetAlphaAll(engine::GameObject* root, float alpha);
}  // namespace ui_fades

}  // namespace dino

template <> struct engine::EnumNames<dino::UITweenKind> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Color", "Alpha", "Scale", "Position"};
};
