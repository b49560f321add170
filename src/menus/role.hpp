#pragma once
#include <functional>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "vehicles/car_parts.hpp"

namespace dino {

/// The title screen's showcase and start button: the cars "titlecar0".. drive in turn, each becoming
/// the next boat "titleboat0".. to cross the water (the water trigger asks for the swaps), and the
/// start button leads to the level map once it has risen into place.
class Role : public engine::Component {
public:
  int carNum = 6;
  int boatNum = 4;
  float speed = 0.15f;  ///< the start button's pulse, scale units per second
  engine::Handle<engine::FollowCamera> camera2D;
  engine::Handle<engine::GameObject> startBtn;
  engine::Handle<engine::GameObject> carP, boatP;

  static void Describe(engine::Fields<Role>& f) {
    f.Add("carNum", &Role::carNum).Add("boatNum", &Role::boatNum).Add("speed", &Role::speed);
    f.Add("camera2D", &Role::camera2D).Add("startBtn", &Role::startBtn).Add("carP", &Role::carP);
    f.Add("boatP", &Role::boatP);
  }

  static constexpr const char* kNextScene = "12_level_select";

  using BoatReady = std::function<void(engine::Transform&)>;

  void Start() override;
  void FixedUpdate() override;

  void OnStartPressed();
  /// The current car stops and coasts one unit on.
  void StopCar();
  /// boat false: hides the current boat; true: hides the current car and shows the next boat.
  void SwapVehicle(bool boat, BoatReady done);
  void ShowBoat(BoatReady done);
  void ShowNextCar();

  int carIndex = 0;
  int boatIndex = 0;
  bool startClickable = false;
  bool pulseOn = false;
  bool pulseGrowing = false;
  float pulseTimer = 1;
  std::vector<int> carTargets, boatTargets;
  std::vector<engine::Handle<CarBody>> cars;
  std::vector<engine::Handle<engine::GameObject>> boats;
  engine::Handle<engine::AudioSource> titleMusic;

  CarBody* CurrentCar() const;
  engine::GameObject* CurrentBoat() const;

private:
  void CreateCar(engine::Vec3 at, bool placed);
  void ShowCar();
  void NextBoat() { boatIndex = boatIndex + 1 >= boatNum ? 0 : boatIndex + 1; }
  void SwitchCamera(int from, int to);
  int AddCameraTarget(engine::GameObject* target);
  engine::Vec3 CarPosition() const;
  engine::Vec3 BoatPosition() const;
};

}  // namespace dino
