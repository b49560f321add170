#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// A rating button: opens this build's store page (behind the number lock when it is on).
class Rate : public engine::Component {
public:
  engine::Handle<engine::GameObject> _OK, _Chinese, _English;

  static void Describe(engine::Fields<Rate>& f) {
    f.Add("_OK", &Rate::_OK).Add("_Chinese", &Rate::_Chinese).Add("_English", &Rate::_English);
  }

  void Start() override;
  void OnClick();

private:
  bool armed_ = true;
};

}  // namespace dino
