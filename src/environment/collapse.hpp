#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Rock that holds still until a level script says it falls: then every piece drops, fades out over
/// `time` and the whole is gone 0.1 s after that.
class Collapse : public engine::Component {
public:
  float time = 1.8f;

  static void Describe(engine::Fields<Collapse>& f) { f.Add("time", &Collapse::time); }

  void Start() override;
  void Crumble();
  /// The level scripts' name for the same fall.
  void Fall() { Crumble(); }
  bool fallen() const { return fallen_; }

private:
  bool fallen_ = false;
};

}  // namespace dino
