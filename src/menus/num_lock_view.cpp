/*
 * Asks a small sum with three answer buttons and runs the pass action after the right one is
 * released, or the cancel action when the view is closed. Start draws the question and hooks up
 * the buttons; a press only swells the button and shakes the view if wrong, while the release
 * decides. Once passed_ is set, later presses, releases and closing are ignored. The tweens and
 * the shake use real time, so they go on when game time is stopped.
 */
#include "menus/num_lock_view.hpp"

#include "core/app.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_tool.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void NumLockView::Describe(engine::Fields<NumLockView>& f) {
  f.Add("_Close", &NumLockView::_Close).Add("_AddNum1", &NumLockView::_AddNum1).Add("_AddNum2", &NumLockView::_AddNum2);
  f.Add("_QuePos", &NumLockView::_QuePos).Add("_HiEn", &NumLockView::_HiEn).Add("_HiCn", &NumLockView::_HiCn);
  f.Add("_Anses", &NumLockView::_Anses).Add("_AnsNums", &NumLockView::_AnsNums);
}

void NumLockView::SetCallbacks(std::function<void()> onPass, std::function<void()> onCancel) {
  // Either action may be empty, as each is tested before it is called.
  onPass_ = std::move(onPass);
  onCancel_ = std::move(onCancel);
}

void NumLockView::MakeQuestion() {
  using engine::Random;
  // The upper ends are left out: a_ is 1 to 5 and b_ 1 to 4, so the sum is 2 to 9, one digit like
  // the wrong answers.
  a_ = Random::Range(1, 6);
  b_ = Random::Range(1, 5);
  int sum = a_ + b_;
  int wrong1, wrong2;
  // Drawing again until all three numbers differ leaves exactly one right button.
  do wrong1 = Random::Range(1, 10);
  while (wrong1 == sum);
  do wrong2 = Random::Range(1, 10);
  while (wrong2 == sum || wrong2 == wrong1);
  correct_ = Random::Range(0, 3);
  int other;
  do other = Random::Range(0, 3);
  while (other == correct_);
  // The slots 0, 1 and 2 add up to 3, so taking two away gives the last: correct_ 2 and other 0
  // leave 1. For 3 + 4 with wrong answers 5 and 9, shown_ becomes 5, 9, 7.
  int third = 3 - correct_ - other;
  shown_.assign(3, 0);
  shown_[correct_] = sum;
  shown_[other] = wrong1;
  shown_[third] = wrong2;
  if (auto* l = _AddNum1.get()) l->SetText(std::to_string(a_));
  if (auto* l = _AddNum2.get()) l->SetText(std::to_string(b_));
  for (std::size_t i = 0; i < _AnsNums.size() && i < 3; ++i)
    if (auto* l = _AnsNums[i].get()) l->SetText(std::to_string(shown_[i]));
}

void NumLockView::Start() {
  MakeQuestion();
  bool chinese = false;
  if (MgrLanguage* lang = App::GetLanguage()) chinese = lang->GetLanguage() == LanguageType::Chinese;
  if (auto* en = _HiEn.get()) en->SetActive(!chinese);
  if (auto* cn = _HiCn.get()) cn->SetActive(chinese);

  engine::Handle<NumLockView> self(this);
  if (auto* close = _Close.get())
    close->onPress.Add([self](engine::UIButton&) {
      NumLockView* view = self.get();
      // After the right answer the view is on its way out and the pass action is due.
      if (!view || view->passed_) return;
      if (view->onCancel_) view->onCancel_();
      engine::Destroy(&view->gameObject());
    });
  startScale_.clear();
  for (std::size_t i = 0; i < _Anses.size() && i < 3; ++i) {
    engine::UIButton* button = _Anses[i].get();
    // A missing button still gets an entry, so that the index in startScale_ stays equal to the
    // slot.
    startScale_.push_back(button ? button->transform().localScale() : engine::Vec3{1, 1, 1});
    if (!button) continue;
    int slot = static_cast<int>(i);
    button->onPress.Add([self, slot](engine::UIButton&) {
      if (self) self->OnAnswerPress(slot);
    });
    button->onRelease.Add([self, slot](engine::UIButton&) {
      if (self) self->OnAnswerRelease(slot);
    });
  }
}

void NumLockView::OnAnswerPress(int slot) {
  engine::UIButton* button = _Anses[static_cast<std::size_t>(slot)].get();
  if (!button || passed_) return;
  engine::GameObject* obj = &button->gameObject();
  // The scale kept by Start is used, not the current one; otherwise a quick second press would
  // swell 1.2 to 1.44.
  engine::Vec3 s = startScale_[static_cast<std::size_t>(slot)];
  // Ends a swell or shrink still running from an earlier press, which would work against the new
  // one.
  engine::tweens::Kill(obj);
  engine::tweens::Scale(obj, s * 1.2f, 0.2f).SetClock(engine::TweenClock::Real);
  // The button can be destroyed before the 0.1 s are over, so the delayed call checks a handle.
  engine::Handle<engine::GameObject> target(obj);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(0.1f, [target, s] {
      if (auto* o = target.get()) engine::tweens::Scale(o, s, 0.2f).SetClock(engine::TweenClock::Real);
    }, true);
  if (slot != correct_)
    if (auto* animator = GetComponent<engine::ClipAnimator>()) {
      animator->unscaledTime = true;
      animator->Play("Shake");
    }
}

void NumLockView::OnAnswerRelease(int slot) {
  if (slot != correct_ || passed_) return;
  engine::UIButton* button = _Anses[static_cast<std::size_t>(slot)].get();
  if (!button) return;
  passed_ = true;  // one pass per view, however often the finger comes back
  if (auto* spot = _QuePos.get())
    engine::tweens::MoveLocal(&button->gameObject(), spot->transform().localPosition(), 0.3f)
        .SetClock(engine::TweenClock::Real);
  engine::Handle<NumLockView> self(this);
  if (MgrTool* tool = App::GetTool()) {
    // The 0.3 s move ends before the pass action at 0.5 s, and the view goes 0.1 s later. If the
    // action itself destroys the view, the second call finds an empty handle.
    tool->DelayCall(0.5f, [self] {
      if (self && self->onPass_) self->onPass_();
    }, true);
    tool->DelayCall(0.6f, [self] {
      if (self) engine::Destroy(&self->gameObject());
    }, true);
  }
}

}  // namespace dino
