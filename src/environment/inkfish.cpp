/*
 * Takes an ink fish through approach, cling and departure, with flags that decide which calls
 * still count. A player collider starts the approach, FixedUpdate carries the fish to its anchor,
 * and Attach then lowers the vehicle's top speeds. InkfishTap turns screen taps into ShakeOnTap
 * calls; each shake ends in a delayed EndShake, and the last one calls Release, which restores the
 * speeds and sends the fish off.
 */
#include "environment/inkfish.hpp"

#include <any>

#include <fmt/format.h>

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/input/touch.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "environment/prop_helpers.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/submarine.hpp"

namespace dino {
namespace {
void Play(const std::string& clip, bool loop) {
  if (MgrAudio* audio = App::GetAudio()) audio->PlaySound(clip, loop, 1, 1, nullptr, false);
}
void Stop(const std::string& clip) {
  if (MgrAudio* audio = App::GetAudio()) audio->StopSound(clip);
}
}  // namespace

void Inkfish::Start() {
  _Skeleton = GetComponentInChildren<engine::SkeletonAnimation>(true);
  _HomeParent = gameObject().parent();
}

Vehicle* Inkfish::PlayerVehicle() const {
  LevelHub* hub = LevelHub::Current();
  PlayerController* player = hub ? hub->PlayerAs<PlayerController>() : nullptr;
  return player ? player->GetVehicle() : nullptr;
}

void Inkfish::Show(const std::string& name, bool loop) {
  if (engine::SkeletonAnimation* s = _Skeleton.get(); s && !name.empty()) s->SetAnimation(0, name, loop);
}

void Inkfish::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_Approaching || _Attached || _Leaving || !IsPlayerCollider(other)) return;
  LevelHub* hub = LevelHub::Current();
  PlayerController* player = hub ? hub->PlayerAs<PlayerController>() : nullptr;
  Submarine* sub = player ? player->GetSubmarine() : nullptr;
  // All of this is checked before any state changes, so a vehicle without the anchor leaves the
  // fish waiting with its colliders on.
  if (!sub || index < 0 || static_cast<std::size_t>(index) >= sub->inkPos.size() || !sub->inkPos[index]) {
    engine::Log::Warning(fmt::format("Inkfish '{}': the vehicle has no ink anchor {}", gameObject().name(), index));
    return;
  }
  _Approaching = true;
  _Anchor = sub->inkPos[static_cast<std::size_t>(index)];
  Show(move, true);
  for (auto& c : gameObject().components())
    if (auto* collider = dynamic_cast<engine::Collider2D*>(c.get())) collider->SetEnabled(false);
  Play("vo_10_y02", true);
}

void Inkfish::FixedUpdate() {
  if (!_Approaching) return;
  engine::GameObject* anchor = _Anchor.get();
  // The anchor can vanish on the way; Attach is then never reached, so the looping approach sound
  // has to be stopped here.
  if (!anchor) {
    _Approaching = false;
    Stop("vo_10_y02");
    return;
  }
  const engine::Vec3 here = transform().position();
  const engine::Vec3 to = anchor->transform().position();
  const engine::Vec3 d = to - here;
  if (d.Length() < kReach) {
    Attach();
    return;
  }
  const float step = static_cast<float>(speed) * engine::Time::fixedDelta;
  // The last step lands exactly on the anchor instead of passing it: at speed 10 and 0.02 s a step
  // is 0.2, so from 0.15 away the fish is placed on it and the next step attaches.
  transform().SetPosition(d.Length() <= step ? to : here + d * (step / d.Length()));
}

void Inkfish::Attach() {
  _Attached = true;
  _Approaching = false;
  Show(attach, true);
  // As a child of the anchor the fish is carried along by the submarine without further steering.
  if (engine::GameObject* anchor = _Anchor.get()) gameObject().SetParent(anchor, true);
  if (Vehicle* v = PlayerVehicle()) {
    v->leftMaxSpeed -= slowDown;
    v->rightMaxSpeed -= slowDown;
    // Recorded only when a vehicle was really slowed, so that Release gives back exactly this
    // amount.
    taken_ = slowDown;
  }
  Play("dt_10_02", false);
  Stop("vo_10_y02");
}

void Inkfish::ShakeOnTap() {
  if (_Shaking || _Leaving || !_Attached || _ShakeCount >= kShakesToLetGo) return;
  _Shaking = true;
  Show(attachShake, true);
  Play("vo_10_y01", true);
  // The delayed call holds a handle, not a bare pointer, because the fish may be gone before the
  // shake ends.
  engine::Handle<Inkfish> self(this);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(kShakeTime, this, [self] {
      if (Inkfish* fish = self.get()) fish->EndShake();
    });
}

// Counts a shake when it ends, not when it is tapped. Taps during a shake are ignored, so letting
// go takes three full shakes, at least 5.4 s in all.
void Inkfish::EndShake() {
  if (!_Shaking) return;
  _Shaking = false;
  ++_ShakeCount;
  Stop("vo_10_y01");
  if (_Leaving) return;  // released mid-shake: it swims off as it is
  if (_ShakeCount >= kShakesToLetGo) Release();
  else Show(attach, true);
}

void Inkfish::Release() {
  // Both the level script and the last shake can call this; the flag keeps the speeds from being
  // given back twice.
  if (_Leaving) return;
  _Leaving = true;
  if (_Approaching) Stop("vo_10_y02");
  _Approaching = false;
  _Attached = false;
  // Reparenting comes before the scale, because a local scale is relative to the parent, and
  // before the swim, so that the submarine no longer drags the fish along.
  gameObject().SetParent(_HomeParent.get(), true);
  transform().SetLocalScale({-0.5f, 0.5f, 0.5f});
  Show(move, true);
  engine::Handle<Inkfish> self(this);
  engine::tweens::Move(&gameObject(), transform().position() + engine::Vec3{-kLeaveDistance, 0, 0}, kLeaveTime)
      .OnComplete([self] {
        if (Inkfish* fish = self.get()) fish->Hide();
      });
  // Only what it took: a fish that never clung must not lift the vehicle above its own top speed.
  if (taken_ != 0)
    if (Vehicle* v = PlayerVehicle()) {
      v->leftMaxSpeed += taken_;
      v->rightMaxSpeed += taken_;
    }
  taken_ = 0;
  Play("vo_10_y03", false);
}

void Inkfish::Hide() { gameObject().SetActive(false); }

void InkfishTap::Awake() {
  _TapRecognizer = GetComponent<engine::TapRecognizer>();
  OnMessage(kTapMessage, [this](const std::any& a) {
    // A payload of another type gives null here and is ignored.
    if (const auto* g = std::any_cast<engine::TouchGesture>(&a)) OnTap(g->position);
  });
}

void InkfishTap::EnableTaps() {
  // Looks the recognizer up again in case Awake has not found it yet.
  if (!_TapRecognizer) _TapRecognizer = GetComponent<engine::TapRecognizer>();
  SetEnabled(true);
  if (engine::TapRecognizer* tap = _TapRecognizer.get()) {
    tap->message = kTapMessage;
    tap->SetEnabled(true);
  }
}

void InkfishTap::DisableTaps() {
  if (engine::TapRecognizer* tap = _TapRecognizer.get()) {
    tap->message.clear();
    tap->SetEnabled(false);
  }
  SetEnabled(false);
}

void InkfishTap::OnTap(engine::Vec2 screen) {
  // The handler registered in Awake is not removed by DisableTaps, so a message arriving while
  // taps are off is dropped here.
  if (!enabled()) return;
  const engine::Vec3 at = GameHelper::ScreenToWorldPlane({screen.x, screen.y, 0});
  for (auto& entry : ifs) {
    Inkfish* fish = entry.get();
    if (!fish) continue;
    // Distance is measured in the plane only, so the fish's depth does not matter.
    if ((fish->transform().position() - at).xy().Length() < radius) {
      fish->ShakeOnTap();  // the first within reach only, even if it ignores the tap
      return;
    }
  }
}

}  // namespace dino
