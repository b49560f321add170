/*
 * Enters the dinosaurs' component types in the registry under fixed names, covering bosses, prey,
 * supporters and the things they throw or leave behind. A single call fills the registry it is
 * given and keeps no state of its own. A new component type needs both its include and its line
 * here before this registry knows it.
 */
#include "dinosaurs/dinosaur_types.hpp"

#include "dinosaurs/bahariasaurus.hpp"
#include "dinosaurs/baryonyx.hpp"
#include "dinosaurs/big_ankylosaurus.hpp"
#include "dinosaurs/big_diplodocus.hpp"
#include "dinosaurs/big_maiasaura.hpp"
#include "dinosaurs/big_pachycephalosaur.hpp"
#include "dinosaurs/big_stegosaurus.hpp"
#include "dinosaurs/big_triceratops.hpp"
#include "dinosaurs/boss_bullet.hpp"
#include "dinosaurs/boss_controller.hpp"
#include "dinosaurs/carnotaurus.hpp"
#include "dinosaurs/ceratosaurus.hpp"
#include "dinosaurs/dilophosaurus.hpp"
#include "dinosaurs/green_mucus.hpp"
#include "dinosaurs/hainosaurus.hpp"
#include "dinosaurs/hyacinth.hpp"
#include "dinosaurs/ichthyosaur.hpp"
#include "dinosaurs/nothosaur.hpp"
#include "dinosaurs/leedsichthys.hpp"
#include "dinosaurs/mosasaurus.hpp"
#include "dinosaurs/plesiosaurus.hpp"
#include "dinosaurs/prey_controller.hpp"
#include "dinosaurs/sea_boss.hpp"
#include "dinosaurs/sea_prey.hpp"
#include "dinosaurs/slow_down_buff.hpp"
#include "dinosaurs/small_ankylosaurus.hpp"
#include "dinosaurs/small_diplodocus.hpp"
#include "dinosaurs/small_maiasaura.hpp"
#include "dinosaurs/small_pachycephalosaur.hpp"
#include "dinosaurs/small_stegosaurus.hpp"
#include "dinosaurs/small_triceratops.hpp"
#include "dinosaurs/sturgeon.hpp"
#include "dinosaurs/suchomimus.hpp"
#include "dinosaurs/supporter_controller.hpp"
#include "dinosaurs/venom.hpp"
#include "engine/content/component_registry.hpp"

namespace dino {

// The bases also serve as stand-in creatures in test scenes.
void RegisterDinosaurComponentTypes(engine::ComponentRegistry& r) {
  // Each string is the key for the type beside it and is independent of the C++ name: renaming a
  // class leaves its key as it was, while changing a string changes what a lookup must ask for.
  r.Register<Bahariasaurus>("Bahariasaurus");
  r.Register<Baryonyx>("Baryonyx");
  r.Register<BigAnkylosaurus>("BigAnkylosaurus");
  r.Register<BigDiplodocus>("BigDiplodocus");
  r.Register<BigMaiasaura>("BigMaiasaura");
  r.Register<BigPachycephalosaur>("BigPachycephalosaur");
  r.Register<BigStegosaurus>("BigStegosaurus");
  r.Register<BigTriceratops>("BigTriceratops");
  r.Register<BossBullet>("BossBullet");
  // This base is registered beside its subclasses, but LandBoss is not in the list, so land bosses
  // are entered only as their concrete types.
  r.Register<BossController>("BossController");
  r.Register<Carnotaurus>("Carnotaurus");
  r.Register<Ceratosaurus>("Ceratosaurus");
  r.Register<Dilophosaurus>("Dilophosaurus");
  r.Register<GreenMucus>("GreenMucus");
  r.Register<Hainosaurus>("Hainosaurus");
  r.Register<Hyacinth>("Hyacinth");
  r.Register<Ichthyosaur>("Ichthyosaur");
  r.Register<Nothosaur>("Nothosaur");
  r.Register<Leedsichthys>("Leedsichthys");
  r.Register<Mosasaurus>("Mosasaurus");
  r.Register<Plesiosaurus>("Plesiosaurus");
  r.Register<PreyController>("PreyController");
  r.Register<SeaBoss>("SeaBoss");
  r.Register<SeaPrey>("SeaPrey");
  r.Register<SlowDownBuff>("SlowDownBuff");
  r.Register<SmallAnkylosaurus>("SmallAnkylosaurus");
  r.Register<SmallDiplodocus>("SmallDiplodocus");
  r.Register<SmallMaiasaura>("SmallMaiasaura");
  r.Register<SmallPachycephalosaur>("SmallPachycephalosaur");
  r.Register<SmallStegosaurus>("SmallStegosaurus");
  r.Register<SmallTriceratops>("SmallTriceratops");
  r.Register<Sturgeon>("Sturgeon");
  r.Register<Suchomimus>("Suchomimus");
  r.Register<SupporterController>("SupporterController");
  // Dilophosaurus looks for this component on each copy of its venom template, and logs a warning
  // instead of spitting when the copy has none.
  r.Register<Venom>("Venom");
}

}  // namespace dino
