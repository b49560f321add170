#pragma once
#include <string>
#include <vector>

#include "dinosaurs/supporter_controller.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Rigidbody2D;
struct AnimationEvent;
}  // namespace engine

namespace dino {

/// The supporter of the first level. Its scripted deed is the charge at the totem pole: it runs
/// into it head first, knocks the pieces loose and stands dizzy.
class BigTriceratops : public SupporterController {
public:
  std::string idle, walk, run, gasp, yell, runbump, dizzy, beattacked;
  std::vector<engine::Handle<engine::Rigidbody2D>> totems;

  static void Describe(engine::Fields<BigTriceratops>& f);

  void OnInit() override;
  void Show() override;
  /// Waits for its yell, not for the delay given.
  void EnterPursuit(engine::Vec3 target, float delay) override;
  void StopRunning() override;
  void Hop(float duration) override;
  void KnockBack(float distance) override;
  void Act() override;
  void OnEndBattle() override;

private:
  void CrashIntoTotems();
};

}  // namespace dino
