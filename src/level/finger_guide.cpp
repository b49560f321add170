/*
 * Animates two on-screen finger hints, one that taps and one that slides. For both, Awake binds
 * the messages "Appear" and "Dismiss", Start shrinks the visible parts to nothing, and a delayed
 * message then brings them up. The tap hint starts its tweens a single time per Appear, while the
 * slide hint runs a press, slide and reset cycle with no exit of its own. Dismissing either one
 * fades it and destroys its object. The reader at the end fills one finger of a slide hint from
 * JSON.
 */
#include "level/finger_guide.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "engine/content/json.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {
namespace {

// The guide's tweens of one kind on an object.
void PlayKind(engine::GameObject* obj, UITweenKind kind) {
  if (!obj) return;
  for (UITweener* t : obj->GetComponents<UITweener>())
    if (t->kind == kind) t->PlayForward();
}

// Fades every picture to nothing and removes the guide.
void DismissGuide(engine::Component& guide) {
  ui_fades::FadeAll(&guide.gameObject(), 0, 0.3f);
  // The delay equals the fade time above, so the object lasts until its pictures have faded.
  engine::Destroy(&guide.gameObject(), 0.3f);
}

// Invokes the guide's Appear by name a second after its first frame.
void AppearLater(engine::Component& guide) {
  // The guide may be dismissed during the second of waiting, so the callback holds a handle and
  // checks it again. Sending the message by name lets both guide classes share this helper.
  engine::Handle<engine::GameObject> obj(&guide.gameObject());
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(1.0f, &guide, [obj] {
      if (auto* o = obj.get(); o && o->activeInHierarchy()) o->SendMessage("Appear");
    });
}

}  // namespace

void FingerGuideClick::Awake() {
  OnMessage("Appear", [this](const std::any&) { Appear(); });
  OnMessage("Dismiss", [this](const std::any&) { Dismiss(); });
}

void FingerGuideClick::Start() {
  transform().SetLocalScale({0, 0, 0});
  AppearLater(*this);
}

void FingerGuideClick::Appear() {
  if (!gameObject().activeInHierarchy()) return;
  engine::tweens::Scale(&gameObject(), {1, 1, 1}, 0.5f).SetEase(engine::Ease::InOutQuad);
  StartRoutine(PlayAnimations());
}

engine::Routine FingerGuideClick::PlayAnimations() {
  // Waits out the 0.5 s pop-up from Appear, so that the two scalings don't overlap.
  co_await engine::Seconds{0.5};
  for (auto* h : {&finger, &fingerPoint, &circular1, &circular2}) PlayKind(h->get(), UITweenKind::Scale);
  for (auto* h : {&fingerPoint, &circular1, &circular2}) PlayKind(h->get(), UITweenKind::Alpha);
}

void FingerGuideClick::Dismiss() { DismissGuide(*this); }

void FingerGuideSlide::Describe(engine::Fields<FingerGuideSlide>& f) {
  f.Add("_SlideMode", &FingerGuideSlide::_SlideMode).Add("length", &FingerGuideSlide::length);
  f.Add("depth", &FingerGuideSlide::depth).Add("duration", &FingerGuideSlide::duration);
  f.Add("isAutoRun", &FingerGuideSlide::isAutoRun).Add("myFinger", &FingerGuideSlide::myFinger);
}

void FingerGuideSlide::Awake() {
  OnMessage("Appear", [this](const std::any&) { Appear(); });
  OnMessage("Dismiss", [this](const std::any&) { Dismiss(); });
}

void FingerGuideSlide::Start() {
  for (auto& f : myFinger) {
    if (auto* hand = f.hand.get()) hand->transform().SetLocalScale({0, 0, 0});
    if (auto* finger = f.finger.get(); finger && finger->parent()) finger->parent()->transform().SetLocalRotation(0);
  }
  // Without isAutoRun the hands stay at scale zero until something else calls Appear or sends its
  // message.
  if (isAutoRun) AppearLater(*this);
}

void FingerGuideSlide::Appear() {
  engine::Vec3 push;
  switch (_SlideMode) {
    case SlideMode::Curve:
    case SlideMode::Up: push = {0, depth, 0}; break;
    case SlideMode::Down: push = {0, -depth, 0}; break;
    case SlideMode::Left: push = {-depth, 0, 0}; break;
    case SlideMode::Right: push = {depth, 0, 0}; break;
    // An unknown mode leaves before anything is scaled or started, so the hands stay hidden.
    default: return;
  }
  for (auto& f : myFinger) {
    if (auto* hand = f.hand.get()) engine::tweens::Scale(hand, {1, 1, 1}, 0.5f).SetEase(engine::Ease::InOutQuad);
    if (auto* t = f.depthTween.get()) {
      // Replaces whatever target and duration the tween had: with depth 3, Down pushes to {0, -3,
      // 0}. The shared duration keeps the push in step with the hand's slide.
      t->to = push;
      t->duration = duration;
    }
  }
  StartRoutine(FingerSlideGuideRoutine());
}

engine::Routine FingerGuideSlide::FingerSlideGuideRoutine() {
  // With two fingers and a duration of 1, the slides start 0.9 s and 1.1 s into a cycle and the
  // reset comes at 2.1 s. The first hand therefore rests 0.2 s at its end.
  for (;;) {
    co_await engine::Seconds{0.5};
    for (auto& f : myFinger)
      if (auto* finger = f.finger.get()) engine::tweens::Scale(finger, 0.85f, 0.2f);
    co_await engine::Seconds{0.1};
    for (auto& f : myFinger)
      if (auto* point = f.fingerPoint.get()) engine::tweens::Scale(point, 1.0f, 0.2f);
    co_await engine::Seconds{0.3};
    for (std::size_t i = 0; i < myFinger.size(); ++i) {
      if (i > 0) co_await engine::Seconds{0.2};  // between fingers only: the last one's slide ends the cycle
      MyFinger& f = myFinger[i];
      if (auto* hand = f.hand.get())
        engine::tweens::MoveLocal(hand, {length, 0, 0}, duration).SetEase(engine::Ease::InOutQuad);
      if (auto* t = f.depthTween.get()) t->PlayForward();
    }
    co_await engine::Seconds{duration};
    for (auto& f : myFinger) {
      if (auto* hand = f.hand.get()) {
        // Tweens are killed before the values are reset, since one still running could write over
        // them.
        engine::tweens::Kill(hand);
        hand->transform().SetLocalPosition({});
      }
      if (auto* t = f.depthTween.get()) t->ResetToBeginning();
      if (auto* finger = f.finger.get()) {
        engine::tweens::Kill(finger);
        finger->transform().SetLocalScale({1, 1, 1});
      }
      if (auto* point = f.fingerPoint.get()) {
        engine::tweens::Kill(point);
        point->transform().SetLocalScale({0, 0, 0});
      }
    }
  }
}

void FingerGuideSlide::Dismiss() { DismissGuide(*this); }

}  // namespace dino

std::string engine::FieldTraits<dino::MyFinger>::Read(const Json& j, dino::MyFinger& v, ReadContext& ctx) {
  // Returns an empty string on success, otherwise the first error with its key in front. Keys that
  // are absent leave their handles as they were.
  if (!j.is_object()) return "expected {\"hand\", \"depthTween\", \"finger\", \"fingerPoint\"}";
  for (auto& [key, value] : j.items()) {
    std::string err;
    if (key == "hand") err = FieldTraits<Handle<GameObject>>::Read(value, v.hand, ctx);
    else if (key == "depthTween") err = FieldTraits<Handle<dino::UITweener>>::Read(value, v.depthTween, ctx);
    else if (key == "finger") err = FieldTraits<Handle<GameObject>>::Read(value, v.finger, ctx);
    else if (key == "fingerPoint") err = FieldTraits<Handle<GameObject>>::Read(value, v.fingerPoint, ctx);
    else err = "unknown field '" + key + "'";
    if (!err.empty()) return key + ": " + err;
  }
  return {};
}
