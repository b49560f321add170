/*
 * Enters the environment's component classes in the engine's registry, each under a text name
 * equal to its class name. It is one flat run of calls with no branches and no state of its own;
 * whatever is built up lives in the registry passed in. The includes supply the class definitions
 * that the template calls name, and one header may supply several of them, so a class need not
 * have a header of its own name.
 */
#include "environment/environment_types.hpp"

#include "engine/content/component_registry.hpp"
#include "environment/ambient_animation.hpp"
#include "environment/ambient_motion.hpp"
#include "environment/ambient_props.hpp"
#include "environment/ambient_sea_fish.hpp"
#include "environment/ammonites.hpp"
#include "environment/chomper.hpp"
#include "environment/clouds.hpp"
#include "environment/collapse.hpp"
#include "environment/colourful_fish.hpp"
#include "environment/cone.hpp"
#include "environment/enchodus.hpp"
#include "environment/falling_rocks.hpp"
#include "environment/fire_pit.hpp"
#include "environment/fish_bone.hpp"
#include "environment/fish_swarm.hpp"
#include "environment/floating_object.hpp"
#include "environment/flower_plant.hpp"
#include "environment/group_controller.hpp"
#include "environment/group_member.hpp"
#include "environment/inkfish.hpp"
#include "environment/jump_fish.hpp"
#include "environment/long_coral.hpp"
#include "environment/meteors.hpp"
#include "environment/octopus.hpp"
#include "environment/pipe_fish.hpp"
#include "environment/red_fish.hpp"
#include "environment/reef_creatures.hpp"
#include "environment/remove_out_of_view.hpp"
#include "environment/rope.hpp"
#include "environment/screw_anim.hpp"
#include "environment/sea_anemone.hpp"
#include "environment/sea_ornaments.hpp"
#include "environment/sea_plants.hpp"
#include "environment/sea_stone.hpp"
#include "environment/sea_volcano.hpp"
#include "environment/shang_mu.hpp"
#include "environment/slow_grass.hpp"
#include "environment/small_things.hpp"
#include "environment/snail.hpp"
#include "environment/stalactite.hpp"
#include "environment/stone_pillar.hpp"
#include "environment/stones.hpp"
#include "environment/swamp.hpp"
#include "environment/switch_scenes.hpp"
#include "environment/timber.hpp"
#include "environment/trigger_zones.hpp"
#include "environment/tumbleweed_swap.hpp"
#include "environment/ufo.hpp"
#include "environment/vines.hpp"
#include "environment/volcano_props.hpp"
#include "environment/vortex.hpp"
#include "environment/water.hpp"
#include "environment/water_zones.hpp"
#include "environment/wind_zones.hpp"
#include "environment/wood.hpp"

namespace dino {

// A new component class needs both its header above and a call here. The compiler checks the
// template argument but not the text beside it: Register<Cone>("Enchodus") would build just as
// well, so compare the two by eye when copying a line.
void RegisterEnvironmentComponentTypes(engine::ComponentRegistry& r) {
  r.Register<Algae>("Algae");
  r.Register<Ammonites>("Ammonites");
  // Names that differ by a single character are separate entries, as here with the line before.
  r.Register<Ammonites2>("Ammonites2");
  r.Register<Arch>("Arch");
  r.Register<BeAttacked>("BeAttacked");
  r.Register<BlinkEyes>("BlinkEyes");
  r.Register<BubbleRotation>("BubbleRotation");
  r.Register<BurntWood>("BurntWood");
  r.Register<Branch>("Branch");
  r.Register<Chomper>("Chomper");
  r.Register<CloudMove>("CloudMove");
  r.Register<CloudSmartMove>("CloudSmartMove");
  r.Register<Collapse>("Collapse");
  r.Register<ColourfulFish>("ColourfulFish");
  r.Register<Cone>("Cone");
  r.Register<Crocodile>("Crocodile");
  // The text follows the class name letter for letter, this spelling included. It is a plain
  // literal, so renaming the class with a tool leaves the registered name as it was, and editing
  // the literal changes the name the registry is given.
  r.Register<DestoryByDistance>("DestoryByDistance");
  r.Register<DryVine>("DryVine");
  r.Register<Enchodus>("Enchodus");
  r.Register<Eyeball>("Eyeball");
  r.Register<FallenLeaves>("FallenLeaves");
  r.Register<FallingRocks>("FallingRocks");
  // FirePit describes no fields, yet it is registered like the others: having nothing to describe
  // does not exempt a component.
  r.Register<FirePit>("FirePit");
  r.Register<FishBone>("FishBone");
  r.Register<FishIncubator>("FishIncubator");
  r.Register<FishMove>("FishMove");
  // Only the component goes in. WaterDrag, from the same header, is a plain struct that is handed
  // to ApplyBuoyancy and has no entry.
  r.Register<FloatingObject>("FloatingObject");
  r.Register<FlowerPlant>("FlowerPlant");
  r.Register<FlyingFish>("FlyingFish");
  r.Register<FogController>("FogController");
  r.Register<FrightenZone>("FrightenZone");
  r.Register<GenericStone>("GenericStone");
  r.Register<GroupController>("GroupController");
  r.Register<GroupMember>("GroupMember");
  r.Register<HeadwindZone>("HeadwindZone");
  r.Register<InOutWater>("InOutWater");
  r.Register<Inkfish>("Inkfish");
  r.Register<InkfishTap>("InkfishTap");
  // The list is only roughly alphabetical: this entry comes after the Inkfish ones, and Lizi,
  // Magma and Meteor come after PlantsColor. Search the whole function before adding a name,
  // instead of looking only where it would sort.
  r.Register<HugeStone>("HugeStone");
  r.Register<Jellyfish>("Jellyfish");
  r.Register<JumpFish>("JumpFish");
  r.Register<Jungle>("Jungle");
  r.Register<LongCoral>("LongCoral");
  r.Register<ParticleDepth>("ParticleDepth");
  r.Register<Pearl>("Pearl");
  r.Register<PipeFish>("PipeFish");
  r.Register<PlantsColor>("PlantsColor");
  r.Register<Lizi>("Lizi");
  r.Register<Magma>("Magma");
  r.Register<MagmaMaker>("MagmaMaker");
  r.Register<Meteor>("Meteor");
  r.Register<MeteoricSwarm>("MeteoricSwarm");
  r.Register<Pterosaurs>("Pterosaurs");
  r.Register<RandomLoop>("RandomLoop");
  r.Register<RandomScale>("RandomScale");
  r.Register<RandomTimeScale>("RandomTimeScale");
  r.Register<Rattan>("Rattan");
  r.Register<RedFish>("RedFish");
  r.Register<RedFishIncubator>("RedFishIncubator");
  r.Register<RemoveOutOfView>("RemoveOutOfView");
  r.Register<RockGroup>("RockGroup");
  r.Register<Rope>("Rope");
  r.Register<RotatingParts>("RotatingParts");
  r.Register<ScrewAnim>("ScrewAnim");
  r.Register<Seaweed>("Seaweed");
  r.Register<Shipwrecks>("Shipwrecks");
  r.Register<SlowGrass>("SlowGrass");
  r.Register<SlowZoom>("SlowZoom");
  r.Register<SmallThings>("SmallThings");
  r.Register<Snail>("Snail");
  r.Register<SoundTrigger>("SoundTrigger");
  r.Register<SpecialBoat>("SpecialBoat");
  r.Register<Stalactite>("Stalactite");
  r.Register<Stone>("Stone");
  r.Register<StonePillar>("StonePillar");
  r.Register<StoneTable>("StoneTable");
  r.Register<Swamp>("Swamp");
  r.Register<SwapFish>("SwapFish");
  r.Register<SwitchScenes>("SwitchScenes");
  r.Register<TailWindZone>("TailWindZone");
  r.Register<Touchdown>("Touchdown");
  r.Register<Treevine>("Treevine");
  r.Register<Trunk>("Trunk");
  r.Register<TumbleweedSwap>("TumbleweedSwap");
  r.Register<Ufo>("Ufo");
  r.Register<Vortex>("Vortex");
  r.Register<Water>("Water");
  r.Register<WaterCheck>("WaterCheck");
  r.Register<WaterDetector>("WaterDetector");
  r.Register<WaterFogCheck>("WaterFogCheck");
  r.Register<Watermarks>("Watermarks");
  r.Register<WoodCollision>("WoodCollision");
  r.Register<WoodController>("WoodController");
  r.Register<WoodInteraction>("WoodInteraction");
  // A second, short alphabetical run starts here and ends with Volcano. Anemone and SeaAnemone are
  // two classes with an entry each.
  r.Register<Anemone>("Anemone");
  // Swimmer, the record nested in FishSwarm, is filled by the swarm's own Start and is not a
  // component, so it has no entry.
  r.Register<FishSwarm>("FishSwarm");
  r.Register<Octopus>("Octopus");
  r.Register<SeaAnemone>("SeaAnemone");
  r.Register<ShangMu>("ShangMu");
  r.Register<Volcano>("Volcano");
}

}  // namespace dino
