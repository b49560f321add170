#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {
class SkeletonAnimation;
class TapRecognizer;
class Widget;
}  // namespace engine

namespace dino {

class GameController;

/// The overlay over a level's opening: a warning sign with a lamp, red corners and blinking arrows.
/// A tap (armed 0.5 s after it appears) or leaveTime seconds after the warning closes it with a white
/// fade, and its close action (the level's EnterOnStage) runs under the white.
class UIController : public engine::Component {
public:
  int leaveTime = 5;
  engine::Color redColor{1, 0.2f, 0.2f, 1};
  engine::Handle<engine::GameObject> warning;
  engine::Handle<engine::Widget> white;
  engine::Handle<engine::GameObject> content;
  std::vector<engine::Handle<engine::GameObject>> corners;
  std::vector<engine::Handle<engine::Widget>> tas;
  engine::Handle<engine::SkeletonAnimation> deng;
  std::string idle = "idle";
  bool closed = false;
  bool counting = false;
  float elapsed = 0;
  engine::Handle<GameController> gameController;
  engine::Handle<engine::TapRecognizer> tapRecognizer;

  static void Describe(engine::Fields<UIController>& f);

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Installs the close action. A close asked for before it existed happens now, so no early tap
  /// can leave the level without its OnStage.
  void SetAction(std::function<void()> closeAction);
  bool hasAction() const { return static_cast<bool>(action_); }
  /// Taps close the overlay only once the warning shows (the warning still closes it by itself), for
  /// openings whose creatures are still on the move until then.
  void HoldStartTapUntilWarning();
  void ShowWarning();
  void OnStartTap();
  /// Only the first call has an effect.
  void CloseOverlay();

private:
  void ArmStartTap();
  void BlinkArrows();
  void SetTapMessage(const std::string& message);
  void FadeWhite(engine::Color to, std::function<void()> done);
  std::function<void()> action_;
  bool closeWanted_ = false;
  bool tapHeld_ = false;
};

}  // namespace dino
