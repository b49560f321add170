#pragma once
#include <string>

#include "engine/object/component.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_root.hpp"

namespace dino {

/// The smoothed frame time and frame rate in blue at the top right of the screen (test builds).
class ShowFPS : public engine::Component {
public:
  float smoothDeltaTime = 0;  ///< seconds

  /// "16.7 ms (60 fps)".
  static std::string Format(float smoothDeltaTime);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  engine::UILabel* label() const { return label_.get(); }

private:
  engine::Handle<engine::UIRoot> root_;
  engine::Handle<engine::UILabel> label_;
};

}  // namespace dino
