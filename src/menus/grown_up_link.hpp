#pragma once
#include <functional>
#include <string>

namespace dino {

/// Runs action at once, or as the number lock's success action when the App's `_UseKidLock` is
/// set: every way out of the game goes through here.
void BehindKidLock(std::function<void()> action);
/// Opens url (through the lock first when it is on).
void OpenLinkBehindKidLock(const std::string& url);

}  // namespace dino
