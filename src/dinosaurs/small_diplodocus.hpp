#pragma once
#include <string>

#include "dinosaurs/prey_controller.hpp"
#include "engine/time/routine.hpp"

namespace dino {

/// The prey of the fourth level, a young long-neck that drinks at the swamp until the boss comes.
class SmallDiplodocus : public PreyController {
public:
  std::string idle, walk, drink, fright, run, quake, victory;

  static void Describe(engine::Fields<SmallDiplodocus>& f);

  void OnInit() override;
  void OnHidden() override;
  void OnEndBattle() override;
  void Cry(bool frightened) override;

  /// Faces left, flinches and quakes; its frightened cry, then its quaking one once that has ended.
  void Frighten();

private:
  engine::Routine FrightenedVoices();
  engine::RoutineHandle voices_;
};

}  // namespace dino
