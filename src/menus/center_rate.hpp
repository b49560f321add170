#pragma once
#include <string>
#include <vector>

#include "core/app_types.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// The rating prompt in the middle of a screen. It shows from its fourth showing on; after an
/// answer it stays away for the next ten. The Google and Apple channels never show it.
class CenterRate : public engine::Component {
public:
  int _Num = 2;  ///< the prompt shows once the count of showings is above this
  engine::Handle<engine::GameObject> _All;
  std::vector<engine::Handle<engine::GameObject>> _Platforms;  ///< 0 Google, 1 Amazon, 2 HuaWei
  engine::Handle<engine::GameObject> _Chinese, _ChineseTr, _English;
  engine::Handle<engine::GameObject> _OK, _Later;

  static void Describe(engine::Fields<CenterRate>& f) {
    f.Add("_Num", &CenterRate::_Num).Add("_All", &CenterRate::_All).Add("_Platforms", &CenterRate::_Platforms);
    f.Add("_Chinese", &CenterRate::_Chinese).Add("_ChineseTr", &CenterRate::_ChineseTr);
    f.Add("_English", &CenterRate::_English).Add("_OK", &CenterRate::_OK).Add("_Later", &CenterRate::_Later);
  }

  /// Stored after an answer: ten showings pass before the count is above `_Num` again.
  static constexpr int kAnswered = -7;
  /// The store page the prompt opens on a channel: the free app's page on the Amazon and HuaWei ones.
  static std::string Address(ExportType channel);

  void Start() override;
  void OnOK();
  void OnLater();
  bool shown() const;

private:
  void Answered();
};

}  // namespace dino
