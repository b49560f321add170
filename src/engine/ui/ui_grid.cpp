/*
 * Places an object's children in cells by setting their local positions. LateUpdate compares only
 * the number of children with the last layout, so after reordering them or changing the cell size
 * Reposition must be called.
 */
#include "engine/ui/ui_grid.hpp"

#include "engine/object/game_object.hpp"

namespace engine {

int UIGrid::CountChildren() const {
  int n = 0;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    if (!hideInactive || gameObject().child(i)->activeSelf()) ++n;
  return n;
}

void UIGrid::Reposition() {
  int n = 0;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    GameObject* c = gameObject().child(i);
    if (hideInactive && !c->activeSelf()) continue;
    // With maxPerLine 3, n = 5 gives along 2 and across 1: column 2, row 1 when horizontal, column
    // 1, row 2 when vertical.
    int along = maxPerLine > 0 ? n % maxPerLine : n;
    int across = maxPerLine > 0 ? n / maxPerLine : 0;
    int col = arrangement == UIGridArrangement::Horizontal ? along : across;
    int row = arrangement == UIGridArrangement::Horizontal ? across : along;
    float z = c->transform().localPosition().z;
    c->transform().SetLocalPosition({col * cellWidth, -row * cellHeight, z});
    ++n;
  }
  laidOut_ = n;
}

void UIGrid::LateUpdate() {
  if (CountChildren() != laidOut_) Reposition();
}

}  // namespace engine
