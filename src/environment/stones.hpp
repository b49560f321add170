#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/routine.hpp"

namespace dino {

/// A stack of loose stone pieces, asleep until the car or one of its wheels runs into it: then the
/// pieces are knocked forward and apart, once (the stone's own collider turns into a trigger).
class GenericStone : public engine::Component {
public:
  int power = 10;
  std::vector<engine::Handle<engine::Rigidbody2D>> bodys;  ///< the pieces
  bool disappear = false;  ///< the pieces fade out and go 2 s after the break
  std::string breakSound = "dt_01_04";

  static void Describe(engine::Fields<GenericStone>& f) {
    f.Add("power", &GenericStone::power).Add("bodys", &GenericStone::bodys);
    f.Add("disappear", &GenericStone::disappear).Add("breakSound", &GenericStone::breakSound);
  }

  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  bool broken() const { return broken_; }

private:
  static engine::Routine FadePiece(engine::Handle<engine::Rigidbody2D> piece);
  bool broken_ = false;
};

/// Stones on a ledge that slide off sideways once the car has passed through and left.
class StoneTable : public engine::Component {
public:
  std::vector<engine::Handle<engine::Rigidbody2D>> stones;

  static void Describe(engine::Fields<StoneTable>& f) { f.Add("stones", &StoneTable::stones); }

  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace dino
