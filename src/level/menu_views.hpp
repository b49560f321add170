#pragma once
#include <string>
#include <vector>

#include "engine/object/game_object.hpp"

namespace dino {

/// What the built-in player reads of the level map, which lives in a higher layer and implements this.
class LevelMapView {
public:
  struct Stop {
    std::string level;  ///< the level's scene
    engine::GameObject* icon = nullptr;
  };
  virtual ~LevelMapView() = default;
  /// The map's levels in map order.
  virtual std::vector<Stop> Route() const = 0;
};

/// What the built-in player reads of the dinosaur book, which lives in a higher layer and implements this.
class DinosaurBookView {
public:
  virtual ~DinosaurBookView() = default;
  virtual int DinosaurCount() const = 0;
  /// The dinosaurs that stand in the book as live figures (met, and their figure made).
  virtual int LiveCount() const = 0;
};

}  // namespace dino
