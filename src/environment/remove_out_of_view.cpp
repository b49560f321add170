/*
 * Counts unseen seconds up to the first sight, and after that waits for the view to lose the
 * object.
 */
#include "environment/remove_out_of_view.hpp"

#include "engine/time/time.hpp"

namespace dino {

void RemoveOutOfView::Update() {
  if (seen_) return;
  unseen_ += engine::Time::delta;
  if (unseen_ >= unseenLife) engine::Destroy(&gameObject());
}

void RemoveOutOfView::OnBecameInvisible() {
  if (seen_) engine::Destroy(&gameObject());
}

}  // namespace dino
