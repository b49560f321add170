#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "level/ui_tweener.hpp"
#include "promotion/ad_messages.hpp"

namespace dino {

class QuAdIcon;

/// The top panel of a menu screen: three app icons from the top list that slide in and wobble in
/// turn. Any other number of apps, no network or an unreadable list keeps it out of sight.
class QuAdPanel : public engine::Component {
public:
  static inline std::string AdUrl;

  engine::Handle<engine::GameObject> _Ad;
  engine::Handle<engine::UISprite> _BG;
  std::vector<engine::Handle<QuAdIcon>> _Icons;
  engine::Handle<UITweener> _TweenPosition;

  static void Describe(engine::Fields<QuAdPanel>& f);

  static constexpr int kIcons = 3;
  static constexpr float kWobbleStartSeconds = 1.5f;
  static constexpr float kWobbleStepSeconds = 0.6f;
  static constexpr float kWobblePauseSeconds = 2.0f;

  void Start() override;

  const std::vector<int>& ids() const { return ids_; }
  const std::vector<AdUnitMessage>& UnitList() const { return units_; }
  bool shown() const { return shown_; }
  bool finished() const { return finished_; }

private:
  engine::Routine Load();
  engine::Routine Wobble();
  void Stop(const std::string& why);

  std::vector<int> ids_;
  std::vector<AdUnitMessage> units_;
  bool shown_ = false;
  bool finished_ = false;
};

}  // namespace dino
