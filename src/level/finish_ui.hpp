#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace engine {
class TapRecognizer;
class Widget;
}  // namespace engine

namespace dino {

class GameController;

/// The end-of-level screen: congratulates the child with the chosen driver, stores the dinosaurs the
/// level unlocks, plays the victory music and voices and returns to the level map after 4.5 s or at
/// a tap (taps are armed 1 s after it shows).
class FinishUI : public engine::Component {
public:
  engine::Handle<engine::Widget> mask;
  engine::Handle<engine::GameObject> congratulation;
  std::vector<engine::Handle<engine::GameObject>> drivers;
  std::vector<int> unlockDinasour;
  std::string victoryDinoAudios;
  std::vector<std::string> victoryAudios;
  bool leaving = false;
  int driverIndex = 0;
  float elapsed = 0;
  engine::Handle<GameController> gameController;
  engine::Handle<engine::TapRecognizer> tapRecognizer;

  static constexpr const char* kReturnScene = "12_level_select";
  static constexpr float kLeaveSeconds = 4.5f;

  static void Describe(engine::Fields<FinishUI>& f);

  void Awake() override;
  void Update() override;

  void Show();
  void OnFinishTap();

private:
  void PlayVictoryVoices();
  void Leave();
  void SetTapMessage(const std::string& message);
};

}  // namespace dino
