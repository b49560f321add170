#include "menus/home.hpp"

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_level.hpp"
#include "core/mgr_tool.hpp"
#include "core/sound_names.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/widget.hpp"
#include "core/detection.hpp"
#include "menus/menu_audio.hpp"

namespace dino {
namespace {

engine::Tween FadeWidget(engine::GameObject* o, float alpha, float seconds) {
  auto* w = o ? o->GetComponent<engine::Widget>() : nullptr;
  if (!w) return {};
  return engine::tweens::Value(w, [w] { return w->color.a; }, [w](float a) { w->color.a = a; }, alpha, seconds);
}

}  // namespace

void Home::Start() {
  if (auto* unlock = _UnlockSprite.get()) unlock->transform().SetLocalScale({0, 0, 1});
  Detection::PlaceOnWideScreen(&gameObject(), WideScreenElement::Home);
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(1.0f, this, [this] { busy_ = false; });
  if (auto* button = GetComponent<engine::UIButton>()) {
    engine::Handle<Home> self(this);
    button->onPress.Add([self](engine::UIButton&) {
      if (self) self->OnPressed(true);
    });
    button->onRelease.Add([self](engine::UIButton&) {
      if (self) self->OnPressed(false);
    });
    button->onClick.Add([self](engine::UIButton&) {
      if (self) self->OnClicked();
    });
  }
}

void Home::OnPressed(bool down) {
  if (busy_) return;
  if (engine::GameObject* pic = Visible()) engine::tweens::Scale(pic, down ? 1.2f : 1.0f, 0.2f);
}

void Home::OnClicked() {
  if (busy_) return;
  busy_ = true;
  MgrTool* tool = App::GetTool();
  if (tool) tool->DelayCall(0.5f, this, [this] { busy_ = false; });
  if (!closed_) return;
  closed_ = false;
  if (engine::GameObject* open = _UnlockSprite.get()) {
    open->SetActive(true);
    if (auto* w = open->GetComponent<engine::Widget>()) w->color.a = 0;
    engine::tweens::Scale(open, 1.0f, 0.3f);
    FadeWidget(open, 1, 0.3f);
    if (tool) tool->WobbleButton(open, 0.3f, false);
  }
  if (engine::GameObject* shut = _LockSprite.get()) {
    engine::tweens::Scale(shut, 0.0f, 0.3f);
    FadeWidget(shut, 0, 0.3f);
  }
  if (!_Event.empty()) {
    _Event.Invoke();
    return;
  }
  if (MgrAudio* audio = App::GetAudio()) audio->PlayEffect(SoundNames::button_back, 1);
  FadeOutMenuSounds({SoundNames::bgm_role, SoundNames::amb_menu_loop});
  if (MgrLevel* level = App::GetLevelManager())
    level->LoadScene(_NextLevel, 1.5f, SceneLoadType::LoadingCacheStreamFadeAsync, true, true);
}

}  // namespace dino
