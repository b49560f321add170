#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"

namespace dino {

/// Slides the advertising window's poster row one poster at a time: by itself every 5 s, or when a
/// poster is dragged sideways. The poster that leaves one end comes back at the other.
class PosterMove : public engine::Component {
public:
  int MoveDis = 532;
  float MoveTime = 1.0f;
  std::string _AniCurve = "inOutQuad";  ///< an ease name
  std::vector<engine::Handle<engine::GameObject>> _PosterLists;

  static void Describe(engine::Fields<PosterMove>& f) {
    f.Add("MoveDis", &PosterMove::MoveDis).Add("MoveTime", &PosterMove::MoveTime).Add("_AniCurve", &PosterMove::_AniCurve);
  }

  static constexpr float kAutoStepSeconds = 5;

  void Add(engine::GameObject* poster) { _PosterLists.emplace_back(poster); }
  /// A sideways drag of a poster by dx virtual units.
  void OnPosterDrag(float dx);
  /// Moves every poster by -dir poster widths; with 2 posters or fewer nothing moves, and the row
  /// stays marked as moving, so it never slides.
  void Step(int dir);
  bool isMoving() const { return isMoving_; }
  float autoTimer() const { return autoTimer_; }

  void Update() override;

private:
  engine::Routine FinishStep(int dir);
  std::vector<engine::GameObject*> Posters() const;

  bool isMoving_ = false;
  float autoTimer_ = 0;
};

}  // namespace dino
