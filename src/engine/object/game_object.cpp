/*
 * Builds and edits the tree of game objects: creating nodes, attaching components, switching
 * subtrees on and off, reparenting, passing messages and searching by name or tag. Ownership runs
 * downwards through unique_ptr lists, while parent_ and scene_ are plain back pointers, so a move
 * has to change both sides. SceneManager is the shared partner for roots, component registration,
 * waking and destruction. Each object caches its effective active state, which has to be pushed
 * down the tree when a switch or a parent changes. While the manager is constructing, flags change
 * but no component is woken here.
 */
#include "engine/object/game_object.hpp"

#include <algorithm>

#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

namespace engine {

GameObject::~GameObject() {
  // Children first, then own components: a component's OnDestroy already ran in DestroyNow.
  children_.clear();
  // Cleared explicitly because members are otherwise destroyed in reverse order of declaration,
  // which would take components_ before children_.
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto& sm = SceneManager::Get();
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
  GameObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    // activeSelf_ starts true, so the effective state is simply the parent's: a child made under
    // an inactive parent starts inactive in the hierarchy.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    sm.AddRoot(sm.active(), std::move(obj));
  }
  return raw;
}

void GameObject::BeginConstruction() { SceneManager::Get().BeginConstruction(); }
void GameObject::EndConstruction() { SceneManager::Get().EndConstruction(); }

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // Set before Register and Wake, since a component reaches its object and transform through
  // owner_.
  c->owner_ = this;
  components_.push_back(std::move(component));
  auto& sm = SceneManager::Get();
  sm.Register(c);
  // On an inactive object the wake is left to UpdateActiveInHierarchy, which runs when the object
  // becomes active.
  if (!sm.constructing() && activeInHierarchy_) sm.Wake(c);
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if (SceneManager::Get().constructing()) {
    // Content being built: awake comes when the tree wakes.
    activeInHierarchy_ = active && parentActive;
    SceneManager::Get().RefreshObject(this);
    for (auto& ch : children_) {
      ch->activeInHierarchy_ = ch->activeSelf_ && activeInHierarchy_;
      SceneManager::Get().RefreshObject(ch.get());
    }
    return;
  }
  UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  // Descendants depend on this object only through this flag, so an unchanged value ends the walk
  // here. Switching on a child of an inactive parent therefore changes activeSelf_ and wakes
  // nothing.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  auto& sm = SceneManager::Get();
  sm.RefreshObject(this);
  // Snapshot: a hook may add components.
  std::vector<Component*> comps;
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed_) continue;
    if (now) {
      sm.Wake(c);
    } else {
      sm.Disable(c);
      // activeInHierarchy_ is already false, so StartRoutine refuses new routines and nothing
      // restarts behind this stop.
      c->StopAllRoutines();
    }
    // A hook may have flipped this object again; the nested call did the rest.
    if (activeInHierarchy_ != now) return;
  }
  // Taken after the component hooks, so children they added are included.
  std::vector<GameObject*> kids;
  for (auto& ch : children_) kids.push_back(ch.get());
  // Passes the current flag, not now: if one child's hook flips this object, the remaining
  // children get the newer state.
  for (GameObject* ch : kids) ch->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetSceneRecursive(Scene* scene) {
  // Counts each object that changes scene, so moving a root with two children adds 3.
  if (scene != scene_) ++sceneMoves_;
  scene_ = scene;
  for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf counts the object itself, so parenting it to itself is refused too.
  if (newParent && newParent->IsChildOf(this)) return;  // would make a loop
  // Read while the old parent still applies; after the move the same calls would give a different
  // pose.
  Vec3 worldPos = transform_.position();
  float worldRot = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();

  auto& sm = SceneManager::Get();
  // Holds ownership between the two lists; letting it go early would delete the object and its
  // subtree.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else {
    self = sm.TakeRoot(this);
  }
  if (!self) return;
  parent_ = newParent;
  transform_.Reparented();
  if (newParent) {
    SetSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    // An object moved to the root stays in its own scene; the active scene serves only when it has
    // none.
    Scene* target = scene_ ? scene_ : &sm.active();
    sm.AddRoot(*target, std::move(self));
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
    // Turns world scale into local scale: 6 under a parent scaled 2 gives 3. For a parent axis
    // near zero the world value is kept, avoiding a division by zero.
    auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
    transform_.SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
  }
  if (!sm.constructing()) UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
  else {
    activeInHierarchy_ = activeSelf_ && (newParent ? newParent->activeInHierarchy_ : true);
    sm.RefreshObject(this);
  }
}

// Takes the first live child matching each part and does not back up to try a namesake. Empty
// parts and "." stay put, so "Body//Head" equals "Body/Head" and an empty path returns this
// object; ".." above a root gives nullptr.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    const GameObject* next = nullptr;
    if (part == "..") {
      next = cur->parent_;
    } else {
      for (auto& ch : cur->children_)
        if (ch->name_ == part && !ch->destroyed_) {
          next = ch.get();
          break;
        }
    }
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

bool GameObject::IsChildOf(const GameObject* other) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == other) return true;
  return false;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::SendMessage(const std::string& name, const std::any& arg) {
  // Handles, because a handler may destroy a later component, whose handle then reads as empty.
  std::vector<Handle<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.get(); c && !c->destroyed_) c->HandleMessage(name, arg);
}

void GameObject::BroadcastMessage(const std::string& name, const std::any& arg) {
  SendMessage(name, arg);
  std::vector<Handle<GameObject>> kids;
  for (auto& ch : children_) kids.emplace_back(ch.get());
  // An inactive child is skipped together with its whole subtree.
  for (auto& k : kids)
    if (GameObject* o = k.get(); o && o->activeInHierarchy_) o->BroadcastMessage(name, arg);
}

void Destroy(Object* target, float delaySeconds) {
  if (!target) return;
  // The queue gets an absolute game time; a negative delay counts as zero.
  SceneManager::Get().QueueDestroy(target, Time::time + std::max(0.0f, delaySeconds));
}

void DestroyImmediate(Object* target) {
  if (target) SceneManager::Get().DestroyNow(target);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Scenes own only roots, so the whole tree has to move with its topmost object.
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  auto& sm = SceneManager::Get();
  if (root->scene() == &sm.persistent()) return;
  auto owned = sm.TakeRoot(root);
  if (owned) sm.AddRoot(sm.persistent(), std::move(owned));
}

std::vector<GameObject*> AllRootObjects() {
  auto& sm = SceneManager::Get();
  std::vector<GameObject*> out = sm.persistent().roots();
  auto active = sm.active().roots();
  out.insert(out.end(), active.begin(), active.end());
  return out;
}

bool IsFindable(const Component& c, bool includeInactive) {
  if (c.destroying() || !c.owner_) return false;
  const GameObject& o = *c.owner_;
  auto& sm = SceneManager::Get();
  // An object with no scene fails here as well, since null matches neither address.
  if (o.scene() != &sm.active() && o.scene() != &sm.persistent()) return false;
  // A search walks down from the roots and stops at an inactive object: with includeInactive it sees
  // everything, without it only what is active in the hierarchy.
  return includeInactive || o.activeInHierarchy();
}

namespace {
// The object's place in a depth-first walk: its scene, then its index among its siblings at each level.
void WalkPosition(const GameObject& o, std::vector<std::size_t>& out) {
  if (const GameObject* p = o.parent()) {
    // The parent's position goes in first, so the indices read from root to leaf.
    WalkPosition(*p, out);
    for (std::size_t i = 0; i < p->childCount(); ++i)
      if (p->child(i) == &o) {
        out.push_back(i);
        return;
      }
    out.push_back(p->childCount());
    return;
  }
  auto& sm = SceneManager::Get();
  out.push_back(o.scene() == &sm.persistent() ? 0 : 1);
  std::vector<GameObject*> roots = o.scene() ? o.scene()->roots() : std::vector<GameObject*>{};
  // The first child of the third root in the active scene gets {1, 2, 0}: scene, root index, child
  // index.
  out.push_back(static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &o) - roots.begin()));
}
}  // namespace

// A strict order, usable for sorting: a component never comes before itself.
bool ComesBefore(const Component& a, const Component& b) {
  const GameObject& oa = a.gameObject();
  const GameObject& ob = b.gameObject();
  if (&oa == &ob) {
    for (auto& c : oa.components())
      if (c.get() == &a || c.get() == &b) return c.get() == &a && &a != &b;
    return false;
  }
  std::vector<std::size_t> pa, pb;
  WalkPosition(oa, pa);
  WalkPosition(ob, pb);
  return pa < pb;  // an ancestor's position is a prefix of its descendants', so it comes first
}

namespace {
template <class Pred> GameObject* FindIn(GameObject* o, Pred& pred) {
  // An inactive object hides its whole subtree from the search.
  if (!o->activeInHierarchy()) return nullptr;
  if (pred(o)) return o;
  for (std::size_t i = 0; i < o->childCount(); ++i)
    if (GameObject* f = FindIn(o->child(i), pred)) return f;
  return nullptr;
}
template <class Pred> void CollectIn(GameObject* o, Pred& pred, std::vector<GameObject*>& out) {
  if (!o->activeInHierarchy()) return;
  if (pred(o)) out.push_back(o);
  for (std::size_t i = 0; i < o->childCount(); ++i) CollectIn(o->child(i), pred, out);
}
}  // namespace

GameObject* Find(std::string_view name) {
  // A path ("A/B") names a root and its descendants.
  auto slash = name.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = name.substr(0, slash);
    // Several roots may share the name, so a failed path moves on to the next one. FindChild
    // ignores active state, hence the check on its result.
    for (GameObject* root : AllRootObjects())
      if (root->name() == rootName && root->activeInHierarchy())
        if (GameObject* f = root->FindChild(name.substr(slash + 1)); f && f->activeInHierarchy()) return f;
    return nullptr;
  }
  auto pred = [&](GameObject* o) { return o->name() == name; };
  for (GameObject* root : AllRootObjects())
    if (GameObject* f = FindIn(root, pred)) return f;
  return nullptr;
}

GameObject* FindWithTag(std::string_view tag) {
  auto pred = [&](GameObject* o) { return o->tag() == tag; };
  for (GameObject* root : AllRootObjects())
    if (GameObject* f = FindIn(root, pred)) return f;
  return nullptr;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  auto pred = [&](GameObject* o) { return o->tag() == tag; };
  for (GameObject* root : AllRootObjects()) CollectIn(root, pred, out);
  return out;
}

}  // namespace engine
