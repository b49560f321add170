/*
 * Takes components from Register through Wake, Start and the per-frame passes to their
 * destruction, and swaps scenes between frames. Refresh derives a component's place in the hook
 * lists from its flags, so a change to one of those flags needs a Refresh after it. Queued
 * destroys and loads wait for EndFrame, when no pass of the frame is running. Hooks may create,
 * disable or destroy other components at any moment, which is why the loops here work on copies or
 * handles, or on lists that leave holes instead of closing up.
 */
#include "engine/scene/scene_manager.hpp"

#include <algorithm>

#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {
SceneManager* gCurrent = nullptr;
}

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  gCurrent = this;
}

SceneManager::~SceneManager() {
  // OnDestroy hooks may still ask Get for the manager, so gCurrent is cleared only after both
  // scenes are gone.
  DestroyScene(active_);
  DestroyScene(persistent_);
  if (gCurrent == this) gCurrent = nullptr;
}

SceneManager& SceneManager::Get() {
  // Game code runs only inside an Engine; a missing one is a programming error we want loud.
  if (!gCurrent) {
    static SceneManager fallback;
    return fallback;
  }
  return *gCurrent;
}

void SceneManager::Register(Component* c) {
  c->registered_ = true;
  // Numbers only grow, so a component that leaves the lists and returns finds its old place in
  // creation order.
  c->sequence_ = nextSequence_++;
  ++componentChanges_;
  ++liveComponents_;
  Refresh(c);
}

void SceneManager::Unregister(Component* c) {
  // A second call must not lower the live count again.
  if (!c->registered_) return;
  if (c->listed_)
    for (int h = 0; h < kHookCount; ++h)
      if (!(c->unusedHooks_ & (1 << h))) Remove(hooks_[h], c);
  c->listed_ = false;
  c->registered_ = false;
  ++componentChanges_;
  --liveComponents_;
}

void SceneManager::Refresh(Component* c) {
  // started_ is among the conditions, so no pass can reach a component before its turn to Start
  // has come.
  bool runs = c->registered_ && c->started_ && c->enabled_ && !c->destroyed_ && c->owner_ &&
              c->owner_->activeInHierarchy_;
  // listed_ records what the lists hold now, which makes repeated calls harmless.
  if (runs == c->listed_) return;
  c->listed_ = runs;
  for (int h = 0; h < kHookCount; ++h) {
    // Bit h belongs to list h: values 1, 2 and 4 go with lists 0, 1 and 2, the same mapping as in
    // HookIndex.
    if (c->unusedHooks_ & (1 << h)) continue;
    if (runs) Insert(hooks_[h], c);
    else Remove(hooks_[h], c);
  }
}

void SceneManager::RefreshObject(GameObject* o) {
  // Covers this object's own components; children are not visited.
  for (auto& c : o->components_) Refresh(c.get());
}

void SceneManager::MarkHookUnused(Component* c, unsigned char bit) {
  if (c->unusedHooks_ & bit) return;
  c->unusedHooks_ |= bit;
  // Only the one list is touched. When this happens during a pass it leaves a hole, and later
  // calls of Refresh skip the hook.
  if (c->listed_) Remove(hooks_[HookIndex(bit)], c);
}

std::size_t SceneManager::FindEntry(const HookList& list, std::uint64_t sequence) {
  return static_cast<std::size_t>(std::lower_bound(list.sequences.begin(), list.sequences.end(), sequence) -
                                  list.sequences.begin());
}

void SceneManager::Insert(HookList& list, Component* c) {
  const std::size_t at = FindEntry(list, c->sequence_);
  if (at < list.sequences.size() && list.sequences[at] == c->sequence_) {
    list.components[at] = c;  // back before its place was compacted away
    return;
  }
  // Holes keep their numbers, so the array stays sorted for the search. With 3, 7 and 9 listed,
  // number 5 goes in at index 1, while a returning 7 would have refilled its own entry above.
  list.sequences.insert(list.sequences.begin() + static_cast<std::ptrdiff_t>(at), c->sequence_);
  list.components.insert(list.components.begin() + static_cast<std::ptrdiff_t>(at), c);
  // One that comes back in the middle of a pass runs in it if its place is still ahead, as it would
  // in a list of every component.
  if (list.passing && at <= list.cursor) ++list.cursor;
}

void SceneManager::Remove(HookList& list, Component* c) {
  const std::size_t at = FindEntry(list, c->sequence_);
  if (at == list.sequences.size() || list.sequences[at] != c->sequence_) return;
  // Erasing would shift the entries under a running pass, so only the pointer is cleared and the
  // number stays.
  list.components[at] = nullptr;
  list.holes = true;
}

void SceneManager::CompactUpdateList() {
  for (HookList& list : hooks_) {
    // A list in a pass is left alone, since its cursor is an index into it; its holes flag stays
    // set for a later call.
    if (!list.holes || list.passing) continue;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.components.size(); ++i) {
      if (!list.components[i]) continue;
      // Order is kept: numbers 3, 7 and 9 with a hole at 7 become 3 and 9.
      list.components[kept] = list.components[i];
      list.sequences[kept] = list.sequences[i];
      ++kept;
    }
    list.components.resize(kept);
    list.sequences.resize(kept);
    list.holes = false;
  }
}

void SceneManager::Wake(Component* c) {
  GameObject& obj = c->gameObject();
  if (!obj.activeInHierarchy() || c->destroyed_) return;
  if (!c->awoken_) {
    // Set before the call, so waking it again from inside its own Awake does not run Awake twice.
    c->awoken_ = true;
    c->Awake();
    // Awake may have switched the object off or destroyed the component; OnEnable must not follow
    // then.
    if (!obj.activeInHierarchy() || c->destroyed_) return;
  }
  if (c->enabled_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
  // Off and on again before its Start, a component is queued twice; RunPendingStarts drops the
  // second entry by its started_ flag.
  if (!c->started_ && c->enabled_) pendingStart_.emplace_back(c);
}

void SceneManager::Enable(Component* c) {
  // While a scene is being built nothing wakes; WakeTree does it once the whole tree stands.
  if (constructing()) return;
  Wake(c);
}

void SceneManager::Disable(Component* c) {
  // OnDisable runs only as the partner of an earlier OnEnable.
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
}

void SceneManager::WakeTree(GameObject* root) {
  if (!root || root->destroyed_ || !root->activeInHierarchy()) return;
  Handle<GameObject> keep(root);
  // Handles, not pointers: one component's Awake may destroy the next, or the whole object.
  std::vector<Handle<Component>> comps;
  for (auto& c : root->components_) comps.emplace_back(c.get());
  for (auto& h : comps) {
    if (Component* c = h.get()) Wake(c);
    if (!keep) return;
  }
  // Collected after the components woke, so children added in an Awake are included. Parents wake
  // before their children.
  std::vector<Handle<GameObject>> kids;
  for (auto& ch : root->children_) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* o = k.get()) WakeTree(o);
}

void SceneManager::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    // A Start may queue more components. They land in the emptied list, and the outer loop starts
    // them in this same call.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& h : batch) {
      Component* c = h.get();
      if (!c || c->started_ || c->destroyed_ || !c->awoken_) continue;
      if (!c->enabled_ || !c->gameObject().activeInHierarchy()) continue;  // requeued when enabled
      // Set before Start runs, so a duplicate entry or a nested call cannot start it twice.
      c->started_ = true;
      Refresh(c);
      c->Start();
    }
  }
}

template <class Call>
void SceneManager::RunHook(unsigned char bit, Call call) {
  // Components made during the pass wait for the next one (after their Start); one that stops running
  // leaves a hole, one that runs again fills its place. Nothing moves under the cursor but by Insert.
  HookList& list = hooks_[HookIndex(bit)];
  // A hook may set off the same pass again from inside; the outer pass gets its state back at the
  // end.
  const bool outer = list.passing;
  const std::size_t outerCursor = list.cursor;
  list.passing = true;
  constexpr std::size_t kAhead = 8;  // components lie all over the heap: ask for the next ones early
  // The cursor lives in the list so that Insert can move it. If the pass is at index 1 and an
  // entry goes in there, the cursor becomes 2, still on the same component, which is not called
  // twice.
  for (list.cursor = 0; list.cursor < list.components.size(); ++list.cursor) {
    if (list.cursor + kAhead < list.components.size()) __builtin_prefetch(list.components[list.cursor + kAhead]);
    if (Component* c = list.components[list.cursor]) call(c);
  }
  list.passing = outer;
  list.cursor = outerCursor;
}

void SceneManager::RunFixedUpdate() { RunHook(Component::kNoFixedUpdate, [](Component* c) { c->FixedUpdate(); }); }
void SceneManager::RunUpdate() { RunHook(Component::kNoUpdate, [](Component* c) { c->Update(); }); }
void SceneManager::RunLateUpdate() { RunHook(Component::kNoLateUpdate, [](Component* c) { c->LateUpdate(); }); }

void SceneManager::QueueDestroy(Object* target, double atTime) {
  if (auto* c = dynamic_cast<Component*>(target); c && c->destroyed_) return;
  if (auto* o = dynamic_cast<GameObject*>(target); o && o->destroyed_) return;
  // Keeps the id rather than the pointer, so a target that has gone by then simply resolves to
  // null.
  pendingDestroy_.push_back({target->id(), atTime});
}

void SceneManager::EndFrame() {
  if (!pendingDestroy_.empty()) {
    // The due ones are collected first, because the hooks run by DestroyNow may call QueueDestroy
    // and change the list. What they add waits for the next EndFrame.
    std::vector<ObjectId> due;
    std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
      if (Object::Resolve(p.id) == nullptr) return true;
      // Measured on the scaled game clock, with a little slack for rounding in the summed time.
      if (p.atTime > Time::time + 1e-6) return false;
      due.push_back(p.id);
      return true;
    });
    for (ObjectId id : due)
      if (Object* o = Object::Resolve(id)) DestroyNow(o);
  }
  if (!pendingLoad_.empty() || (pendingOperation_ && !pendingOperation_->done)) ApplySceneLoad();
  CompactUpdateList();
}

void SceneManager::DestroyNow(Object* target) {
  if (auto* obj = dynamic_cast<GameObject*>(target)) {
    if (obj->destroyed_) return;
    DestroyObjectTree(obj);
    Handle<GameObject> h(obj);
    if (!h) return;
    std::unique_ptr<GameObject> owned;
    if (GameObject* p = obj->parent_) {
      auto& sib = p->children_;
      auto it = std::find_if(sib.begin(), sib.end(), [obj](auto& u) { return u.get() == obj; });
      if (it != sib.end()) {
        // Ownership leaves the parent's list before the object is freed, so its destructor runs
        // with that list already in order.
        owned = std::move(*it);
        sib.erase(it);
      }
    } else {
      owned = TakeRoot(obj);
    }
    owned.reset();
  } else if (auto* comp = dynamic_cast<Component*>(target)) {
    if (comp->destroyed_) return;
    DestroyComponent(comp);
    GameObject* owner = comp->owner_;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [comp](auto& u) { return u.get() == comp; });
    if (it != list.end()) {
      std::unique_ptr<Component> owned = std::move(*it);
      list.erase(it);
    }
  }
}

void SceneManager::DestroyComponent(Component* c) {
  // Comes first because Refresh reads it: the component leaves the hook lists before its own hooks
  // run.
  c->destroyed_ = true;
  Refresh(c);
  Disable(c);
  c->StopAllRoutines();
  // A component that never had its Awake gets no OnDestroy either.
  if (c->awoken_) c->OnDestroy();
}

// Marks the tree and runs its hooks, parents before children, but frees nothing; DestroyNow and
// DestroyScene do that afterwards.
void SceneManager::DestroyObjectTree(GameObject* obj) {
  obj->destroyed_ = true;
  std::vector<Component*> comps;
  for (auto& c : obj->components_) comps.push_back(c.get());
  for (Component* c : comps)
    if (!c->destroyed_) DestroyComponent(c);
  std::vector<GameObject*> kids;
  for (auto& ch : obj->children_) kids.push_back(ch.get());
  for (GameObject* k : kids)
    if (!k->destroyed_) DestroyObjectTree(k);
}

void SceneManager::AddRoot(Scene& scene, std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  object->SetSceneRecursive(&scene);
  scene.roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> SceneManager::TakeRoot(GameObject* object) {
  for (Scene* s : {active_.get(), persistent_.get()}) {
    if (!s) continue;
    auto& roots = s->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [object](auto& u) { return u.get() == object; });
    if (it != roots.end()) {
      auto owned = std::move(*it);
      roots.erase(it);
      return owned;
    }
  }
  // Not a root of the active or the persistent scene, as with an object in a scene still being
  // built.
  return nullptr;
}

void SceneManager::DestroyScene(std::unique_ptr<Scene>& scene) {
  if (!scene) return;
  // Hooks first for the whole scene, then free: OnDestroy may still look at siblings.
  scene->closing_ = true;
  // roots() returns a copy, so a hook that adds or removes roots does not disturb the loop.
  for (GameObject* root : scene->roots())
    if (!root->destroyed_) DestroyObjectTree(root);
  scene.reset();
}

void SceneManager::ResetActiveScene(const std::string& name) {
  // Neither sceneUnloading nor sceneLoaded is raised on this path.
  DestroyScene(active_);
  active_ = std::make_unique<Scene>(name);
  CompactUpdateList();
}

void SceneManager::DestroyAll() {
  DestroyScene(active_);
  DestroyScene(persistent_);
  // Fresh empty scenes keep active() and persistent() valid after the teardown.
  active_ = std::make_unique<Scene>("Untitled");
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
  // The queues are emptied after the scenes, which also drops whatever the OnDestroy hooks queued.
  pendingStart_.clear();
  pendingDestroy_.clear();
  pendingLoad_.clear();
  pendingOperation_.reset();
  CompactUpdateList();
}

void SceneManager::LoadScene(const std::string& name) {
  pendingLoad_ = name;
  // The latest request wins: this one replaces a waiting asynchronous load, and LoadSceneAsync
  // clears a waiting name in turn.
  pendingOperation_.reset();
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                               std::shared_ptr<const ContentSource> source) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->name = name;
  op->source = std::move(source);
  pendingOperation_ = op;
  pendingLoad_.clear();
  return op;
}

bool SceneManager::SceneExists(const std::string& name) const { return ContentReader::SceneExists(name); }

void SceneManager::ApplySceneLoad() {
  std::string name = pendingLoad_;
  std::shared_ptr<SceneLoadOperation> op = pendingOperation_;
  std::shared_ptr<const ContentSource> source;
  if (op) {
    // With activation held back, the first EndFrame sets prepared, for a progress of 0.9, and
    // later ones return until the flag turns true. With it allowed, the load goes through in the
    // same call.
    if (!op->prepared) {
      op->prepared = true;
      if (!op->allowSceneActivation) return;
    } else if (!op->allowSceneActivation) {
      return;
    }
    name = op->name;
    source = op->source;
  }
  // Cleared before anything is built, so a LoadScene called from an Awake below stays queued for
  // the next EndFrame.
  pendingLoad_.clear();
  pendingOperation_.reset();

  // Built beside the running scene, so a failed load leaves that one as it was.
  auto incoming = std::make_unique<Scene>(name);
  std::string error;
  BeginConstruction();
  bool ok = ContentReader::BuildScene(name, *incoming, error, source.get());
  EndConstruction();
  if (!ok) {
    Log::Error("Scene '" + name + "' could not be loaded: " + error);
    DestroyScene(incoming);
    if (op) {
      op->failed = true;
      op->done = true;
    }
    return;
  }
  sceneUnloading.Raise(*active_);
  DestroyScene(active_);
  // Made active before the waking, so each Awake already sees the new scene as the active one.
  active_ = std::move(incoming);
  for (GameObject* root : active_->roots()) WakeTree(root);
  if (op) op->done = true;
  sceneLoaded.Raise(*active_);
  CompactUpdateList();
}

}  // namespace engine
