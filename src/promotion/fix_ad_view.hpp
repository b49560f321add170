#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Sizes the advertising window's scroll panel to the screen below its title bar: the panel's object
/// sits at the top edge, so its area is centred half the view's height (and half the bar) below it.
class FixAdView : public engine::Component {
public:
  float m_TitleHeight = 60;

  static void Describe(engine::Fields<FixAdView>& f) { f.Add("m_TitleHeight", &FixAdView::m_TitleHeight); }

  /// The screen's height in virtual units at a reference width of 1024.
  static float ScreenHeightUnits();
  void Apply();
  void Start() override { Apply(); }
};

}  // namespace dino
