/*
 * Runs the opening overlay from its first tap or warning to the white fade that uncovers the
 * level. A tap and the countdown in Update both end in CloseOverlay, which needs the action from
 * SetAction; whichever of the two comes first, the other completes the close. The flags closed,
 * counting, tapHeld_ and closeWanted_ carry this state between the calls, and the recognizer's
 * message decides whether a tap is heard at all.
 */
#include "level/ui_controller.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/widget.hpp"
#include "level/game_controller.hpp"
#include "level/level_controller.hpp"

namespace dino {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kClear{1, 1, 1, 0};

engine::Tween TintTo(engine::Widget* w, engine::Color to, float seconds) {
  return engine::tweens::Value(w, [w] { return w->color; }, [w](engine::Color c) { w->color = c; }, to, seconds);
}
}  // namespace

void UIController::Describe(engine::Fields<UIController>& f) {
  f.Add("leaveTime", &UIController::leaveTime).Add("redColor", &UIController::redColor);
  f.Add("warning", &UIController::warning).Add("white", &UIController::white).Add("content", &UIController::content);
  f.Add("corners", &UIController::corners).Add("tas", &UIController::tas).Add("deng", &UIController::deng);
  f.Add("idle", &UIController::idle);
}

void UIController::Awake() {
  OnMessage("OnStartTap", [this](const std::any&) { OnStartTap(); });
}

void UIController::Start() {
  gameController = GameController::Find();
  if (engine::GameObject* sign = warning.get()) sign->transform().SetLocalScale({0, 0, 0});
  tapRecognizer = GetComponent<engine::TapRecognizer>();
  // An empty message leaves no handler here for a tap to reach until ArmStartTap names OnStartTap.
  SetTapMessage("");
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.5f, this, [this] { ArmStartTap(); });
}

void UIController::SetTapMessage(const std::string& message) {
  if (engine::TapRecognizer* tap = tapRecognizer.get()) tap->message = message;
}

void UIController::ArmStartTap() {
  if (!closed && !tapHeld_) SetTapMessage("OnStartTap");
}

void UIController::HoldStartTapUntilWarning() {
  // ShowWarning is what releases the hold, so a hold taken after it would keep taps off.
  if (counting) return;  // the warning is already up
  tapHeld_ = true;
  SetTapMessage("");
}

void UIController::SetAction(std::function<void()> closeAction) {
  action_ = std::move(closeAction);
  // Completes a close that a tap or the countdown asked for while there was no action.
  if (closeWanted_ && action_) CloseOverlay();
}

void UIController::ShowWarning() {
  counting = true;
  if (tapHeld_) {
    // Must be cleared first, because ArmStartTap does nothing while the hold is on.
    tapHeld_ = false;
    ArmStartTap();
  }
  for (auto& corner : corners)
    if (engine::GameObject* c = corner.get())
      for (engine::Widget* w : c->GetComponents<engine::Widget>()) TintTo(w, redColor, 1);
  if (engine::SkeletonAnimation* lamp = deng.get()) lamp->SetAnimation(0, idle, true);
  if (engine::GameObject* sign = warning.get()) {
    engine::Handle<UIController> self(this);
    // Start shrank the sign to zero, so it grows to full size over 1 s, and the arrows wait for
    // that to finish.
    engine::tweens::Scale(sign, 1.0f, 1).OnComplete([self] {
      if (UIController* ui = self.get()) ui->BlinkArrows();
    });
  }
}

void UIController::BlinkArrows() {
  for (auto& arrow : tas)
    if (engine::Widget* w = arrow.get()) {
      w->color = kClear;
      // Each pass takes 0.5 s, clear to white and back again, so one whole blink lasts 1 s and
      // repeats without end.
      TintTo(w, kWhite, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void UIController::Update() {
  if (closed || !counting) return;
  elapsed += engine::Time::delta;
  if (elapsed >= static_cast<float>(leaveTime)) {
    CloseOverlay();
    // When the close had to be postponed, counting is still on; the large negative value keeps the
    // countdown from asking again every frame.
    elapsed = -99999;
  }
}

void UIController::OnStartTap() {
  CloseOverlay();
  SetTapMessage("");
}

void UIController::FadeWhite(engine::Color to, std::function<void()> done) {
  engine::Widget* w = white.get();
  if (!w) {
    // Without a white widget the follow-up runs at once, so the close action is not lost with the
    // fade.
    if (done) done();
    return;
  }
  TintTo(w, to, 1.5f).OnComplete(std::move(done));
}

void UIController::CloseOverlay() {
  if (closed) return;
  if (!action_) {
    closeWanted_ = true;  // the vehicle is not there yet: close once the action arrives
    return;
  }
  // Set before the 1.5 s fade begins, so a second tap or the countdown cannot start another close
  // and run the action twice.
  closed = true;
  counting = false;
  if (engine::Widget* w = white.get()) w->gameObject().SetActive(true);
  GameController* game = GameController::Find();
  LevelController* level = game ? game->GetLevel() : nullptr;
  MgrAudio* audio = App::GetAudio();
  if (level && audio && !level->GetMusicName().empty())
    if (engine::AudioSource* opening = audio->FindSource(level->GetMusicName())) FadeVolume(opening, 0, 1.5f);
  engine::Handle<UIController> self(this);
  FadeWhite(kWhite, [self] {
    UIController* ui = self.get();
    if (!ui) return;
    // From here the screen is fully white, which hides both the removal of the overlay's content
    // and whatever the action changes.
    if (engine::GameObject* c = ui->content.get()) c->SetActive(false);
    if (ui->action_) ui->action_();
    ui->FadeWhite(kClear, [self] {
      UIController* after = self.get();
      if (engine::Widget* w = after ? after->white.get() : nullptr) w->gameObject().SetActive(false);
    });
  });
}

}  // namespace dino
