#pragma once
#include <string>

#include "dinosaurs/land_boss.hpp"
#include "engine/time/routine.hpp"

namespace dino {

/// The land boss of the fifth level, chasing a SmallStegosaurus beside a BigStegosaurus. It beats a
/// withered tree onto the road and, in its own entrance, the car; in battle it walks at its targets
/// in turn until its third survived hit, when it leaps, roars and runs at them enraged from then on.
class Baryonyx : public LandBoss {
public:
  Baryonyx();
  static void Describe(engine::Fields<Baryonyx>& f);

  /// The roar clip, the yell once, then idle.
  void Yell() { Roar(); }
  /// The scripted entrance the level starts: it runs up to the car, beats it back 2.5 and runs off
  /// along its next path segment, giving the child the car back.
  engine::Routine Appear();
  void PlayHitVoice() { PlayHitCry(); }
  void DefeatRoar() { PlayOnSelf(profile.clips.defeatRoar); }
  void CounterRoar() { PlayOnSelf(profile.clips.counterRoar); }
  void Vanish() { gameObject().SetActive(false); }
  void PreyDizzyVoice();

protected:
  /// Back at its place: the prey quakes, then stands dizzy, and its dizzy cry follows the quake's.
  void ScarePrey() override;
  SupporterController* AcceptSupporter(SupporterController* candidate) override;

private:
  static engine::Routine Entrance(engine::Handle<Baryonyx> self);
  engine::Routine PreyVoices();
  engine::RoutineHandle preyVoices_;
};

}  // namespace dino
