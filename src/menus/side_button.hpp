#pragma once
#include <functional>

#include "engine/object/game_object.hpp"

namespace dino {

/// The side views' small shared pieces: their button moves inwards on wide screens, they show the
/// Chinese or the English art, and their clicks come from a toolkit button on an object.
void PlaceSideButton(engine::GameObject* button, engine::Vec2 wideLocal);
/// The English art unless the language is Chinese.
void ShowLanguageArt(engine::GameObject* chinese, engine::GameObject* english);
/// False (nothing hooked) when the object has no button.
bool OnButtonClick(engine::GameObject* object, std::function<void()> onClick);

}  // namespace dino

namespace dino {

/// Opens the template "Prefabs/<english>" (or "<chinese>" when the language is Chinese) under the
/// UI root, after the press effects on center: the privacy and contact buttons' views.
void OpenSideView(engine::GameObject* center, const char* english, const char* chinese);

}  // namespace dino
