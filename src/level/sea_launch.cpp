/*
 * Times a sea level's launch: the hum, the delayed animation and the wait handed back to the
 * caller.
 */
#include "level/sea_launch.hpp"

#include "core/app.hpp"
#include "core/audio_fade.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"

namespace dino {

float SeaLaunchWait(const engine::ClipAnimator* launch, int startTime) {
  // A 4 s clip with startTime 3 gives 4 + 3 + 0.5 = 7.5 s; without an animator it is 3.5 s.
  return (launch ? launch->ClipLength(kSeaLaunchClip) : 0) + static_cast<float>(startTime) + 0.5f;
}

float StartSeaLaunch(const engine::Component& owner, engine::Handle<engine::ClipAnimator> launch, int startTime) {
  if (MgrAudio* audio = App::GetAudio())
    if (engine::AudioSource* servo = audio->PlayEffect("anm_servo_vh", 0)) FadeVolume(servo, 1, 3);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(0.5f, &owner, [launch] {
      if (engine::ClipAnimator* a = launch.get()) a->Play(kSeaLaunchClip);
    });
  return SeaLaunchWait(launch.get(), startTime);
}

}  // namespace dino
