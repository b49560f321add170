#pragma once
#include <cstdint>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "level/ui_tweener.hpp"

namespace dino {

/// An animated finger that taps: it pops up, then plays its press and ripple animations.
class FingerGuideClick : public engine::Component {
public:
  engine::Handle<engine::GameObject> finger, fingerPoint, circular1, circular2;

  static void Describe(engine::Fields<FingerGuideClick>& f) {
    f.Add("finger", &FingerGuideClick::finger).Add("fingerPoint", &FingerGuideClick::fingerPoint);
    f.Add("circular1", &FingerGuideClick::circular1).Add("circular2", &FingerGuideClick::circular2);
  }

  void Awake() override;
  void Start() override;
  void Appear();
  void Dismiss();

private:
  engine::Routine PlayAnimations();
};

enum class SlideMode : std::int32_t { Curve = 0, Up, Down, Left, Right };

/// One finger of a slide guide.
struct MyFinger {
  engine::Handle<engine::GameObject> hand;        ///< moves along the slide
  engine::Handle<UITweener> depthTween;           ///< the push into the screen
  engine::Handle<engine::GameObject> finger;      ///< pressed to 0.85
  engine::Handle<engine::GameObject> fingerPoint; ///< the touch point under the finger
};

/// Fingers that press, slide `length` along their hand's x and release, over and over.
class FingerGuideSlide : public engine::Component {
public:
  SlideMode _SlideMode = SlideMode::Curve;
  float length = 10;
  float depth = 3;
  float duration = 1;
  bool isAutoRun = true;
  std::vector<MyFinger> myFinger;

  static void Describe(engine::Fields<FingerGuideSlide>& f);

  void Awake() override;
  void Start() override;
  void Appear();
  void Dismiss();

private:
  engine::Routine FingerSlideGuideRoutine();
};

}  // namespace dino

template <> struct engine::EnumNames<dino::SlideMode> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Curve", "Up", "Down", "Left", "Right"};
};

template <> struct engine::FieldTraits<dino::MyFinger> {
  static std::string Read(const Json& j, dino::MyFinger& v, ReadContext& ctx);
};
