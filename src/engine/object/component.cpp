#include "engine/object/component.hpp"

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {
namespace {

// With AddressSanitizer components stay on the general heap: its checks of freed and overrun memory
// are worth more there than the layout.
#if defined(__SANITIZE_ADDRESS__)
#define DC_COMPONENT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DC_COMPONENT_POOL 0
#endif
#endif
#ifndef DC_COMPONENT_POOL
#define DC_COMPONENT_POOL 1
#endif

#if DC_COMPONENT_POOL
// The frame calls every running component in creation order. From the general heap, a component lies
// between its object, its object's lists and whatever else was made beside it, so that a pass over
// many thousands jumps across the whole heap (a cache and often a TLB miss each). Carved from blocks
// of their own by size, components made one after another lie one after another. A freed slot goes
// back to its size's list for the next one of that size; blocks are kept for the rest of the run.
// Like the object registry, this serves the main thread only.
class ComponentPool {
public:
  void* Allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    SizeClass& sc = classes_[(size - 1) / kGrain];
    if (FreeSlot* slot = sc.free) {
      sc.free = slot->next;
      return slot;
    }
    const std::size_t slotSize = ((size - 1) / kGrain + 1) * kGrain;
    if (sc.end - sc.next < static_cast<std::ptrdiff_t>(slotSize)) {
      // Blocks start on a cache line, so that a slot of a line's size is one line.
      sc.next = static_cast<char*>(::operator new(kBlock, std::align_val_t{kLine}));
      sc.end = sc.next + kBlock;
    }
    void* p = sc.next;
    sc.next += slotSize;
    return p;
  }
  void Free(void* p, std::size_t size) {
    if (!p) return;
    if (size > kLargest) {
      ::operator delete(p);
      return;
    }
    SizeClass& sc = classes_[(size - 1) / kGrain];
    sc.free = new (p) FreeSlot{sc.free};
  }

private:
  static constexpr std::size_t kGrain = 16, kLargest = 512, kLine = 64, kBlock = 64 * 1024;
  struct FreeSlot {
    FreeSlot* next;
  };
  struct SizeClass {
    FreeSlot* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
  };
  SizeClass classes_[kLargest / kGrain];
};

// Never destroyed: a component freed late in shutdown still finds it.
ComponentPool& Pool() {
  static ComponentPool* pool = new ComponentPool;
  return *pool;
}
#endif

}  // namespace

void* Component::operator new(std::size_t size) {
#if DC_COMPONENT_POOL
  return Pool().Allocate(size);
#else
  return ::operator new(size);
#endif
}

void Component::operator delete(void* p, std::size_t size) {
#if DC_COMPONENT_POOL
  Pool().Free(p, size);
#else
  (void)size;
  ::operator delete(p);
#endif
}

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

Component::Extras& Component::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

const std::string& Component::typeName() const {
  static const std::string kNone;
  return extras_ ? extras_->typeName : kNone;
}

void Component::OnMessage(std::string name, MessageHandler handler) {
  extras().messages[std::move(name)] = std::move(handler);
}
void Component::RemoveMessage(const std::string& name) {
  if (extras_) extras_->messages.erase(name);
}

bool Component::HandleMessage(const std::string& name, const std::any& arg) {
  if (!extras_) return false;
  auto it = extras_->messages.find(name);
  if (it == extras_->messages.end()) return false;
  auto handler = it->second;  // the handler may replace itself
  handler(arg);
  return true;
}

}  // namespace engine
