#pragma once
#include <string>

#include "dinosaurs/sea_prey.hpp"

namespace dino {

/// The sea prey of the eighth level: flees ahead of the Nothosaur, hides, and cries when it closes
/// in; the level script turns it with FaceRight and PointAt. Once a cry with a follow-up has played
/// it trembles where it is.
class Sturgeon : public SeaPrey {
public:
  std::string quake;

  Sturgeon();
  static void Describe(engine::Fields<Sturgeon>& f) {
    DescribeSeaPrey(f);
    f.Add("quake", &Sturgeon::quake);
  }

protected:
  void AfterCry() override;
};

}  // namespace dino
