#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_pose.hpp"
#include "engine/render/picture_quad.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class SkeletonAnimation;
struct SkeletonData;

/// Draws the posed slots of the SkeletonAnimation on its object, in draw order, each slot's SVG
/// part through the sprite atlas like a sprite: at the object's depth, in the slot's colour times the
/// skeleton's tint (its alpha fades the whole creature) times the material colour. A negative scale
/// on the object mirrors the creature. Bounds hold every slot's quad, so the creature is culled and
/// hears OnBecameVisible / OnBecameInvisible as a sprite does.
class SkeletonRenderer : public Renderer {
public:
  static void Describe(Fields<SkeletonRenderer>& f) { DescribeSorting(f); }

  Bounds ComputeBounds() override;
  void Draw(DrawContext& ctx) override;
  void Prepare(DrawContext& ctx) override;

  /// The picture a slot's attachment names: "raptor/head" is art/raptor/head.svg.
  static std::string AttachmentPicture(std::string_view attachment);

private:
  struct SlotQuad {
    void Show(std::string_view name);
    std::string attachment;  // as the skin names it
    std::string_view shown;  // where that name was read last (in the rig's data)
    std::string picture;  // under assets/art/; empty draws nothing
    PictureQuad quad;
    Vec3 corners[4]{};    // world, this frame
    Color color;
    int drawOrder = 0;
  };
  void Refresh(const std::shared_ptr<const SkeletonData>& data);

  std::weak_ptr<const SkeletonData> rig_;  // the rig the slot quads were made for
  std::vector<SlotQuad> slots_;
  std::vector<SlotQuad*> order_;        // slots_ in draw order, this frame
  std::vector<PosedSlot> posed_;        // the animation's slots, this frame
};

}  // namespace engine
