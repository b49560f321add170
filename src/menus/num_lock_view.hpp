#pragma once
#include <functional>
#include <vector>

#include "core/number_lock.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"

namespace dino {

/// The grown-ups' gate: a small sum with three answer buttons. The right answer runs the pass
/// action; closing runs the cancel action. Everything in it runs in real time, so it works paused.
class NumLockView : public engine::Component, public NumberLock {
public:
  engine::Handle<engine::UIButton> _Close;
  engine::Handle<engine::UILabel> _AddNum1, _AddNum2;
  engine::Handle<engine::GameObject> _QuePos;
  engine::Handle<engine::GameObject> _HiEn, _HiCn;
  std::vector<engine::Handle<engine::UIButton>> _Anses;
  std::vector<engine::Handle<engine::UILabel>> _AnsNums;

  static void Describe(engine::Fields<NumLockView>& f);

  void SetCallbacks(std::function<void()> onPass, std::function<void()> onCancel) override;
  void Start() override;

  // The question, readable by tests.
  int a() const { return a_; }
  int b() const { return b_; }
  int correctSlot() const { return correct_; }
  const std::vector<int>& shown() const { return shown_; }

private:
  void MakeQuestion();
  void OnAnswerPress(int slot);
  void OnAnswerRelease(int slot);

  std::function<void()> onPass_, onCancel_;
  int a_ = 0, b_ = 0, correct_ = 0;
  std::vector<int> shown_;
  std::vector<engine::Vec3> startScale_;
  bool passed_ = false;
};

}  // namespace dino
