/*
 * Animates and voices one dinosaur figure in the book. SetCurrent starts its idle loop or stops
 * its voices, and OnTap answers with a button punch and, half a second later, the yell and a
 * random voice.
 */
#include "menus/book_dino.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "core/sound_names.hpp"
#include "engine/time/time.hpp"

namespace dino {

void BookDino::Awake() {
  skeleton_ = GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void BookDino::SetCurrent(bool current) {
  if (current) {
    if (auto* s = Skeleton()) s->SetAnimation(0, idle, true);
    return;
  }
  // A voice never outlasts its figure.
  if (MgrAudio* audio = App::GetAudio())
    for (const std::string& clip : sounds) audio->StopSound(clip);
}

void BookDino::OnTap() {
  engine::SkeletonAnimation* s = Skeleton();
  // Taps are dropped both during the half-second delay (busy_) and while the yell is still
  // playing.
  if (busy_ || (s && s->CurrentAnimationName(0) == yell)) return;
  busy_ = true;
  MgrTool* tool = App::GetTool();
  if (tool) tool->PunchButton(&gameObject());
  if (MgrAudio* audio = App::GetAudio()) audio->Play(SoundNames::button_dino_anm);
  if (!tool) return;
  tool->DelayCall(0.5f, this, [this] {
    // Cleared before the visibility check, so a figure hidden during the delay can be tapped again
    // later.
    busy_ = false;
    if (!gameObject().activeInHierarchy()) return;
    if (auto* sk = Skeleton()) {
      sk->SetAnimation(0, yell, false);
      // Queued behind the one-shot yell, so the figure falls back to idling by itself.
      sk->AddAnimation(0, idle, true);
    }
    if (!sounds.empty())
      if (MgrAudio* audio = App::GetAudio())
        audio->Play(sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))]);
  });
}

}  // namespace dino
