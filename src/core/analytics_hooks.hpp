#pragma once
#include <string>

#include "engine/object/component.hpp"

namespace dino {

/// Forms the analytics names of scene visits ("Enter_" / "Exit_" + the scene's name). No analytics
/// service is connected, so they go nowhere.
class FireBaseLog : public engine::Component {
public:
  void OnEnable() override;
  void OnDestroy() override;
  const std::string& lastEvent() const { return lastEvent_; }

private:
  std::string lastEvent_;
};

/// The analytics entry point; with no service it does nothing.
class FireBaseAnalytic : public engine::Component {
public:
  static void LogEvent(const std::string&) {}
};

/// The phone's own navigation buttons are the platform's; there is nothing to hide on ours.
class HideAndroidButtons : public engine::Component {};

}  // namespace dino
