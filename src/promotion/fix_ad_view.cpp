/*
 * Fits the scroll panel into the area under the title bar, measured in units that make the screen
 * 1024 wide.
 */
#include "promotion/fix_ad_view.hpp"

#include "engine/platform/platform.hpp"
#include "engine/ui/ui_panel.hpp"

namespace dino {

float FixAdView::ScreenHeightUnits() {
  float w = static_cast<float>(engine::Platform::screenWidth());
  float h = static_cast<float>(engine::Platform::screenHeight());
  return w > 0 ? h * 1024.0f / w : 0.0f;
}

void FixAdView::Apply() {
  auto* panel = GetComponent<engine::UIPanel>();
  if (!panel) return;
  float height = ScreenHeightUnits();
  // On a 1024x768 screen with a bar of 60 the centre is -414 and the height 708, so the panel
  // spans -60 to -768.
  panel->clipOffset = {0, -height / 2 - m_TitleHeight / 2};
  panel->SetSize({2000, height - m_TitleHeight});
}

}  // namespace dino
