/*
 * Averages the unscaled frame time and shows it as text on a UI root of its own. Awake builds root
 * and label, Update moves the average, and LateUpdate writes and places the text from that same
 * frame's value.
 */
#include "core/show_fps.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/pixel_ui.hpp"
#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/fonts.hpp"

namespace dino {

std::string ShowFPS::Format(float dt) {
  // A frame time of zero gives 0 fps instead of a division by zero.
  float fps = dt > 0 ? std::round(1 / dt) : 0;
  return fmt::format("{:.1f} ms ({:.0f} fps)", dt * 1000, fps);
}

void ShowFPS::Awake() {
  engine::UIRoot* root = pixel_ui::MakeRoot("ShowFPS UI", &gameObject(), 2000001);
  root->inputEnabled = false;
  root_ = root;
  engine::GameObject* o = engine::GameObject::Create("Frame time", &root->gameObject());
  auto* label = o->AddComponent<engine::UILabel>();
  label->alignment = engine::ui::TextAlign::Left;
  label->color = {0, 0, 1, 1};
  label_ = label;
}

void ShowFPS::OnDestroy() {
  if (engine::UIRoot* root = root_.get()) engine::Destroy(&root->gameObject());
}

// Closes a tenth of the gap each frame: from 0 with steady 0.02 s frames it reads 0.002, then
// 0.0038, so it climbs at first.
void ShowFPS::Update() { smoothDeltaTime += (engine::Time::unscaledDelta - smoothDeltaTime) * 0.1f; }

void ShowFPS::LateUpdate() {
  engine::UILabel* label = label_.get();
  if (!label) return;
  pixel_ui::Sync(root_.get());
  engine::Vec2 screen = pixel_ui::ScreenSize();
  float W = screen.x, H = screen.y;
  int font = std::max(1, static_cast<int>(2 * W / 100));
  label->text = Format(smoothDeltaTime);
  label->fontSize = static_cast<float>(font);
  // At 0.85 of the width, moved left as far as the text needs to stay on the screen.
  float textWidth = engine::ui::MeasureText(label->text, font).x;
  float x = std::min(0.85f * W, W - textWidth - 4);
  float h = std::max(std::floor(2 * H / 100), static_cast<float>(font) * 1.2f);
  pixel_ui::Place(&label->gameObject(), {x, 0, textWidth + 4, h});
}

}  // namespace dino
