#pragma once
#include <string>
#include <vector>

#include "core/base_halo.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/tween/tween.hpp"
#include "menus/driver_icon.hpp"

namespace dino {

/// The driver screen: the chosen driver stands on the lit platform, and the play button leads on to
/// the car or the boat screen.
class DriverSelect : public engine::Component {
public:
  std::string base0 = "base0", open = "open", loop = "loop", close = "close";
  engine::Handle<engine::SkeletonAnimation> baseSkeleton;
  engine::Handle<engine::GameObject> character;
  engine::Handle<BaseHalo> halo;
  std::vector<engine::Handle<engine::GameObject>> characters;
  std::vector<engine::Handle<DriverIcon>> driverIcons;
  engine::Handle<engine::GameObject> playerBtn, btnPic, ringPic;

  static void Describe(engine::Fields<DriverSelect>& f) {
    f.Add("base0", &DriverSelect::base0).Add("open", &DriverSelect::open).Add("loop", &DriverSelect::loop);
    f.Add("close", &DriverSelect::close).Add("baseSkeleton", &DriverSelect::baseSkeleton);
    f.Add("character", &DriverSelect::character).Add("halo", &DriverSelect::halo);
    f.Add("characters", &DriverSelect::characters).Add("driverIcons", &DriverSelect::driverIcons);
    f.Add("playerBtn", &DriverSelect::playerBtn).Add("btnPic", &DriverSelect::btnPic).Add("ringPic", &DriverSelect::ringPic);
  }

  static constexpr const char* kCarScene = "14_car_select";
  static constexpr const char* kBoatScene = "15_boat_select";
  /// The driver a first visit shows.
  static constexpr int kFirstVisitDriver = 3;

  void Start() override;
  void Select(int index);
  void OnPlayPressed();

  /// The icon index a stored id names: the first visit's driver for "", the first one for an id
  /// that names no icon.
  int StoredDriverIndex() const;

  bool playPressed = false;
  int selectedIndex = -1;
  engine::Tween characterTween;

private:
  void Arrived();
};

}  // namespace dino
