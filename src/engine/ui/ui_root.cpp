/*
 * Maps between screen pixels and a root's centred virtual units, and attaches objects to a UI
 * tree. Both conversions take their scale from the screen's width alone, so the height in units
 * follows from the window's shape. Roots enter a registry on construction and leave it on
 * destruction, and FindRoot reads that same registry.
 */
#include "engine/ui/ui_root.hpp"

#include <algorithm>

#include "engine/content/content_reader.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/instances.hpp"
#include "engine/platform/platform.hpp"

namespace engine {

// Known without a search: drawing, hit tests and scrolling look for the roots every frame.
UIRoot::UIRoot() { Instances<UIRoot>::Add(this); }
UIRoot::~UIRoot() { Instances<UIRoot>::Remove(this); }

// Both widths are raised to at least 1, so a zero gives neither a zero scale nor a division by
// zero. A 2048 pixel screen with referenceWidth 1024 has 2 pixels per unit.
float UIRoot::PixelsPerUnit(int screenWidth) const {
  return static_cast<float>(std::max(screenWidth, 1)) / static_cast<float>(std::max(referenceWidth, 1));
}

Vec2 UIRoot::VirtualSize(int screenWidth, int screenHeight) const {
  float ppu = PixelsPerUnit(screenWidth);
  return {static_cast<float>(screenWidth) / ppu, static_cast<float>(screenHeight) / ppu};
}

Vec2 UIRoot::ScreenToUI(Vec2 p) const {
  int w = Platform::screenWidth(), h = Platform::screenHeight();
  float ppu = PixelsPerUnit(w);
  return {(p.x - w * 0.5f) / ppu, (h * 0.5f - p.y) / ppu};
}

Vec2 UIRoot::UIToScreen(Vec2 p) const {
  int w = Platform::screenWidth(), h = Platform::screenHeight();
  float ppu = PixelsPerUnit(w);
  return {w * 0.5f + p.x * ppu, h * 0.5f - p.y * ppu};
}

namespace ui {
namespace {
void SetLayerRecursive(GameObject* o, int layer) {
  o->SetLayer(layer);
  for (std::size_t i = 0; i < o->childCount(); ++i) SetLayerRecursive(o->child(i), layer);
}
}  // namespace

void AddChild(GameObject* parent, GameObject* child) {
  if (!child) return;
  child->SetParent(parent, false);
  child->transform().SetLocalPosition({0, 0, 0});
  child->transform().SetLocalRotation(0);
  child->transform().SetLocalScale({1, 1, 1});
  if (parent) SetLayerRecursive(child, parent->layer());
}

GameObject* AddChild(GameObject* parent, const std::string& templatePath) {
  GameObject* child = Instantiate(templatePath, parent);
  // Instantiate already had the parent; this call resets the copy's local transform and layers. A
  // null copy passes through untouched and is returned as null.
  AddChild(parent, child);
  return child;
}

UIRoot* FindRoot() { return Instances<UIRoot>::FirstInLoadedScenes(); }
}  // namespace ui

}  // namespace engine
