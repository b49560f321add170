#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Removes a spawned decoration once it is of no more use to anyone: when it leaves the view after
/// being seen, or when it has not been seen at all for `unseenLife` seconds. A level that spawns such
/// things for as long as it runs puts this on their template, so they never pile up.
class RemoveOutOfView : public engine::Component {
public:
  float unseenLife = 10;  ///< seconds

  static void Describe(engine::Fields<RemoveOutOfView>& f) { f.Add("unseenLife", &RemoveOutOfView::unseenLife); }

  void Update() override;
  void OnBecameVisible() override { seen_ = true; }
  void OnBecameInvisible() override;

private:
  bool seen_ = false;
  float unseen_ = 0;
};

}  // namespace dino
