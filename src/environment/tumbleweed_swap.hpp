#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Rolls tumbleweeds across the road at random intervals while the level script has it rolling,
/// alternating between its two start places.
class TumbleweedSwap : public engine::Component {
public:
  int power = 150;
  std::vector<engine::TemplateRef> tumbleWeed;
  std::vector<engine::Handle<engine::GameObject>> startPos;

  static void Describe(engine::Fields<TumbleweedSwap>& f) {
    f.Add("power", &TumbleweedSwap::power).Add("tumbleWeed", &TumbleweedSwap::tumbleWeed);
    f.Add("startPos", &TumbleweedSwap::startPos);
  }

  void SetRolling(bool on) { rolling_ = on; }
  bool rolling() const { return rolling_; }
  void Update() override;

private:
  void Roll();
  bool rolling_ = false;
  int interval_ = 4;
  float timer_ = 0;
  int index_ = 0;
};

}  // namespace dino
