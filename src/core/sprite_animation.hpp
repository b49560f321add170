#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace engine {
class UISprite;
}

namespace dino {

/// What a SpriteAnimation leaves once its frames run out.
enum class LastFrameType : std::int32_t { Null = 0, Empty = 1, FirstFrame = 2 };

}  // namespace dino

template <> struct engine::EnumNames<dino::LastFrameType> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Null", "Empty", "FirstFrame"};
};

namespace dino {

/// A frame animation on the object's UISprite. The widget's atlas is the art folder of its picture;
/// the frames are the pictures there whose file names begin with m_Prefix, in name order (walk10
/// before walk2). Each frame lasts its entry of m_FixedDeltas.
class SpriteAnimation : public engine::Component {
public:
  float m_Delay = 0;        ///< game seconds before the sprite shows and the first frame starts counting
  std::string m_Prefix;
  bool m_Loop = true;
  bool m_AutoPlay = true;
  bool m_StartHide = false;
  bool m_PixelPerfect = false;  ///< size the widget to each frame's pixel size
  LastFrameType m_LastFrameType = LastFrameType::Null;
  float m_DefaultDelta = 0.1f;
  int m_StartFrame = 0;
  std::vector<float> m_FixedDeltas;

  static void Describe(engine::Fields<SpriteAnimation>& f) {
    f.Add("m_Delay", &SpriteAnimation::m_Delay).Add("m_Prefix", &SpriteAnimation::m_Prefix);
    f.Add("m_Loop", &SpriteAnimation::m_Loop).Add("m_AutoPlay", &SpriteAnimation::m_AutoPlay);
    f.Add("m_StartHide", &SpriteAnimation::m_StartHide).Add("m_PixelPerfect", &SpriteAnimation::m_PixelPerfect);
    f.Add("m_LastFrameType", &SpriteAnimation::m_LastFrameType).Add("m_DefaultDelta", &SpriteAnimation::m_DefaultDelta);
    f.Add("m_StartFrame", &SpriteAnimation::m_StartFrame).Add("m_FixedDeltas", &SpriteAnimation::m_FixedDeltas);
  }

  const std::string& GetPrefix() const { return m_Prefix; }
  void SetPrefix(const std::string& prefix);
  bool IsPlaying() const { return m_Playing; }
  bool IsHidden() const;
  void RebuildFrames();
  void FillDefaultDeltas();
  void Play(bool forward = true);
  void Pause() { m_Playing = false; }
  void Resume() { m_Playing = true; }
  void Hide();
  void Show();
  void StopAtFrame(int index);
  void StopAtFirstFrame();

  int frameIndex() const { return m_FrameIndex; }
  const std::vector<std::string>& frameNames() const { return m_FrameNames; }

  void Start() override;
  void Update() override;

private:
  engine::UISprite* Sprite();
  void ShowFrame(int index);

  bool m_Playing = false;
  int m_FrameIndex = 0;
  engine::Handle<engine::UISprite> m_Sprite;
  std::string m_Atlas;  // the art folder the frames come from, taken with the widget
  std::vector<std::string> m_FrameNames;
  float m_Elapsed = 0;
  bool m_Forward = true;
};

}  // namespace dino
