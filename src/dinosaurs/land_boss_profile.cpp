/*
 * Describes the six land bosses as plain data. Each builder starts from the LandBossProfile
 * defaults and sets what differs, so a field left out keeps the header's value. Bahariasaurus and
 * Suchomimus react to hits with a dodge, the other four with a counter-attack, and counterPhases
 * steers state counter for both kinds. Animations are pointers to LandBoss members, which is why
 * the full class is included here; LandBossProfileOf hands out the finished profiles by name.
 */
#include "dinosaurs/land_boss_profile.hpp"

#include <fmt/format.h>

#include "dinosaurs/land_boss.hpp"

namespace dino {

namespace {

using Phase = LandBossCounterPhase;
using End = LandBossCounterPhase::End;

/// "prefix01" to "prefix04".
std::vector<std::string> Four(const std::string& prefix) {
  std::vector<std::string> names;
  for (int i = 1; i <= 4; ++i) names.push_back(fmt::format("{}{:02}", prefix, i));
  return names;
}

LandBossProfile Bahariasaurus() {
  LandBossProfile p;
  p.species = "Bahariasaurus";
  p.attackPlayerDistance = 8.5f;
  p.playerBoundary = 535;
  LandBossClips& c = p.clips;
  c.hitCries = Four("vo_ba_hit");
  c.footsteps = Four("xl2_grass_dino_footstep");
  c.sandFootsteps = Four("xl2_sand_dino_footstep");
  c.roar = c.backRoar = c.defeatRoar = c.counterRoar = "vo_ba_roar01";
  c.strikeVoice = "vo_ba_crash";
  c.defeatVoice = "vo_ba_yu_waste";
  c.preyQuake = "vo_san_quake";
  p.timing.atVehicle.windup = p.timing.atSupporter.windup = 1.15f;
  // Every second counted hit arms the dodge. The roar comes 1.2 s after the leap and the boss
  // turns "Enemy" 2 s later, so 3.2 s after the leap.
  p.dodge = {2, false, &LandBoss::jump, 1.2f, 2};
  // One phase per animation: it backs away at 5 units per second without a collider during the
  // jump, stands still for the yell, and the walk ends the counter.
  p.counterPhases = {
      {&LandBoss::jump, false, 5}, {&LandBoss::yell, false}, {&LandBoss::walk, true, 0, false, End::rush}};
  p.scripted = LandBossScripted::roar;
  p.scriptedSettle = 0.5f;
  return p;
}

LandBossProfile Ceratosaurus() {
  LandBossProfile p;
  p.species = "Ceratosaurus";
  p.attackPlayerDistance = 8;
  p.attackSupDistance = 6;
  // Without this flag SupporterDistance() would return attackPlayerDistance, 8 here, and ignore
  // the 6 above.
  p.ownSupporterDistance = true;
  p.playerBoundary = 490;
  LandBossClips& c = p.clips;
  c.hitCries = Four("vo_jiao_hit");
  c.footsteps = Four("xl2_sand_footstep");
  c.roar = c.defeatRoar = c.counterRoar = "vo_jiao_roar01";
  c.backRoar = "vo_jiao_roar03";
  c.strikeVoice = "vo_jiao_crash";
  c.defeatVoice = "vo_jiao_waste";
  c.preyQuake = "vo_ci_quake";
  p.timing.atVehicle.windup = 0.75f;
  // In order: slack, close, hop, wait, windup. At speed 10 it goes in at 6 + 0.3 × 10 = 9 units,
  // and the impact falls 0.3 + 0.75 = 1.05 s after the closing move starts.
  p.timing.atSupporter = {0.3f, 0.5f, 0.3f, 0.3f, 0.75f};
  p.counter = {3, true, false, {{&LandBoss::yell, false}, {&LandBoss::gasp, true}}, 1.6f};
  // No walk phase is needed: afterFall itself resumes the charge once fallTime has passed in the
  // gasp.
  p.counterPhases = {{&LandBoss::yell, false, 0, true}, {&LandBoss::gasp, true, 0, false, End::afterFall}};
  p.scripted = LandBossScripted::roar;
  return p;
}

LandBossProfile Baryonyx() {
  LandBossProfile p;
  p.species = "Baryonyx";
  p.attackPlayerDistance = 5;
  p.playerBoundary = 535;
  LandBossClips& c = p.clips;
  c.hitCries = Four("vo_zhong_hit");
  c.footsteps = Four("xl2_footstep");
  c.roar = c.counterRoar = "vo_zhong_roar01";
  c.backRoar = c.defeatRoar = "vo_zhong_roar03";
  c.strikeCar = "beat_car";
  c.strikeDino = "beat_dino";
  c.defeatVoice = "vo_zhong_waste";
  c.preyQuake = "vo_jian_quake";
  p.timing.moveWait = 1.6f;
  p.timing.atVehicle.windup = 0.5f;
  p.timing.atSupporter.windup = 0.5f;
  // Leaves out counter, so a volley that strikes during the counter-attack does not count as a
  // hit.
  p.hitStates = {BossState::rush, BossState::goback};
  p.counter = {3, false, true, {{&LandBoss::jump}, {&LandBoss::yell}, {&LandBoss::run, true}}, 2.734f};
  p.counterPhases = {{&LandBoss::jump, false}, {&LandBoss::yell, false}, {&LandBoss::run, true, 0, false, End::rush}};
  // The gasp loops so that it fills the 3 s delay before the run.
  p.enragedPause = {{&LandBoss::gasp, true}, {&LandBoss::run, true, 3}};
  p.scripted = LandBossScripted::roar;
  return p;
}

LandBossProfile Suchomimus() {
  LandBossProfile p;
  p.species = "Suchomimus";
  p.attackPlayerDistance = 8;
  p.playerBoundary = 465;
  LandBossClips& c = p.clips;
  c.hitCries = Four("vo_si_hit");
  c.footsteps = Four("l2_footstep");
  c.roar = c.counterRoar = "vo_si_roar01";
  c.backRoar = c.defeatRoar = "vo_si_roar03";
  c.strikeVoice = "vo_si_crash";
  c.defeatVoice = "vo_si_waste";
  p.timing.atVehicle.windup = p.timing.atSupporter.windup = 0.8f;
  // Unlike with Bahariasaurus, a volley that strikes while armed costs no health; "Enemy" returns
  // 0.6 + 2 = 2.6 s after the leap.
  p.dodge = {2, true, &LandBoss::fright, 0.6f, 2};
  p.counterPhases = {
      {&LandBoss::fright, false, 15}, {&LandBoss::yell, false}, {&LandBoss::walk, true, 0, false, End::rush}};
  return p;
}

LandBossProfile Dilophosaurus() {
  LandBossProfile p;
  p.species = "Dilophosaurus";
  p.attackPlayerDistance = 4.5f;
  p.attackSupDistance = 6;
  p.ownSupporterDistance = true;
  p.playerBoundary = 535;
  LandBossClips& c = p.clips;
  c.hitCries = Four("vo_shuang_hit");
  c.footsteps = Four("l2_grass_footstep");
  c.sandFootsteps = Four("l2_sand_footstep");
  c.roar = c.defeatRoar = c.counterRoar = "vo_shuang_roar01";
  c.backRoar = "vo_shuang_roar03";
  c.strikeVoice = "vo_shuang_strike";
  c.defeatVoice = "vo_shuang_waste";
  // The sound of the pause; the animations queued for it are p.enragedPause below.
  c.enragedPause = "vo_shi_sign";
  c.preyQuake = "vo_jia_quake";
  p.timing.moveWait = 1.6f;
  p.timing.atVehicle.windup = p.timing.atSupporter.windup = 0.5f;
  p.hitStates = {BossState::rush, BossState::goback};
  p.pursuitHitRun = &LandBoss::runYell;
  p.counter = {3, false, true, {{&LandBoss::jump}, {&LandBoss::yell}, {&LandBoss::run, true}}, 2.867f};
  p.counterPhases = {{&LandBoss::jump, false}, {&LandBoss::yell, false}, {&LandBoss::run, true, 0, false, End::rush}};
  p.enragedPause = {{&LandBoss::sign, false}, {&LandBoss::run, true, 3}};
  return p;
}

LandBossProfile Carnotaurus() {
  LandBossProfile p;
  p.species = "Carnotaurus";
  p.attackPlayerDistance = 8;
  p.playerBoundary = 465;
  LandBossClips& c = p.clips;
  c.hitCries = Four("vo_shi_hit");
  c.footsteps = Four("xl2_grass_footstep");
  c.roar = c.defeatRoar = c.counterRoar = "vo_shi_roar01";
  c.backRoar = "vo_shi_roar03";
  c.strikeVoice = "vo_shi_strike";
  c.defeatVoice = "vo_shi_waste";
  p.timing.atVehicle.windup = 0.8f;
  p.timing.atSupporter.windup = 0.7f;
  // Hits 3, 6 and 9 each counter. It does not enrage, so the steps end in the walk, the gait it
  // keeps.
  p.counter = {3, true, false, {{&LandBoss::yell}, {&LandBoss::jump}, {&LandBoss::walk, true}}, 1.6f};
  p.counterPhases = {
      {&LandBoss::yell, false, 0, true}, {&LandBoss::jump, true}, {&LandBoss::walk, true, 0, false, End::rush}};
  return p;
}

}  // namespace

const LandBossProfile* LandBossProfileOf(std::string_view species) {
  // Static, so the profiles are built once on the first call and the returned pointers stay valid.
  static const LandBossProfile profiles[] = {Bahariasaurus(), Dilophosaurus(), Carnotaurus(),
                                             Suchomimus(),    Baryonyx(),      Ceratosaurus()};
  for (const LandBossProfile& p : profiles)
    if (p.species == species) return &p;
  return nullptr;
}

}  // namespace dino
