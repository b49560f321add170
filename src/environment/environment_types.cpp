#include "environment/environment_types.hpp"

#include "engine/content/component_registry.hpp"
#include "environment/ambient_animation.hpp"
#include "environment/ambient_props.hpp"
#include "environment/chomper.hpp"
#include "environment/collapse.hpp"
#include "environment/cone.hpp"
#include "environment/floating_object.hpp"
#include "environment/jump_fish.hpp"
#include "environment/remove_out_of_view.hpp"
#include "environment/rope.hpp"
#include "environment/slow_grass.hpp"
#include "environment/snail.hpp"
#include "environment/stones.hpp"
#include "environment/swamp.hpp"
#include "environment/timber.hpp"
#include "environment/trigger_zones.hpp"
#include "environment/tumbleweed_swap.hpp"
#include "environment/vines.hpp"
#include "environment/water.hpp"
#include "environment/water_zones.hpp"
#include "environment/wind_zones.hpp"

namespace dino {

void RegisterEnvironmentComponentTypes(engine::ComponentRegistry& r) {
  r.Register<BeAttacked>("BeAttacked");
  r.Register<BlinkEyes>("BlinkEyes");
  r.Register<Branch>("Branch");
  r.Register<Chomper>("Chomper");
  r.Register<Collapse>("Collapse");
  r.Register<Cone>("Cone");
  r.Register<DestoryByDistance>("DestoryByDistance");
  r.Register<DryVine>("DryVine");
  r.Register<FallenLeaves>("FallenLeaves");
  r.Register<FloatingObject>("FloatingObject");
  r.Register<FrightenZone>("FrightenZone");
  r.Register<GenericStone>("GenericStone");
  r.Register<HeadwindZone>("HeadwindZone");
  r.Register<InOutWater>("InOutWater");
  r.Register<JumpFish>("JumpFish");
  r.Register<Jungle>("Jungle");
  r.Register<PlantsColor>("PlantsColor");
  r.Register<Pterosaurs>("Pterosaurs");
  r.Register<RandomLoop>("RandomLoop");
  r.Register<RandomScale>("RandomScale");
  r.Register<RandomTimeScale>("RandomTimeScale");
  r.Register<Rattan>("Rattan");
  r.Register<RemoveOutOfView>("RemoveOutOfView");
  r.Register<Rope>("Rope");
  r.Register<SlowGrass>("SlowGrass");
  r.Register<Snail>("Snail");
  r.Register<SoundTrigger>("SoundTrigger");
  r.Register<StoneTable>("StoneTable");
  r.Register<Swamp>("Swamp");
  r.Register<Touchdown>("Touchdown");
  r.Register<Treevine>("Treevine");
  r.Register<Trunk>("Trunk");
  r.Register<TumbleweedSwap>("TumbleweedSwap");
  r.Register<Water>("Water");
  r.Register<WaterCheck>("WaterCheck");
  r.Register<WaterDetector>("WaterDetector");
  r.Register<WaterFogCheck>("WaterFogCheck");
  r.Register<Watermarks>("Watermarks");
}

}  // namespace dino
