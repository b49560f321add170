#pragma once
#include <any>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_root.hpp"
#include "level/menu_views.hpp"
#include "menus/level_icon.hpp"

namespace dino {

/// The level map: a sideways drag scrolls the camera over the map (it springs back inside the resting
/// bounds), a tap on a dinosaur chooses its level. The first visit (or one from the title) pans in.
class LevelSelect : public engine::Component, public LevelMapView {
public:
  int left = -12, right = 12;        ///< resting bounds of the camera's x
  int maxLeft = -14, maxRight = 14;  ///< how far a drag may take it
  engine::Handle<engine::GameObject> mainCamera;
  std::vector<engine::Handle<LevelIcon>> levelIcons;
  engine::Handle<engine::UIRoot> uICamera;
  std::vector<engine::Handle<engine::AudioSource>> amdMaps, allBgAudios;

  static void Describe(engine::Fields<LevelSelect>& f) {
    f.Add("left", &LevelSelect::left).Add("right", &LevelSelect::right).Add("maxLeft", &LevelSelect::maxLeft);
    f.Add("maxRight", &LevelSelect::maxRight).Add("mainCamera", &LevelSelect::mainCamera);
    f.Add("levelIcons", &LevelSelect::levelIcons).Add("uICamera", &LevelSelect::uICamera);
    f.Add("amdMaps", &LevelSelect::amdMaps).Add("allBgAudios", &LevelSelect::allBgAudios);
  }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  std::vector<Stop> Route() const override;

  float ambientTimer = 0;
  float savedCameraX = 0;
  engine::Tween introPan, snapTween;
  engine::Handle<LevelIcon> chosenIcon;
  int overscroll = 0;

private:
  void OnLevelDrag(const std::any& arg);
  void OnLevelTap(const std::any& arg);
  void StopIntroPan();
  void SnapBack();
  engine::GameObject* Camera() const { return mainCamera.get(); }

  int snapRequest_ = 0;  ///< a newer drag cancels the snap-back an older one scheduled
};

}  // namespace dino
