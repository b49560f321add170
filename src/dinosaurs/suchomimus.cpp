/*
 * Binds a land boss to its species of prey and supporter by dynamic_cast, so other species are
 * neither frightened nor accepted.
 */
#include "dinosaurs/suchomimus.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "dinosaurs/big_diplodocus.hpp"
#include "dinosaurs/small_diplodocus.hpp"

namespace dino {

Suchomimus::Suchomimus() { UseProfile(*LandBossProfileOf("Suchomimus")); }

void Suchomimus::Describe(engine::Fields<Suchomimus>& f) {
  DescribeLandBoss(f);
  f.Add("crash", &Suchomimus::crash).Add("fright", &Suchomimus::fright).Add("rayRadius", &Suchomimus::rayRadius);
  f.Add("repel", &Suchomimus::repel);
}

void Suchomimus::FrightenPrey() {
  if (auto* young = dynamic_cast<SmallDiplodocus*>(prey.get())) young->Frighten();
}

void Suchomimus::ScarePrey() {
  MgrTool* tool = App::GetTool();
  // Without the tool there is no timer, so the prey cowers at once.
  if (!tool) {
    FrightenPrey();
    return;
  }
  engine::Handle<Suchomimus> self(this);
  tool->DelayCall(0.5f, this, [self] {
    if (Suchomimus* boss = self.get()) boss->FrightenPrey();
  });
}

SupporterController* Suchomimus::AcceptSupporter(SupporterController* candidate) {
  // A null candidate or another species gives null.
  return dynamic_cast<BigDiplodocus*>(candidate);
}

}  // namespace dino
