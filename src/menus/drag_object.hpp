#pragma once
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace engine {
class UIButton;
}

namespace dino {

/// Lets a finger drag a UI object: each move of the finger, scaled per axis by `_DragScale`, is
/// added to the object's local position (z stays). The drags come from the UI button on the object.
class DragObject : public engine::Component {
public:
  engine::Vec3 _DragScale{1, 1, 1};

  template <class T> static void DescribeDrag(engine::Fields<T>& f) { f.Add("_DragScale", &T::_DragScale); }
  static void Describe(engine::Fields<DragObject>& f) { DescribeDrag(f); }

  void Start() override;
  /// Moves the object by a finger movement in virtual UI units.
  void DragBy(engine::Vec2 units);

protected:
  /// Where a drag may put the object; a free drag goes anywhere.
  virtual engine::Vec3 Limit(engine::Vec3 local) { return local; }
};

/// Which way a range-bound object starts: in the middle of its range or at one end.
enum class DragSide : int { Center = 0, Left, Right };

/// A drag kept to a range fitted to the view: an object larger than the screen always covers it, a
/// smaller one stays on it. `_Side` starts it at that end of its range when it is enabled.
class DragRangeObject : public DragObject {
public:
  DragSide _Side = DragSide::Center;
  engine::Vec3 _FixCenter{};  ///< the range's middle, from the object's starting place

  static void Describe(engine::Fields<DragRangeObject>& f) {
    DescribeDrag(f);
    f.Add("_Side", &DragRangeObject::_Side).Add("_FixCenter", &DragRangeObject::_FixCenter);
  }

  void Awake() override;
  void OnEnable() override;

  /// The middle of the range (the starting local position plus `_FixCenter`).
  engine::Vec3 centerPos() const { return centerPos_; }
  /// Half the range on each axis; (0, 0) when the view cannot be measured.
  engine::Vec2 HalfRange() const;

protected:
  engine::Vec3 Limit(engine::Vec3 local) override;

private:
  /// The size of the view the object moves in, in its own units; false when there is none.
  bool ViewSize(engine::Vec2& out) const;
  engine::Vec3 centerPos_{};
  bool warned_ = false;
};

}  // namespace dino

template <> struct engine::EnumNames<dino::DragSide> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Center", "Left", "Right"};
};
