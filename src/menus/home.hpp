#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/message_list.hpp"

namespace dino {

/// The home button: a lock that opens when pressed and then leads to `_NextLevel` (or runs `_Event`
/// instead, when that has entries). It opens once; it is busy for its first second and half a second
/// after each click.
class Home : public engine::Component {
public:
  engine::Handle<engine::GameObject> _LockSprite, _UnlockSprite;
  std::string _NextLevel = "title";
  engine::MessageList _Event;

  static void Describe(engine::Fields<Home>& f) {
    f.Add("_LockSprite", &Home::_LockSprite).Add("_UnlockSprite", &Home::_UnlockSprite);
    f.Add("_NextLevel", &Home::_NextLevel).Add("_Event", &Home::_Event);
  }

  void Start() override;
  bool closed() const { return closed_; }
  bool busy() const { return busy_; }

private:
  void OnPressed(bool down);
  void OnClicked();
  engine::GameObject* Visible() const { return closed_ ? _LockSprite.get() : _UnlockSprite.get(); }

  bool closed_ = true;
  bool busy_ = true;
};

}  // namespace dino
