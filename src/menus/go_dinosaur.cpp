/*
 * Runs two buttons that lead to the book scene: one opens a lock picture first, the other pulses
 * and switches itself off. Their clicks end in GoToBook, and closed_ or used_ lets each button
 * leave only once. Each Start places the button for wide screens and hooks up its clicks.
 */
#include "menus/go_dinosaur.hpp"

#include "core/app.hpp"
#include "core/detection.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "core/sound_names.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_button.hpp"
#include "menus/lock_art.hpp"

namespace dino {
namespace {

void PlaceOnWideScreen(engine::GameObject& o) {
  Detection::RunOnWideScreen([&o] {
    engine::Vec3 p = o.transform().localPosition();
    o.transform().SetLocalPosition({GoDinosaur::kWideX, p.y, p.z});
  });
}

}  // namespace

void GoToBook(const std::string& scene) {
  if (MgrAudio* audio = App::GetAudio()) audio->Play(SoundNames::button_dino_unlock);
  if (MgrLevel* level = App::GetLevelManager())
    level->LoadScene(scene, 0.3f, SceneLoadType::LoadingCacheStreamFadeAsync, true, true);
  // The map opens where it was left when the child comes back from the book.
  if (engine::Camera* cam = engine::Camera::Main())
    SavedKeys::SetMapCameraX(cam->gameObject().transform().position().x);
}

void GoDinosaur::Start() {
  // The open picture starts at zero width and height, since OpenLockArt later grows it to 1.
  if (auto* open = _UnlockSprite.get()) open->transform().SetLocalScale({0, 0, 1});
  PlaceOnWideScreen(gameObject());
  // The button's callbacks test this handle first, so a press that comes after the component is
  // gone does nothing.
  engine::Handle<GoDinosaur> self(this);
  HookLockButton(
      gameObject(),
      [self](bool down) {
        if (self) self->OnPressed(down);
      },
      [self] {
        if (self) self->OnClicked();
      });
}

void GoDinosaur::OnPressed(bool down) {
  if (!busy_) PressLockArt(Visible(), down);
}

void GoDinosaur::OnClicked() {
  if (busy_) return;
  // For 0.8 s further clicks are dropped and OnPressed leaves the picture's scale alone.
  busy_ = true;
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(0.8f, this, [this] { busy_ = false; });
  // A click on an opened lock restarts the busy time and goes no further.
  if (!closed_) return;
  closed_ = false;
  OpenLockArt(_LockSprite.get(), _UnlockSprite.get());
  GoToBook(_NextLevel);
}

void GoDinosaur1::Start() {
  PlaceOnWideScreen(gameObject());
  if (auto* button = GetComponent<engine::UIButton>()) {
    engine::Handle<GoDinosaur1> self(this);
    button->onClick.Add([self](engine::UIButton&) {
      if (self) self->OnClicked();
    });
  }
}

void GoDinosaur1::OnClicked() {
  if (used_) return;
  used_ = true;  // one click only
  if (auto* button = GetComponent<engine::UIButton>()) button->SetInteractive(false);
  if (MgrTool* tool = App::GetTool()) tool->PulseScale(&gameObject(), 0.2f, 1.2f);
  GoToBook(_NextLevel);
}

}  // namespace dino
