/*
 * Hands the registry the promotion component classes, each under a string equal to its class name.
 * The strings are written out by hand, so renaming a class does not change the name it is
 * registered under.
 */
#include "promotion/promotion_types.hpp"

#include "engine/content/component_registry.hpp"
#include "promotion/ad_button.hpp"
#include "promotion/ad_picture.hpp"
#include "promotion/ad_view.hpp"
#include "promotion/fix_ad_view.hpp"
#include "promotion/poster_move.hpp"
#include "promotion/qu_ad_panel.hpp"

namespace dino {

void RegisterPromotionComponentTypes(engine::ComponentRegistry& r) {
  r.Register<AdButton>("AdButton");
  r.Register<AdItem>("AdItem");
  r.Register<AdPoster>("AdPoster");
  r.Register<AdView>("AdView");
  r.Register<FixAdView>("FixAdView");
  r.Register<PosterMove>("PosterMove");
  r.Register<QuAdIcon>("QuAdIcon");
  r.Register<QuAdPanel>("QuAdPanel");
}

}  // namespace dino
