#pragma once
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "level/ui_tweener.hpp"

namespace dino {

/// The go-ahead arrow: fades in and punches every 1.5 s while shown, fades out when hidden. The game
/// controller shows it on the first Exploration and after 30 s of idling, and hides it on fast motion.
class GoAhead : public engine::Component {
public:
  engine::Handle<engine::GameObject> arrow;
  std::vector<engine::Handle<UITweener>> tweens;
  bool showing = false;
  float punchTimer = 0;

  static void Describe(engine::Fields<GoAhead>& f) { f.Add("arrow", &GoAhead::arrow).Add("tweens", &GoAhead::tweens); }

  void Show();
  /// Only while shown: a hidden hint is not faded or switched off again.
  void Hide();
  void Update() override;

private:
  void Deactivate();
};

}  // namespace dino
