/*
 * Moves the map camera by drags and turns a tap on a dinosaur into a chosen level. Awake registers
 * the two message handlers and Start points the gesture recognizers at them, then restores the
 * saved camera x or starts the pan. Any drag or accepted tap stops that pan first, so the two
 * never pull on the camera together. A drag records in overscroll on which side it left the
 * resting bounds, and SnapBack reads this shortly after the drag ends.
 */
#include "menus/level_select.hpp"

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/input/touch.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {
namespace {

const engine::TouchGesture* Gesture(const std::any& arg) { return std::any_cast<engine::TouchGesture>(&arg); }

}  // namespace

void LevelSelect::Awake() {
  OnMessage("OnLevelDrag", [this](const std::any& a) { OnLevelDrag(a); });
  // The string must match the one Start gives the tap recognizer, or the taps do not arrive here.
  OnMessage("OnLevelTag", [this](const std::any& a) { OnLevelTap(a); });
}

void LevelSelect::Start() {
  if (auto* drag = GetComponent<engine::DragRecognizer>()) drag->message = "OnLevelDrag";
  if (auto* tap = GetComponent<engine::TapRecognizer>()) tap->message = "OnLevelTag";
  engine::GameObject* cam = Camera();
  if (!cam) return;
  savedCameraX = SavedKeys::MapCameraX();
  engine::Vec3 p = cam->transform().position();
  // Zero counts as nothing saved, so it leads to the pan just as a value outside left and right
  // does.
  if (savedCameraX >= static_cast<float>(left) && savedCameraX <= static_cast<float>(right) && savedCameraX != 0) {
    cam->transform().SetPosition({savedCameraX, p.y, p.z});
    return;
  }
  cam->transform().SetPosition({static_cast<float>(right), p.y, p.z});
  // With the default bounds the camera goes from 12 to -6 in 4 s.
  introPan = engine::tweens::MoveX(cam, static_cast<float>(left / 2), 4.0f)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([this] { introPan = {}; });
}

void LevelSelect::StopIntroPan() {
  if (!introPan) return;
  introPan.Pause();
  // The emptied handle makes later calls return at once.
  introPan = {};
}

void LevelSelect::OnLevelDrag(const std::any& arg) {
  const engine::TouchGesture* g = Gesture(arg);
  engine::GameObject* cam = Camera();
  if (!g || !cam) return;
  StopIntroPan();
  if (g->phase == engine::GesturePhase::DragStart) {
    snapTween.Pause();
    snapTween = {};
    ++snapRequest_;
  } else if (g->phase == engine::GesturePhase::DragEnd) {
    // If this end makes the count 4 and a new drag starts within 0.05 s, the count is 5 and the
    // delayed call does nothing.
    int request = ++snapRequest_;
    if (MgrTool* tool = App::GetTool())
      tool->DelayCall(0.05f, this, [this, request] {
        if (request == snapRequest_) SnapBack();
      });
  }
  float d = g->delta.x;
  engine::Vec3 p = cam->transform().position();
  // A negative d raises the camera's x and a positive one lowers it. Each direction tests only the
  // limit ahead of it, so a camera at one limit can still move back.
  if ((d <= 0 && p.x < static_cast<float>(maxRight)) || (d >= 0 && p.x > static_cast<float>(maxLeft))) {
    p.x -= d * engine::Time::delta;
    cam->transform().SetPosition(p);
  }
  // One step can overshoot the limit: from 13.9 a step of 0.3 gives 14.2, which is put back to 14.
  if (p.x > static_cast<float>(maxRight)) cam->transform().SetPosition({static_cast<float>(maxRight), 0, p.z});
  else if (p.x < static_cast<float>(maxLeft)) cam->transform().SetPosition({static_cast<float>(maxLeft), 0, p.z});
  float x = cam->transform().position().x;
  // With the defaults, x = 13 gives 1 and a return to 12, x = -13 gives -1 and a return to -12.
  overscroll = x > static_cast<float>(right) ? 1 : x < static_cast<float>(left) ? -1 : 0;
}

void LevelSelect::SnapBack() {
  engine::GameObject* cam = Camera();
  if (!cam || overscroll == 0) return;
  snapTween = engine::tweens::MoveX(cam, static_cast<float>(overscroll >= 1 ? right : left), 0.5f);
}

std::vector<LevelMapView::Stop> LevelSelect::Route() const {
  std::vector<Stop> route;
  for (const auto& h : levelIcons)
    if (LevelIcon* icon = h.get()) route.push_back({icon->levelName, &icon->gameObject()});
  // Icons whose handle is empty are left out; the rest keep their order.
  return route;
}

void LevelSelect::OnLevelTap(const std::any& arg) {
  const engine::TouchGesture* g = Gesture(arg);
  // Once an icon is chosen, further taps are ignored, so a second level cannot start during the
  // first one's routine.
  if (!g || chosenIcon || g->overUI) return;
  StopIntroPan();
  engine::Vec3 world = GameHelper::ScreenToWorldPlane({g->position.x, g->position.y, 0});
  engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0});
  // The collider may sit on a child of the icon, hence the search upwards.
  LevelIcon* icon = hit.collider ? hit.collider->gameObject().GetComponentInParent<LevelIcon>() : nullptr;
  if (!icon) return;
  if (!icon->Playable()) {
    engine::Log::Info("Level '" + icon->levelName + "' is not in the game yet; its dinosaur stays locked");
    return;
  }
  chosenIcon = icon;
  if (engine::UIRoot* ui = uICamera.get()) ui->SetInputEnabled(false);
  if (engine::GameObject* cam = Camera())
    SavedKeys::SetMapCameraX(cam->transform().position().x);
  icon->Select();
}

void LevelSelect::FixedUpdate() {
  ambientTimer += engine::Time::fixedDelta;
  if (ambientTimer < 5 || amdMaps.empty()) return;
  // The timer restarts even when the drawn source is gone, so the next try comes 5 s later.
  ambientTimer = 0;
  engine::AudioSource* s = amdMaps[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(amdMaps.size())))].get();
  if (!s) return;
  s->pitch = engine::Random::Range(0.9f, 1.1f);
  s->Play();
}

}  // namespace dino
