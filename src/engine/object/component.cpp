#include "engine/object/component.hpp"

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

Component::~Component() {
  if (registered_) SceneManager::Get().Unregister(this);
  Routines::StopAll(id());
}

void Component::MarkHookUnused(unsigned char bit) { SceneManager::Get().MarkHookUnused(this, bit); }

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  SceneManager::Get().Refresh(this);
  if (on)
    SceneManager::Get().Enable(this);
  else
    SceneManager::Get().Disable(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    Log::Warning("Routine not started: object '" + (owner_ ? owner_->name() : std::string("?")) + "' is inactive");
    return {};
  }
  return Routines::Start(id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Routines::Stop(handle.id()); }
void Component::StopAllRoutines() { Routines::StopAll(id()); }

void Component::OnMessage(std::string name, MessageHandler handler) { messages_[std::move(name)] = std::move(handler); }
void Component::RemoveMessage(const std::string& name) { messages_.erase(name); }

bool Component::HandleMessage(const std::string& name, const std::any& arg) {
  auto it = messages_.find(name);
  if (it == messages_.end()) return false;
  auto handler = it->second;  // the handler may replace itself
  handler(arg);
  return true;
}

}  // namespace engine
