#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace engine {

enum class UIGridArrangement { Horizontal, Vertical };
template <> struct EnumNames<UIGridArrangement> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Horizontal", "Vertical"};
};

/// Lays its children out in cells from its own origin: Horizontal fills rows left to right, then
/// goes down a row after maxPerLine (0: one row); Vertical fills columns downwards. It lays out again
/// whenever the number of its (active) children changes, or when asked.
class UIGrid final : public Component {
public:
  float cellWidth = 100;
  float cellHeight = 100;
  int maxPerLine = 0;
  UIGridArrangement arrangement = UIGridArrangement::Horizontal;
  bool hideInactive = true;  ///< inactive children take no cell

  static void Describe(Fields<UIGrid>& f) {
    f.Add("cellWidth", &UIGrid::cellWidth).Add("cellHeight", &UIGrid::cellHeight).Add("maxPerLine", &UIGrid::maxPerLine);
    f.Add("arrangement", &UIGrid::arrangement).Add("hideInactive", &UIGrid::hideInactive);
  }

  void Reposition();
  void Start() override { Reposition(); }
  void LateUpdate() override;

private:
  int CountChildren() const;
  int laidOut_ = -1;
};

}  // namespace engine
