/*
 * Swims, aims, fires and carries the submarine through its stages and holds, and runs its
 * depth-switched lamp. MoveTo stores a target and sets up a move once; MoveStep then pushes the
 * body toward that target, and StopMove ends the move. Several calls schedule the sway to resume
 * half a second later, and MoveTo cancels those still waiting so they cannot disturb a move.
 * StartDive starts the engine loop, which later calls find by clip name and retune. Under an
 * octopus hold, taps raise a count and Update does the release.
 */
#include "vehicles/submarine.hpp"

#include <cmath>

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/anim/clip_animator.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "core/level_hub.hpp"
#include "vehicles/arm.hpp"
#include "vehicles/bullet.hpp"
#include "vehicles/driver.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle_props.hpp"
#include "vehicles/vehicle_sounds.hpp"

namespace dino {

namespace {
const std::string kEngine = "submarine_engine", kBug = "submarine_bug", kBubbles = "submarine_bubble01";

engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.y}; }
// Degrees counter-clockwise from +x, between -180 and 180: (0, 1) gives 90 and (-1, 0) gives 180.
float Heading(engine::Vec2 v) { return std::atan2(v.y, v.x) * engine::kRadToDeg; }
}  // namespace

void Arm::Start() {
  if (!isBubble || arm_bubble.empty()) return;
  // Track 1 lets the bubble loop run beside whatever track 0 plays.
  if (auto* s = GetComponent<engine::SkeletonAnimation>()) s->AddAnimation(1, arm_bubble, true, 0);
}

void Submarine::Start() {
  swayAnimation = GetComponentInChildren<engine::ClipAnimator>();
  // Without an arm the names stay empty, and the code that plays them tests for that.
  if (Arm* a = arm.get()) {
    armIdle = a->arm_idle;
    armForward = a->arm_forward;
    armBackward = a->arm_backward;
    armAttack = a->arm_attack;
  }
  LevelHub* game = Hub();
  if (game) waterHeight = game->WaterHeight();
}

void Submarine::Update() {
  float dt = engine::Time::delta;
  if (heldByOctopus) {
    // The release waits for the cooldown of the last tap: with breakNum 3, the third tap sets 0.6
    // s, and the submarine comes free only once that has run out.
    if (tapCooldown > 0) {
      tapCooldown -= dt;
    } else if (breakTaps >= breakNum) {
      // Cleared first, so the release runs once per hold.
      heldByOctopus = false;
      if (OctopusHold* o = octopus.get()) o->Release();
      EnableMove();
      if (PlayerController* p = controller.get()) transform().SetParent(&p->transform(), true);
      // Local scale is relative to the parent, so it is reset after the parent changes.
      transform().SetLocalScale({1, 1, 1});
      SetDriverAnimation(idle, true);
    }
  }
  if (armTurnTimer < armTurnInterval) armTurnTimer += dt;
}

void Submarine::SetBubbleTrail(bool on) {
  if (auto* b = Bubble.get()) b->emissionRate = on ? 20.0f : 1.0f;
}

void Submarine::SetHullSpeed(float timeScale) {
  if (auto* s = subSkeleton.get()) s->timeScale = timeScale;
}

void Submarine::SetSwaySpeed(float speed) {
  if (auto* s = swayAnimation.get()) s->speed = speed;
}

void Submarine::EnginePitch(float to, float seconds, const char* thenPlay) {
  MgrAudio* audio = App::GetAudio();
  engine::AudioSource* source = audio ? audio->FindSource(kEngine) : nullptr;
  if (!source) return;  // before the dive the engine is not running: nothing to retune
  engine::Tween t = TweenPitch(source, to, seconds);
  if (thenPlay) {
    // Copied into a string because the callback runs after this call has returned and must own its
    // text.
    std::string clip = thenPlay;
    t.OnComplete([clip] {
      if (MgrAudio* a = App::GetAudio()) a->PlaySound(clip, false, 1, 1, nullptr, false);
    });
  }
}

void Submarine::StopBug() {
  if (MgrAudio* audio = App::GetAudio()) audio->StopSound(kBug);
}

void Submarine::SetBubbleLoop(bool on) {
  // An earlier fade still running would pull the same volume the other way.
  bubbleFade.Kill();
  if (on) {
    MgrAudio* audio = App::GetAudio();
    engine::AudioSource* s = audio ? audio->PlaySound(kBubbles, true, 1, 1, nullptr, false) : nullptr;
    bubbleSource = s;
    if (!s) return;
    s->volume = 0;
    bubbleFade = FadeVolume(s, 1, 1);
  } else if (engine::AudioSource* s = bubbleSource.get()) {
    bubbleFade = FadeVolume(s, 0, 1);  // keeps playing, silently
  }
}

void Submarine::StartDive(float duration) {
  if (auto* b = Bubble.get()) b->Play();
  if (auto* b = body.get()) b->SetSimulated(false);
  SetHullSpeed(1);
  MgrAudio* audio = App::GetAudio();
  engine::AudioSource* s = audio ? audio->PlaySound(kEngine, true, 0, 1, nullptr, false) : nullptr;
  if (!s) {
    // With no sound there is no fade to complete, and the body would stay unsimulated, so physics
    // returns at once.
    EnablePhysics();
    return;
  }
  s->volume = 0;
  // A handle instead of this, since the submarine may be gone when the fade ends.
  engine::Handle<Submarine> self(this);
  FadeVolume(s, 0.9f, duration).OnComplete([self] {
    if (Submarine* sub = self.get()) sub->EnablePhysics();
  });
}

void Submarine::EnablePhysics() {
  if (auto* b = body.get()) b->SetSimulated(true);
}

engine::Routine Submarine::ResumeSwayLater() {
  co_await engine::Seconds{0.5};
  ResumeSway();
}

void Submarine::ScheduleResumeSway() {
  // Battle schedules one every frame: keep only the calls still waiting.
  std::erase_if(swayCalls_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  // At 60 calls a second and a 0.5 s wait, about 30 handles stay in the list.
  swayCalls_.push_back(StartRoutine(ResumeSwayLater()));
}

// Without this, a resume scheduled 0.3 s before a new move would set the sway running again 0.2 s
// into it.
void Submarine::CancelResumeSway() {
  for (auto& h : swayCalls_)
    if (h) StopRoutine(h);
  swayCalls_.clear();
}

void Submarine::ResumeSway() {
  engine::ClipAnimator* s = swayAnimation.get();
  if (!s) return;
  // Idle starts again only if nothing plays, for instance after BeginCoralHold stopped the
  // animator. A clip still playing, such as Shock, is not cut short; only its speed is restored.
  if (!s->IsPlaying()) s->Play("Idle");
  s->speed = 1;
}

// The name is taken by value so that the coroutine keeps its own copy across the wait.
engine::Routine Submarine::ArmTurnRoutine(std::string name) {
  co_await engine::Seconds{0.2};
  if (auto* s = armSkeleton.get(); s && !name.empty()) {
    s->SetAnimation(0, name, false);
    if (!armIdle.empty()) s->AddAnimation(0, armIdle, true, 0);
  }
}

void Submarine::TurnArm(bool forward) {
  // Swings closer together than armTurnInterval are dropped, along with the driver's change to
  // drive. The timer starts at 0, so the first swing also has to wait.
  if (armTurnTimer < armTurnInterval) return;
  armTurnTimer = 0;
  StartRoutine(ArmTurnRoutine(forward ? armForward : armBackward));
  SetDriverAnimation(drive, true);
}

void Submarine::PlayArmAttack() {
  if (auto* s = armSkeleton.get(); s && !armAttack.empty()) {
    s->SetAnimation(0, armAttack, false);
    // Idle has to follow the attack, because Fire refuses to shoot while track 0 shows a name
    // without armIdle in it.
    if (!armIdle.empty()) s->AddAnimation(0, armIdle, true, 0);
  }
}

void Submarine::MoveTo(engine::Vec3 screenPoint) {
  engine::Vec3 target = GameHelper::ScreenToPlanePoint(screenPoint);
  // Targets above the surface are lowered to it and keep their x: with a waterHeight of 9, a touch
  // at y = 12 aims for 9.
  if (target.y > waterHeight) target.y = waterHeight;
  // Stored before the early return, so each drag message moves the target while the sounds,
  // bubbles and arm swing below start only once per move.
  targetPoint = target;
  CancelResumeSway();
  if (isMoving) return;  // steering the move under way
  engine::Rigidbody2D* b = body.get();
  if (b) b->SetVelocity({0, 0});
  isMoving = true;
  SetSwaySpeed(0);
  TurnArm(target.x >= (b ? b->position().x : transform().position().x));
  SetBubbleTrail(true);
  EnginePitch(Slowed() ? 0.96f : 1.2f, 1);
  SetBubbleLoop(true);
}

void Submarine::MoveStep() {
  engine::Rigidbody2D* b = body.get();
  if (!b) return;
  engine::Vec2 pos = b->position();
  // A target straight above or below, at equal x, counts as right.
  if ((movingRight && targetPoint.x < pos.x) || (!movingRight && targetPoint.x >= pos.x)) {
    movingRight = !movingRight;
    TurnArm(movingRight);
  }
  float limit = movingRight ? rightMaxSpeed : leftMaxSpeed;
  // Not normalised, so the push grows with distance: a target 4 units away pulls twice as hard as
  // one 2 units away. At the limit the force stops and the velocity is trimmed to it, keeping its
  // direction.
  engine::Vec2 d = Flat(targetPoint) - pos;
  float step = engine::Time::fixedDelta;
  if (b->speed() < limit) b->AddForce(d * (acceleration * step));
  else b->SetVelocity(b->velocity().Normalized() * limit);
  // For a target up and to the left, d = (-3, 1) gives face (3, -1): the nose stays right and dips
  // about 18 degrees while the body rises backwards.
  engine::Vec2 face = movingRight ? d : -d;  // backs when moving left, never turns about
  engine::Vec2 right = transform().right();
  // A far target also turns the hull faster. With a 0.02 s step and rotateSmooth 0.1 the blend is
  // 0.002, so from (1, 0) toward (0, 10) one step gives (0.998, 0.02), about 1.1 degrees.
  engine::Vec2 turned = engine::Vec2::Lerp(right, face, step * rotateSmooth);
  // A blend that cancels to almost nothing has no usable heading, so the rotation is left as it
  // was.
  if (turned.SqrLength() > 1e-12f) b->SetRotation(Heading(turned));
  LimitTilt(bodyMaxEuler);
  SetHullSpeed(1);
  // Covers moves whose arm swing was dropped by the interval and so did not switch the driver to
  // drive.
  if (DriverPlaying(idle)) SetDriverAnimation(drive, true);
}

// The velocity is left alone, so the body glides on. Clearing isMoving lets the next MoveTo do its
// full setup.
void Submarine::StopMove() {
  isMoving = false;
  ScheduleResumeSway();
  SetHullSpeed(0.5f);
  AddDriverAnimation(idle, true);
  SetBubbleTrail(false);
  EnginePitch(Slowed() ? 0.8f : 1.0f, 1);
  SetBubbleLoop(false);
}

void Submarine::IdleStep() {
  engine::Rigidbody2D* b = body.get();
  if (b) {
    // Eases the hull back to level: with a 0.02 s step, a 30 degree tilt falls to just under 29 in
    // one call.
    engine::Vec2 turned = engine::Vec2::Lerp(transform().right(), {1, 0}, 2 * engine::Time::fixedDelta);
    if (turned.SqrLength() > 1e-12f) b->SetRotation(Heading(turned));
  }
  SetHullSpeed(0.5f);
}

void Submarine::EnableMove() {
  ScheduleResumeSway();
  if (auto* s = armSkeleton.get(); s && !armIdle.empty()) s->SetAnimation(0, armIdle, true);
  // Lifts the full freeze set by DisableMove. Rotation stays frozen against physics because the
  // steps here set it themselves.
  if (auto* b = body.get()) b->SetConstraints(engine::kFreezeRotation);
}

void Submarine::DisableMove() {
  SetSwaySpeed(0);
  // The old target is replaced by the present position, so it cannot draw the submarine on later.
  targetPoint = transform().position();
  engine::tweens::RotateLocal(&gameObject(), 0, 0.75f);
  AddDriverAnimation(idle, true);
  if (auto* b = body.get()) b->SetConstraints(engine::kFreezeAll);
}

void Submarine::LayAimDots(engine::Vec3 end) {
  engine::GameObject* mz = muzzle.empty() ? nullptr : muzzle[0].get();
  if (!mz) return;
  engine::Vec3 first = mz->transform().position();
  std::size_t n = aims.size();
  // The dots are spread evenly from the muzzle to the end: five of them sit at t = 0, 0.25, 0.5,
  // 0.75 and 1. Each keeps its own z.
  for (std::size_t i = 0; i < n; ++i) {
    engine::GameObject* dot = aims[i].get();
    if (!dot) continue;
    // A single dot sits at the end of the line.
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
    engine::Vec3 p = first + (end - first) * t;
    dot->transform().SetPosition({p.x, p.y, dot->transform().position().z});
  }
}

void Submarine::AimAt(engine::Vec3 worldPoint) {
  if (!canFire) return;
  engine::GameObject* g = gun.get();
  if (!g) return;
  engine::Vec3 gp = g->transform().position();
  // Adding c makes d run from gunOffset to the touched point; without a gunOffset, c is zero and d
  // runs from the gun.
  engine::Vec3 c = gunOffset ? gp - gunOffset->transform().position() : engine::Vec3{};
  engine::Vec3 d = worldPoint + c - gp;
  d.z = 0;
  float angle = std::fabs(Heading({d.x, d.y}));
  // A zero direction cannot be normalised, so it becomes straight ahead. Past armMaxEuler the aim
  // snaps to a forward diagonal: (-2, 1), at 153 degrees, becomes (1, 1). The diagonals are 45
  // degrees whatever armMaxEuler holds.
  if (d.x == 0 && d.y == 0) d = {1, 0, 0};
  else if (angle > armMaxEuler) d = d.y > 0 ? engine::Vec3{1, 1, 0} : engine::Vec3{1, -1, 0};
  if (engine::GameObject* marker = point.get()) {
    // The marker keeps its distance from the gun and only swings around it.
    float reach = engine::Vec3::Distance(marker->transform().position(), gp);
    marker->transform().SetPosition(gp + d.Normalized() * reach);
    g->transform().SetRotation(Heading({d.x, d.y}));  // the arm points at the marker
  }
  // A close touch still shows a useful line: 3 units away gives a length of 7.
  float length = std::max(engine::Vec3::Distance(worldPoint, gp), 7.0f);
  // Read after the gun has turned, so the dots follow the limited direction and not the raw touch.
  engine::Vec2 r = g->transform().right();
  LayAimDots(gp - c + engine::Vec3{r.x, r.y, 0} * length);
  ShowAimDots(true);
}

void Submarine::Fire() {
  engine::SkeletonAnimation* armSkel = armSkeleton.get();
  bool armBusy = armSkel && !armIdle.empty() && armSkel->CurrentAnimationName(0).find(armIdle) == std::string::npos;
  if (armBusy) return;  // an arm turn or attack is still playing
  if (canFire) {
    // Dropped before the salvo, so AimAt and further releases are refused until canFire is set
    // again.
    canFire = false;
    PlayFireSound();
    PlayArmAttack();
    FrownAtShot();
    FireSalvo(false, 0, 0);
  }
  ShowAimDots(false);
}

void Submarine::PlayFireSound() { PlayOneOf(fireClips, isHuge ? 0.9f : 1.0f); }

void Submarine::ShootAt(engine::Vec3 target, std::function<void()> onArrived) {
  LayAimDots(target);
  StartRoutine(SubmarineAimShotRoutine(target, std::move(onArrived)));
}

// The parameters are held by value because the coroutine outlives the call that started it.
engine::Routine Submarine::SubmarineAimShotRoutine(engine::Vec3 target, std::function<void()> onArrived) {
  co_await LightAimDotsRoutine();
  PlayFocus();
  PlayArmAttack();
  PlayFireSound();
  Shell shot = MakeShell(std::move(onArrived));
  if (!shot.shell) {
    // Without a shell no tween will complete, so arrive is called here directly.
    shot.arrive();
    co_return;
  }
  // The flight takes 0.5 s at any distance and keeps the shell's starting z.
  engine::tweens::Move(shot.shell, {target.x, target.y, shot.from.z}, 0.5f)
      .SetEase(engine::Ease::Linear)
      .OnComplete(shot.arrive);
}

void Submarine::BattleStep() {
  engine::Rigidbody2D* b = body.get();
  if (!b) return;
  float distance = engine::Vec2::Distance(b->position(), Flat(battlePoint));
  // While it is fast and still near battlePoint the body is left to physics, so a push can play
  // out. Once it slows to minSpeed or drifts as far as disengagement, it is drawn back.
  if (b->speed() > minSpeed && distance < disengagement) return;
  ScheduleResumeSway();
  b->SetVelocity(engine::Vec2::Lerp(b->velocity(), {0, 0}, 0.1f));
  // Each call covers 2% of the remaining gap: 1 unit becomes 0.98, then 0.9604, and about half is
  // left after 35 calls.
  b->SetPosition(engine::Vec2::Lerp(b->position(), Flat(battlePoint), 0.02f));
  engine::Vec2 turned = engine::Vec2::Lerp(transform().right(), {1, 0}, 0.02f);
  if (turned.SqrLength() > 1e-12f) b->SetRotation(Heading(turned));
}

void Submarine::OnAttacked(bool hit) {
  // A miss skips the shock and the brake animation, but the driver still speaks and idle is still
  // queued.
  if (hit) {
    if (auto* s = swayAnimation.get()) s->Play("Shock");
    SetDriverAnimation(brake, false);
  }
  if (Driver* d = driver.get()) d->PlayHitVoice();
  AddDriverAnimation(idle, true);
}

void Submarine::EnterPursuit() {
  ScheduleResumeSway();
  SetDriverAnimation(drive, true);
  // Rotation only: the input switch-off froze it whole, and creatures must be able to push it.
  if (auto* b = body.get()) b->SetConstraints(engine::kFreezeRotation);
  LevelHub* game = Hub();
  float seconds = game ? game->TransitionTime() : 0;
  float speed = game ? game->PursuitSpeed() : 0;
  engine::GameObject* prey = game ? game->PreyObject() : nullptr;
  engine::Vec3 here = transform().position();
  float y = prey ? prey->transform().position().y : here.y;
  // The distance is speed times duration, so with linear easing x moves at the pursuit speed
  // throughout: 2 s at 5 covers 10 units. Without a level both are 0 and the submarine stays where
  // it is.
  engine::tweens::Move(&gameObject(), {here.x + seconds * speed, y, 0}, seconds).SetEase(engine::Ease::Linear);
  SetBubbleTrail(true);
  EnginePitch(1.2f, 1);
  SetBubbleLoop(true);
}

void Submarine::EnterBattle() {
  LevelHub* game = Hub();
  engine::tweens::Move(&gameObject(), battlePoint, game ? game->TransitionTime() : 0);
  // The delayed call may outlast the submarine, so it goes through a handle.
  engine::Handle<Submarine> self(this);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(1.5f, [self] {
      if (Submarine* sub = self.get()) sub->Frighten();
    });
  HideAims();
  SetBubbleTrail(false);
  EnginePitch(1, 1);
  SetBubbleLoop(false);
}

void Submarine::EndBattle() { CelebrateWin(); }

void Submarine::Frighten() { PlayFrighten(); }

void Submarine::FrightenRetreat() {
  Frighten();
  engine::tweens::MoveX(&gameObject(), transform().position().x - 3, 2);
  // Cleared so that leftover speed does not add to the tweened retreat.
  if (auto* b = body.get()) b->SetVelocity({0, 0});
}

void Submarine::BeginOctopusHold(OctopusHold* holder) {
  heldByOctopus = true;
  // Taps from an earlier hold must not count toward this one. The frighten animation started next
  // also holds back BreakFreeTap while it plays.
  breakTaps = 0;
  PlayFrighten();
  octopus = holder;
}

void Submarine::BreakFreeTap() {
  // An empty frighten name never matches, so the taps always count.
  if (tapCooldown > 0 || DriverPlayingPart(frighten)) return;
  ++breakTaps;
  // At most one tap counts per 0.6 s, so with breakNum 3 the release comes no sooner than about
  // 1.8 s after the first. The idle queued below uses the same delay.
  tapCooldown = 0.6f;
  if (Driver* d = driver.get()) d->PlayFocusVoice();
  SetDriverAnimation(focus, true);
  AddDriverAnimation(idle, true, 0.6f);
  if (OctopusHold* o = octopus.get()) o->Shake();
  EnginePitch(1.4f, 0.1f, "submarine_bug");
  SetBubbleLoop(true);
}

void Submarine::EndBreakFreeTap() {
  EnginePitch(1, 0.1f);
  SetBubbleLoop(false);
  StopBug();
}

void Submarine::BeginCoralHold(CoralHold* holder) {
  coral = holder;
  if (auto* s = swayAnimation.get()) s->Stop();
}

// Unlike the octopus taps, nothing is counted here: the coral is told when the struggle starts and
// stops. The sounds follow the finger even if the coral is gone.
void Submarine::StruggleTap(bool pressed) {
  CoralHold* c = coral.get();
  if (pressed) {
    if (Driver* d = driver.get()) d->PlayFocusVoice();
    SetDriverAnimation(focus, true);
    AddDriverAnimation(idle, true, tapCooldown);
    if (c) c->SetStruggle(true);
    EnginePitch(1.4f, 0.1f, "submarine_bug");
    SetBubbleLoop(true);
  } else {
    if (c) c->SetStruggle(false);
    EnginePitch(1, 0.1f);
    SetBubbleLoop(false);
    StopBug();
  }
}

void FrontLight::Update() {
  float y = transform().position().y;
  float depth = -static_cast<float>(deepth);
  MgrAudio* audio = App::GetAudio();
  engine::SkeletonAnimation* lamp = lightSkeleton.get();
  // Both comparisons are strict: with deepth 11 the lamp turns on below -11 and off above it, and
  // at exactly -11 it keeps its state. The isOn flag makes the sounds and animation start once per
  // crossing.
  if (y < depth && !isOn) {
    isOn = true;
    if (audio) {
      audio->PlaySound("submarine_light", false, 1, 1, nullptr, false);
      audio->PlaySound("sub_sonar", true, 1, 1, nullptr, false);
    }
    if (lamp && !lightOn.empty()) lamp->SetAnimation(0, lightOn, false);
  } else if (y > depth && isOn) {
    isOn = false;
    if (audio) {
      audio->PlaySound("submarine_light_off", false, 1, 1, nullptr, false);
      // The sonar was started as a loop, so it would go on sounding unless stopped here.
      audio->StopSound("sub_sonar");
    }
    if (lamp && !lightOff.empty()) lamp->SetAnimation(0, lightOff, false);
  }
}

}  // namespace dino
