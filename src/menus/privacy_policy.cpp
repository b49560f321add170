/*
 * Hooks the page's closers and its link at start, each through a handle that is checked before
 * use.
 */
#include "menus/privacy_policy.hpp"

#include "engine/ui/ui_button.hpp"
#include "menus/grown_up_link.hpp"
#include "menus/side_button.hpp"

namespace dino {

void PrivacyPolicy::Start() {
  engine::Handle<PrivacyPolicy> self(this);
  for (engine::GameObject* closer : {_CloseButton.get(), _Mask.get()})
    OnButtonClick(closer, [self] {
      if (self) self->DestroyView();
    });
  // A page without a link object, or whose object has no button, simply gets no link handler.
  if (auto* link = _UrlButton.get() ? _UrlButton->GetComponent<engine::UIButton>() : nullptr)
    link->onPress.Add([self](engine::UIButton&) {
      if (self) self->OpenPage();
    });
}

void PrivacyPolicy::DestroyView() { engine::Destroy(&gameObject()); }

void PrivacyPolicy::OpenPage() { OpenLinkBehindKidLock(_Url); }

}  // namespace dino
