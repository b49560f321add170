/*
 * A vine, a tree and a rattan curtain react here to the player's car. A DryVine takes speed off
 * both caps when it catches the car, redraws its line to the car each frame, and after enough
 * strain gives the speed back and animates home in the physics step. Treevine only reads its
 * vines' stretched state to choose a moment for a sound. Rattan keeps its own timer and loosens
 * its frozen pieces when that runs out.
 */
#include "environment/vines.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/level_hub.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_tool.hpp"
#include "engine/log/log.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "environment/level_reach.hpp"
#include "vehicles/player_controller.hpp"
#include "vehicles/vehicle.hpp"

namespace dino {

namespace {

bool TagHasPlayer(const engine::Collider2D& c) { return c.gameObject().tag().find("Player") != std::string::npos; }

LevelHub* Hub() { return LevelHub::Current(); }

engine::Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }

}  // namespace

// Without a usable line points_ stays empty and DrawTo does nothing, but the vine still catches
// and slows the car.
void DryVine::Start() {
  line_ = GetComponent<engine::LineRenderer>();
  engine::LineRenderer* line = line_.get();
  if (!line || line->positionCount() < 2) {
    engine::Log::Warning("DryVine '" + gameObject().name() + "' has no line of two points or more to stretch");
    return;
  }
  // Drawn in the world, so the caught end can follow the car.
  if (!line->useWorldSpace) {
    // The points must be converted before the flag flips, or local coordinates would be read as
    // world ones.
    for (engine::Vec3& p : line->points) p = transform().TransformPoint(p);
    line->useWorldSpace = true;
  }
  points_ = line->points;
  anchor_ = Flat(points_.front());
  restEnd_ = Flat(points_.back());
  caught_ = restEnd_;
}

void DryVine::ChangeCaps(float by) const {
  LevelHub* g = Hub();
  Vehicle* v = g ? g->VehicleAs<Vehicle>() : nullptr;
  if (!v) return;
  v->rightMaxSpeed += by;
  v->leftMaxSpeed += by;
}

// triggered is never cleared, so the caps are lowered once, to be matched by the one return in
// StartRecovery.
void DryVine::OnTriggerEnter2D(engine::Collider2D& other) {
  if (triggered || !TagHasPlayer(other)) return;
  triggered = true;
  ChangeCaps(-maxForce);
}

// Reaching breakTime makes IsStretched false, so StartRecovery runs once; time spent short of the
// vine pauses the count without resetting it.
void DryVine::Update() {
  if (!IsStretched()) return;
  LevelHub* g = Hub();
  if (g) caught_ = Flat(g->GetVehiclePosition());
  DrawTo(caught_);
  // Only a car that has pulled past the vine strains it towards breaking.
  if (caught_.x > transform().position().x) elapsed += engine::Time::delta;
  if (elapsed >= static_cast<float>(breakTime)) StartRecovery();
}

void DryVine::StartRecovery() {
  recovery_ = 0;
  ChangeCaps(maxForce);
  PlayOnce(treevine);
}

// The end slides from the last caught point to rest: 0.75 s into a 1.5 s recovery it is halfway. A
// recoveryTime of 0 goes straight home on the first step.
void DryVine::FixedUpdate() {
  if (recovery_ < 0) return;
  if (recovery_ >= recoveryTime) {
    DrawTo(restEnd_);
    recovery_ = -1;
    return;
  }
  const float t = recoveryTime > 0 ? recovery_ / recoveryTime : 1;
  DrawTo(caught_ + (restEnd_ - caught_) * t);
  recovery_ += engine::Time::fixedDelta;
}

void DryVine::DrawTo(engine::Vec2 end) {
  engine::LineRenderer* line = line_.get();
  if (!line || points_.size() < 2) return;
  const std::size_t last = points_.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const engine::Vec2 p = GameHelper::BezierPoint(anchor_, end, static_cast<float>(i) / static_cast<float>(last));
    points_[i] = {p.x, p.y, points_[i].z};
  }
  line->points = points_;
}

// One slack or missing vine keeps the tree silent, while an empty list counts as all stretched.
void Treevine::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag() != "Player") return;
  if (other.transform().position().x < transform().position().x) return;
  for (const engine::Handle<DryVine>& vine : vines) {
    const DryVine* v = vine.get();
    if (!v || !v->IsStretched()) return;
  }
  PlayOnce("dt_treevine_zhiya");
  engine::Log::Info("zhiya");
}

void Rattan::Start() {
  for (engine::Rigidbody2D* body : GetComponentsInChildren<engine::Rigidbody2D>(true)) {
    body->SetConstraints(engine::kFreezeAll);
    bodies_.emplace_back(body);
  }
}

// Leaving does not reset holdTimer, so separate visits add up; -1 then shuts the method off for
// good.
void Rattan::OnTriggerStay2D(engine::Collider2D& other) {
  if (holdTimer < 0 || !TagHasPlayer(other)) return;
  holdTimer += engine::Time::delta;
  if (holdTimer < limitTime) return;
  holdTimer = -1;
  const int through = engine::Layers::NameToLayer("Ignore Player");
  for (const engine::Handle<engine::Rigidbody2D>& handle : bodies_) {
    engine::Rigidbody2D* body = handle.get();
    if (!body) continue;
    body->SetConstraints(engine::kConstraintsNone);
    if (through >= 0) body->gameObject().SetLayer(through);
  }
  if (LevelHub* g = Hub())
    if (PlayerController* p = g->PlayerAs<PlayerController>()) p->FrightenDriver();
  PlayOnce("dt_04_01");
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.2f, this, [] { PlayOnce("car_water_in_04"); });
}

}  // namespace dino
