/*
 * Plays a sequence of pictures on the object's sprite by changing its art name. Sprite finds the
 * widget and its folder, RebuildFrames lists the matching pictures, Play sets the starting frame
 * and clock, and Update steps through the list until a step leaves it. Hiding works through alpha
 * alone, so the frame clock runs on while the sprite is invisible.
 */
#include "core/sprite_animation.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/art.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace dino {

engine::UISprite* SpriteAnimation::Sprite() {
  if (!m_Sprite) {
    m_Sprite = GetComponent<engine::UISprite>();
    if (engine::UISprite* s = m_Sprite.get()) {
      // Taken only when the widget is first found, since ShowFrame later overwrites art.
      // "a/b/walk1" gives "a/b"; a name without a slash gives an empty folder.
      auto slash = s->art.find_last_of('/');
      m_Atlas = slash == std::string::npos ? std::string() : s->art.substr(0, slash);
    }
  }
  return m_Sprite.get();
}

void SpriteAnimation::SetPrefix(const std::string& prefix) {
  if (prefix == m_Prefix) return;
  m_Prefix = prefix;
  RebuildFrames();
}

bool SpriteAnimation::IsHidden() const {
  engine::UISprite* s = m_Sprite.get();
  return s && s->alpha() == 0;
}

void SpriteAnimation::RebuildFrames() {
  m_FrameNames.clear();
  engine::UISprite* s = Sprite();
  if (s && !s->art.empty()) m_FrameNames = engine::SpriteFrames::FramesIn(m_Atlas, m_Prefix);
  if (m_FixedDeltas.empty()) FillDefaultDeltas();
}

void SpriteAnimation::FillDefaultDeltas() { m_FixedDeltas.assign(m_FrameNames.size(), m_DefaultDelta); }

void SpriteAnimation::Start() {
  RebuildFrames();
  // These two endings need the sequence to run out once, so they override the loop setting.
  if (m_LastFrameType == LastFrameType::Empty || m_LastFrameType == LastFrameType::FirstFrame) m_Loop = false;
  if (m_StartHide) Hide();
  if (m_AutoPlay) Play(true);
}

void SpriteAnimation::Play(bool forward) {
  m_Forward = forward;
  RebuildFrames();
  // Each play schedules its own; the call is dropped once this component is gone.
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(m_Delay, this, [this] { Show(); });
  m_Playing = true;
  // The delay is counted as negative time: with a delay of 0.5 and a first entry of 0.1, the frame
  // changes once 0.6 s have passed.
  m_Elapsed = -m_Delay;
  int count = static_cast<int>(m_FrameNames.size());
  // Backwards play starts at the last frame when the index is 0, otherwise from the frame it
  // stands on.
  int index = forward ? m_StartFrame : (m_FrameIndex == 0 ? count - 1 : m_FrameIndex);
  m_FrameIndex = index;
  ShowFrame(index);
}

void SpriteAnimation::Hide() {
  if (engine::UISprite* s = Sprite()) s->SetAlpha(0);
}

void SpriteAnimation::Show() {
  if (engine::UISprite* s = Sprite()) s->SetAlpha(1);
}

void SpriteAnimation::ShowFrame(int index) {
  engine::UISprite* s = Sprite();
  if (!s || index < 0 || index >= static_cast<int>(m_FrameNames.size())) return;
  s->art = m_FrameNames[static_cast<std::size_t>(index)];
  if (m_PixelPerfect) s->SetSize(engine::ui::ArtSize(s->art));
}

void SpriteAnimation::StopAtFrame(int index) {
  m_Playing = false;
  m_FrameIndex = index;
  ShowFrame(index);
  Show();
}

void SpriteAnimation::StopAtFirstFrame() {
  m_Playing = false;
  m_FrameIndex = 0;
  engine::UISprite* s = Sprite();
  if (s && !m_FrameNames.empty()) s->art = m_FrameNames.front();
}

void SpriteAnimation::Update() {
  int count = static_cast<int>(m_FrameNames.size());
  if (!m_Playing || count < 2) return;
  m_Elapsed += engine::Time::delta;
  if (m_FixedDeltas.size() < 2) return;
  if (m_FrameIndex < 0 || m_FrameIndex >= static_cast<int>(m_FixedDeltas.size())) return;
  if (!(m_Elapsed > m_FixedDeltas[static_cast<std::size_t>(m_FrameIndex)])) return;
  // Surplus time is dropped: with an entry of 0.1 and updates of 0.06 s, the frame changes every
  // 0.12 s.
  m_Elapsed = 0;
  int next = m_FrameIndex + (m_Forward ? 1 : -1);
  // With LastFrameType::Null and no loop, nothing touches the art here, so the last picture stays
  // on screen.
  if (next >= count || next < 0) {
    if (m_LastFrameType == LastFrameType::FirstFrame) StopAtFirstFrame();
    else if (m_LastFrameType == LastFrameType::Empty) Hide();
    m_FrameIndex = m_StartFrame;
    m_Playing = m_Loop;
    if (m_Loop) ShowFrame(m_StartFrame);
    return;
  }
  m_FrameIndex = next;
  ShowFrame(next);
}

}  // namespace dino
