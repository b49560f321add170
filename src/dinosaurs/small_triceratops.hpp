#pragma once
#include <string>

#include "dinosaurs/prey_controller.hpp"

namespace engine {
struct AnimationEvent;
}

namespace dino {

/// The prey of the first level.
class SmallTriceratops : public PreyController {
public:
  std::string idle, run, eat, fright, quake, victory;

  static void Describe(engine::Fields<SmallTriceratops>& f);

  void OnDestroy() override;

  void OnInit() override;
  void OnHidden() override;
  void OnEndBattle() override;
  void Cry(bool frightened) override;

private:
  void OnAnimationEvent(const engine::AnimationEvent& e);
  int eventHandler_ = -1;
};

}  // namespace dino
