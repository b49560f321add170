#include "dinosaurs/bahariasaurus.hpp"

#include "core/app.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/big_triceratops.hpp"
#include "dinosaurs/creature_sounds.hpp"
#include "dinosaurs/small_triceratops.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/time/time.hpp"
#include "level/game_controller.hpp"
#include "vehicles/camera_controller.hpp"
#include "vehicles/player_controller.hpp"

namespace dino {

namespace {

// The boss and those of its parts that share its layer move together; other parts keep theirs.
void SwapLayer(engine::GameObject& object, const char* from, const char* to) {
  const int a = engine::Layers::NameToLayer(from), b = engine::Layers::NameToLayer(to);
  if (a < 0 || b < 0) return;
  if (object.layer() == a) object.SetLayer(b);
  for (std::size_t i = 0; i < object.childCount(); ++i) SwapLayer(*object.child(i), from, to);
}

}  // namespace

Bahariasaurus::Bahariasaurus() {
  clips.hitCries = {"vo_ba_hit01", "vo_ba_hit02", "vo_ba_hit03", "vo_ba_hit04"};
  clips.footsteps = {"xl2_grass_dino_footstep01", "xl2_grass_dino_footstep02", "xl2_grass_dino_footstep03",
                     "xl2_grass_dino_footstep04"};
  clips.sandFootsteps = {"xl2_sand_dino_footstep01", "xl2_sand_dino_footstep02", "xl2_sand_dino_footstep03",
                         "xl2_sand_dino_footstep04"};
  clips.roar = "vo_ba_roar01";
  clips.backRoar = "vo_ba_roar01";
  clips.crashVoice = "vo_ba_crash";
  clips.defeatVoice = "vo_ba_yu_waste";
  clips.preyQuake = "vo_san_quake";
}

void Bahariasaurus::Describe(engine::Fields<Bahariasaurus>& f) {
  DescribeLandBoss(f);
  f.Add("tail", &Bahariasaurus::tail).Add("jump", &Bahariasaurus::jump).Add("jump2", &Bahariasaurus::jump2);
  f.Add("sigh", &Bahariasaurus::sigh).Add("rayRadius", &Bahariasaurus::rayRadius);
}

bool Bahariasaurus::OnCountedHit() {
  if (hitCount >= 2) {
    hitCount = 0;
    dodging = true;
    SwapLayer(gameObject(), "Enemy", "NotEnemy");
  }
  return false;  // the walk goes on as for any survived hit
}

void Bahariasaurus::ScarePrey() {
  auto* young = dynamic_cast<SmallTriceratops*>(prey.get());
  if (!young) return;
  PlayOn(&young->gameObject(), clips.preyQuake);
  young->SetAnimation(young->fright, false);
  young->AddAnimation(young->quake, true);
}

SupporterController* Bahariasaurus::AcceptSupporter(SupporterController* candidate) {
  return dynamic_cast<BigTriceratops*>(candidate);
}

void Bahariasaurus::OnAnimationEvent(const engine::AnimationEvent& e) {
  LandBoss::OnAnimationEvent(e);
  if (e.name == "jump2") PlayOnSelf("ba_dino_jump_04");
}

void Bahariasaurus::UpdateCounter() {
  const std::string& now = CurrentAnimation();
  if (now == jump) {
    SetBodyCollider(false);
    transform().Translate({5 * engine::Time::delta, 0, 0});
  } else if (now == yell) {
    SetBodyCollider(false);
  } else if (now == walk) {
    SetBodyCollider(true);
    state = BossState::rush;
  }
}

void Bahariasaurus::Tick(float dt) {
  if (dodging && (state == BossState::goback || state == BossState::rush)) {
    const std::string& now = CurrentAnimation();
    if (now != hit && now != idle && now != crash && now != retreat && BulletNear()) StartRoutine(DodgeRoutine());
  }
  LandBoss::Tick(dt);
}

bool Bahariasaurus::BulletNear() const {
  engine::Vec3 at = transform().position();
  unsigned bullets = engine::Layers::Mask(engine::Layers::NameToLayer("Bullet"));
  return bullets && engine::Physics2D::OverlapCircle({at.x, at.y + rayRadius}, rayRadius, bullets) != nullptr;
}

engine::Routine Bahariasaurus::DodgeRoutine() {
  dodging = false;
  state = BossState::counter;
  Face(true);
  SetAnimation(jump, false);
  AddAnimation(yell, false);
  AddAnimation(walk, true);
  co_await engine::Seconds{1.2};
  PlayOnSelf(clips.roar);
  co_await engine::Seconds{2};
  SwapLayer(gameObject(), "NotEnemy", "Enemy");
}

engine::Routine Bahariasaurus::Appear(BossCallback onLanded) {
  GameController* g = game.get();
  CameraController* camera = g ? g->GetCamera() : nullptr;
  PlayOnSelf("vo_ba_breath");
  SetAnimation(sigh, false);
  // The level made the boss a camera target; which index it got is the level's business.
  if (camera) camera->SetTargetInfluence(camera->TargetIndex(&gameObject()), 1, 1, 0, 0);
  co_await engine::Seconds{1.5};
  SetAnimation(jump2, false);
  AddAnimation(idle, true);
  co_await engine::Seconds{1};
  if (onLanded) onLanded();
  if (camera) camera->Shake(true);
  co_await engine::Seconds{2};
  SetAnimation(yell, false);
  AddAnimation(run, true);
  PlayOnSelf("vo_ba_roar02");
  engine::Handle<GameController> hub(g);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(0.5f, [hub] {
      GameController* h = hub.get();
      if (PlayerController* p = h ? h->GetPlayer() : nullptr) p->Frighten();
    });
  while (skeleton && CurrentAnimation() != run) co_await engine::NextFrame{};
  if (camera) camera->Shake(false);
  MoveAlongPath(2.5f, false, "");
  co_await engine::Seconds{1};
  if (g) g->SetStage(LevelStage::Exploration);
  if (camera) camera->SetTargetInfluence(camera->TargetIndex(&gameObject()), 0, 0, 0, 0);
}

}  // namespace dino
