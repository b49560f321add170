#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.hpp"

namespace engine {

/// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 FromTRS(Vec2 translation, float degrees, Vec2 scale);
  /// this, then local inside it (inline: posing and bounds multiply maps for every slot, every frame)
  Affine2 operator*(const Affine2& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, a * m.tx + c * m.ty + tx,
            b * m.tx + d * m.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 position() const { return {tx, ty}; }
  /// Degrees of the x axis.
  float rotation() const;
  /// The lengths of the axes; y is negative when the map mirrors.
  Vec2 scale() const;
};

/// One bone as posed this frame: its local values after animation, and its map to skeleton space.
struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  Affine2 skeleton;  ///< bone space → skeleton space
};

/// A slot ready to draw: the attachment, where, in which colour, in which order.
struct PosedSlot {
  std::string_view name;
  std::string_view attachment;  ///< SVG part name; empty draws nothing
  Affine2 world;       ///< picture space (centre at 0, axes along it) → world
  Vec2 size{1, 1};     ///< the picture's width and height in that space
  Color color;         ///< slot colour × skeleton tint
  int drawOrder = 0;   ///< lower first
};

/// The pose of one skeleton: the setup pose of its skin, animations applied over it, and the maps of
/// every bone.
class SkeletonPose {
public:
  void Reset(const SkeletonData& data, const SkinData* skin);
  /// Back to the setup pose the last Reset made (for the same rig and skin, without working it out again).
  void Restart();
  /// Keyed properties of the animation at time t replace the setup values (as offsets from them).
  void Apply(const AnimationData& animation, float t);
  /// Bone maps from the local values, parents first.
  void UpdateMaps(const SkeletonData& data);

  const std::vector<BonePose>& bones() const { return bones_; }
  const std::vector<Color>& slotColors() const { return slotColors_; }

private:
  std::vector<BonePose> setup_;
  std::vector<BonePose> bones_;
  std::vector<Color> setupColors_;
  std::vector<Color> slotColors_;
};

}  // namespace engine
