#include "engine/anim/skeleton_renderer.hpp"

#include <algorithm>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

std::string SkeletonRenderer::AttachmentPicture(std::string_view attachment) { return engine::AttachmentPicture(attachment); }

void SkeletonRenderer::Refresh(const std::shared_ptr<const SkeletonData>& data) {
  if (data == rig_.lock() && (data || slots_.empty())) return;
  rig_ = data;
  slots_.clear();
  order_.clear();
  if (!data) return;
  slots_.resize(data->slots.size());
}

void SkeletonRenderer::SlotQuad::Show(std::string_view name) {
  // A skin may change at any time; the picture is worked out again only when it does. The name
  // points into the rig, which does not change, so the same place means the same name.
  if (name.data() == shown.data() && name.size() == shown.size()) return;
  shown = name;
  if (name == attachment) return;
  attachment = name;
  picture = AttachmentPicture(name);
  quad.Reset();
}

Bounds SkeletonRenderer::ComputeBounds() {
  auto* anim = GetComponent<SkeletonAnimation>();
  Refresh(anim ? anim->sharedData() : nullptr);
  order_.clear();
  Vec3 origin = transform().position();
  Bounds b{origin, origin};
  if (!anim || slots_.empty()) return b;
  // Every renderer's bounds are asked for every frame (visibility), so the slots' buffer is kept.
  anim->PosedSlots(posed_);
  bool first = true;
  for (std::size_t i = 0; i < posed_.size() && i < slots_.size(); ++i) {
    const PosedSlot& p = posed_[i];
    SlotQuad& s = slots_[i];
    s.Show(p.attachment);
    if (s.picture.empty()) continue;
    float hw = p.size.x * 0.5f, hh = p.size.y * 0.5f;
    const Vec2 local[4] = {{-hw, hh}, {-hw, -hh}, {hw, hh}, {hw, -hh}};
    for (int k = 0; k < 4; ++k) {
      Vec2 w = p.world.Apply(local[k]);
      s.corners[k] = {w.x, w.y, origin.z};
    }
    s.color = p.color;
    s.drawOrder = p.drawOrder;
    order_.push_back(&s);
    // Bounds::Around and Encapsulate, spelled out here: this loop is hot.
    int k = 0;
    if (first) {
      b.min = b.max = s.corners[0];
      k = 1;
    }
    for (; k < 4; ++k) {
      const Vec3& c = s.corners[k];
      b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y), std::min(b.min.z, c.z)};
      b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y), std::max(b.max.z, c.z)};
    }
    first = false;
  }
  // Slots come in draw order unless a pose says otherwise; sorting what is sorted would still cost a buffer.
  auto byOrder = [](const SlotQuad* a, const SlotQuad* b) { return a->drawOrder < b->drawOrder; };
  if (!std::is_sorted(order_.begin(), order_.end(), byOrder)) std::stable_sort(order_.begin(), order_.end(), byOrder);
  return b;
}

void SkeletonRenderer::Draw(DrawContext& ctx) {
  for (SlotQuad* s : order_) s->quad.Draw(ctx, s->picture, s->corners, 0, 0, 1, 1, ToSDLColor(s->color * material.color));
}

void SkeletonRenderer::Prepare(DrawContext& ctx) {
  ComputeBounds();  // the slots as posed now
  for (SlotQuad* s : order_) PictureQuad::Prepare(ctx, s->picture, s->corners, 0, 1);
}

}  // namespace engine
