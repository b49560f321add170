#pragma once
#include <string>

#include "core/mgr_level.hpp"
#include "core/scene_hop.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/message_list.hpp"

namespace dino {

/// What the back key does on a screen.
enum class BackType : int { Defult = 0, Quit, Title, EXP };

/// The back key (Escape on a desktop): quits, asks first (EXP: the confirm view), or leaves for
/// `LevelName` (or runs `_Event`). It acts once per press, however long the key is held.
class QuitApp : public engine::Component {
public:
  BackType _BackType = BackType::Title;
  SceneLoadType _LoadType = SceneLoadType::LoadingCacheStreamFadeAsync;
  std::string LevelName = "title";
  engine::MessageList _Event;

  static void Describe(engine::Fields<QuitApp>& f) {
    f.Add("_BackType", &QuitApp::_BackType).Add("_LoadType", &QuitApp::_LoadType);
    f.Add("LevelName", &QuitApp::LevelName).Add("_Event", &QuitApp::_Event);
  }

  static constexpr const char* kConfirmView = "Confirm/ConfirmView";

  void Update() override;
  void Back();
};

}  // namespace dino

template <> struct engine::EnumNames<dino::BackType> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Defult", "Quit", "Title", "EXP"};
};
