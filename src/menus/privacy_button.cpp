/*
 * Wires two side buttons whose clicks share one path: a click passes only while the button is
 * armed, disarms it, schedules the re-arming and then opens the view.
 */
#include "menus/privacy_button.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "menus/side_button.hpp"

namespace dino {
namespace {

/// Disarms, opens the view and re-arms after `rearm` seconds.
void OpenOnce(engine::Component* owner, bool& armed, float rearm, engine::GameObject* center, const char* en,
              const char* cn) {
  // The delayed call keeps a reference to armed after this returns, so armed has to be a field of
  // owner.
  if (!armed) return;
  armed = false;
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(rearm, owner, [&armed] { armed = true; });
  OpenSideView(center, en, cn);
}

}  // namespace

void PrivacyButton::Start() {
  PlaceSideButton(_OK.get(), {-225, -49});
  ShowLanguageArt(_Chinese.get(), _English.get());
  engine::Handle<PrivacyButton> self(this);
  // Both pictures get the handler, so whichever language is shown answers the click.
  for (engine::GameObject* art : {_English.get(), _Chinese.get()})
    OnButtonClick(art, [self] {
      if (self) self->OnClick();
    });
}

void PrivacyButton::OnClick() { OpenOnce(this, armed_, 0.2f, _Center.get(), kEnglishView, kChineseView); }

void ContactUs::Start() {
  PlaceSideButton(_OK.get(), {-125, -49});
  ShowLanguageArt(_Chinese.get(), _English.get());
  engine::Handle<ContactUs> self(this);
  OnButtonClick(_Button.get(), [self] {
    if (self) self->OnClick();
  });
}

void ContactUs::OnClick() { OpenOnce(this, armed_, 0.5f, _Center.get(), kEnglishView, kChineseView); }

}  // namespace dino
