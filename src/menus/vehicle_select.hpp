#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/mgr_scene.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/game_object.hpp"
#include "menus/vehicle_icon.hpp"
#include "menus/vehicle_prefab.hpp"

namespace dino {

/// The car screen and the boat screen (isCar false): the child picks a vehicle from the row of
/// icons, sees it lit on the stage with the driver in it, and the play button starts the level.
class VehicleSelect : public MgrScene {
public:
  bool isCar = true;  ///< the choice is stored as the car ("CarID"), else as the submarine ("BoatID")
  std::string open = "open", close = "close";
  engine::Handle<engine::SkeletonAnimation> bigBeam;
  std::vector<engine::Handle<engine::SkeletonAnimation>> smallBeams;
  std::vector<engine::Handle<engine::GameObject>> smallLight;
  engine::Handle<engine::GameObject> playerBtn, btnPic, ringPic;
  std::vector<engine::Handle<VehicleIcon>> vehicleIcons;
  engine::Handle<engine::GameObject> edge;
  std::vector<std::string> vehicleNames;
  std::vector<engine::Vec3> vehiclePos;
  engine::Handle<engine::GameObject> vehicleparent;
  bool _isSwith = false;
  int index = -1;

  static void Describe(engine::Fields<VehicleSelect>& f);

  /// The volume of the screen's effect sounds (the previews' bumps read it).
  float audioValue = 0.9f;

  static constexpr std::array<const char*, 6> kStartClips = {"car_start01", "car_start02", "car_start03",
                                                             "car_start04", "car_start05", "car_start06"};
  static constexpr const char* kMapScene = "12_level_select";
  /// The engine start of the car at an index; cars beyond the clips share the last one.
  static const char* StartClip(int carIndex);

  void Start() override;
  void FixedUpdate() override;

  void SelectVehicle(int i);
  void OnPlayPressed();
  void StoreChoice(int i);

  bool switching = false;
  bool playPressed = false;
  float hopTimer = 0;
  std::vector<engine::Handle<VehiclePrefab>> previews;

private:
  bool CreatePreview(int i);
  void PreviewCreated(int i, engine::GameObject* obj);
  void FirstArrived(int i);
  void Rearrived(int i);
  void ShowEdge(bool on);
};

}  // namespace dino
