/*
 * Drives one factor between 0 and 1 with a tween and maps it onto an object's colour, alpha, scale
 * or position. Play starts the tween, Apply stores the factor and writes the result, and the next
 * Play reads that stored factor to carry on from where the object stands. The ui_fades helpers
 * work separately on whole object trees and keep no state.
 */
#include "level/ui_tweener.hpp"

#include <cmath>
#include <optional>

#include "engine/log/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/widget.hpp"

namespace dino {

void UITweener::Describe(engine::Fields<UITweener>& f) {
  f.Add("kind", &UITweener::kind).Add("fromColor", &UITweener::fromColor).Add("toColor", &UITweener::toColor);
  f.Add("from", &UITweener::from).Add("to", &UITweener::to).Add("duration", &UITweener::duration);
  f.Add("curve", &UITweener::curve).Add("loops", &UITweener::loops).Add("yoyo", &UITweener::yoyo);
}

void UITweener::Apply(float t) {
  factor_ = t;
  engine::GameObject& obj = gameObject();
  switch (kind) {
    case UITweenKind::Scale: obj.transform().SetLocalScale(from + (to - from) * t); break;
    case UITweenKind::Position: obj.transform().SetLocalPosition(from + (to - from) * t); break;
    case UITweenKind::Color:
    case UITweenKind::Alpha: {
      engine::Color c = engine::tweens::detail::Mix(fromColor, toColor, t);
      for (auto* w : obj.GetComponents<engine::Widget>()) {
        // Alpha leaves the red, green and blue of each widget as they are; Color replaces all four
        // channels.
        if (kind == UITweenKind::Alpha) w->color.a = c.a;
        else w->color = c;
      }
      for (auto* s : obj.GetComponents<engine::SpriteRenderer>()) {
        if (kind == UITweenKind::Alpha) s->color.a = c.a;
        else s->color = c;
      }
      break;
    }
  }
}

void UITweener::Play(bool forward) {
  // An earlier run still going would write the same factor_ and fight the new one.
  tween_.Kill();
  std::optional<engine::Ease> named = curve.empty() ? std::nullopt : engine::EaseFromName(curve);
  if (!curve.empty() && !named)
    engine::Log::Warning("UITweener on '" + gameObject().name() + "': no ease named '" + curve + "', the default serves");
  engine::Ease ease = named.value_or(engine::kDefaultEase);
  float target = forward ? 1.0f : 0.0f;
  bool looping = loops != 1;
  if (looping) Apply(forward ? 0.0f : 1.0f);  // each pass of a loop runs the whole way
  // A single run is shortened to the distance left, which keeps its average speed: with duration 2
  // and factor 0.25, forward takes 2 * 0.75 = 1.5 s and reverse 0.5 s. Any loops value other than
  // 1 starts from the far end and uses the full duration per pass.
  float seconds = looping ? duration : duration * std::fabs(target - factor_);
  tween_ = engine::tweens::Value(this, [this] { return factor_; }, [this](float t) { Apply(t); }, target, seconds)
               .SetEase(ease)
               .SetLoops(looping ? loops : 1, yoyo ? engine::LoopType::Yoyo : engine::LoopType::Restart);
}

void UITweener::ResetToBeginning() {
  // Killed before Apply, or the running tween would overwrite the start value on its next step.
  tween_.Kill();
  Apply(0);
}

// The tween's callbacks hold a raw this, so it must not outlive the component.
void UITweener::OnDestroy() { tween_.Kill(); }

namespace ui_fades {

void SetAlphaAll(engine::GameObject* root, float alpha) {
  if (!root) return;
  for (auto* w : root->GetComponentsInChildren<engine::Widget>(true)) w->color.a = alpha;
  for (auto* s : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) s->color.a = alpha;
}

// Each widget and sprite gets its own tween from its current alpha, so differing starts still
// arrive together.
void FadeAll(engine::GameObject* root, float alpha, float seconds) {
  if (!root) return;
  for (auto* w : root->GetComponentsInChildren<engine::Widget>(true))
    engine::tweens::Value(w, [w] { return w->color.a; }, [w](float a) { w->color.a = a; }, alpha, seconds);
  for (auto* s : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
    engine::tweens::Value(s, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, alpha, seconds);
}

}  // namespace ui_fades

}  // namespace dino
