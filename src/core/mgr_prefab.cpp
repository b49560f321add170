/*
 * Creates scene objects from named templates, and also handles delayed destruction, the number
 * lock and the store review. The Create overloads all end in the one with onFailed, where Resolve
 * picks the source. Built-in resources are read on the spot, so onCreated runs before Create
 * returns; a bundle is read by a coroutine, so the callback may run later and what it needs is
 * held by handles. Delayed destruction relies on MgrTool's timed calls.
 */
#include "core/mgr_prefab.hpp"

#include <cstdio>

#include "core/app.hpp"
#include "core/mgr_bundle.hpp"
#include "engine/content/template.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui_root.hpp"
#include "core/mgr_resource.hpp"
#include "core/mgr_tool.hpp"
#include "core/number_lock.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/store_review.hpp"

namespace dino {

// Works byte by byte, so a UTF-8 letter gives one hex pair per byte: "Café #2" becomes
// "Cafc3a9+232". A literal '+' turns into "2b" and so stays distinct from a space.
std::string MgrPrefab::BundleName(const std::string& assetName) {
  static const std::string kEscaped = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";
  std::string out;
  // The char must be unsigned: bytes from 128 up could otherwise be negative and would print as
  // more than two hex digits.
  for (unsigned char c : assetName) {
    if (c == ' ') {
      out += '+';
    } else if (c < 32 || c > 126 || kEscaped.find(static_cast<char>(c)) != std::string::npos) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", c);
      out += hex;  // the '%' in front is dropped anyway
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Auto follows App's asset type and means Resources when there is no App. A value outside the enum
// gives None, for which callers load nothing.
MgrPrefab::Source MgrPrefab::Resolve(AssetLoadType type) {
  switch (type) {
    case AssetLoadType::Resources: return Source::Resources;
    case AssetLoadType::Bundle: return Source::Bundle;
    case AssetLoadType::Auto: {
      App* app = App::GetInstance();
      return app && app->_AssetType == AssetType::Bundle ? Source::Bundle : Source::Resources;
    }
  }
  return Source::None;
}

void MgrPrefab::Place(engine::GameObject* obj, engine::GameObject* parent, engine::Vec3 position,
                      const OnCreated& onCreated) {
  // The position is set after the parenting, so that it counts from the new parent. onCreated
  // comes last and sees the object in its place.
  if (parent) {
    obj->SetParent(parent, true);
    obj->transform().SetLocalPosition(position);
  } else {
    obj->transform().SetPosition(position);
  }
  if (onCreated) onCreated(obj);
}

void MgrPrefab::Create(engine::GameObject* parent, const std::string& name, OnCreated onCreated, AssetLoadType source) {
  Create(parent, name, engine::Vec3{}, std::move(onCreated), source);
}

void MgrPrefab::Create(const std::string& name, engine::Vec3 position, OnCreated onCreated, AssetLoadType source) {
  Create(nullptr, name, position, std::move(onCreated), source);
}

void MgrPrefab::Create(engine::GameObject* parent, const std::string& name, engine::Vec3 position, OnCreated onCreated,
                       AssetLoadType source) {
  Create(parent, name, position, std::move(onCreated), nullptr, source);
}

void MgrPrefab::Create(engine::GameObject* parent, const std::string& name, engine::Vec3 position, OnCreated onCreated,
                       std::function<void()> onFailed, AssetLoadType source) {
  // Captures onFailed by value, because the bundle callback below can outlive this call.
  auto fail = [onFailed] {
    if (onFailed) onFailed();
  };
  Source from = Resolve(source);
  if (from == Source::None) return fail();
  if (from == Source::Bundle) {
    MgrBundle* bundles = App::GetBundle();
    if (!bundles) return fail();
    engine::Handle<engine::GameObject> parentHandle(parent);
    // An empty handle alone cannot tell "no parent was asked for" from "the parent has been
    // destroyed". The first creates the object in world space, the second creates nothing and
    // calls neither callback.
    bool hadParent = parent != nullptr;
    engine::Handle<MgrPrefab> self(this);
    // For the name "Car/car 1" this reads "Prefabs/Car/car 1" from the bundle "Car2fcar+1". The
    // closing true takes the bundle out of the cache once the template is out.
    StartRoutine(bundles->LoadAsset<engine::Template>(
        BundleName(name), "Prefabs/" + name,
        [self, parentHandle, hadParent, position, onCreated, fail, name](std::shared_ptr<engine::Template> tpl) {
          if (!tpl) return fail();  // the bundle manager logged why
          if (hadParent && !parentHandle) {
            engine::Log::Warning("'" + name + "' arrived after its parent was destroyed; not created");
            return;
          }
          engine::GameObject* obj = engine::ContentReader::Instantiate(*tpl);
          if (!obj) return fail();  // the reader logged why
          if (self) self->Place(obj, parentHandle.get(), position, onCreated);
        },
        true));
    return;
  }
  MgrResource* resources = App::GetResource();
  auto tpl = resources ? resources->Load(name, ResourceRoot::PrefabRoot) : nullptr;
  if (!tpl) {
    engine::Log::Warning("No template 'Prefabs/" + name + "'; nothing is created");
    return fail();
  }
  engine::Handle<engine::GameObject> parentHandle(parent);
  engine::GameObject* obj = engine::ContentReader::Instantiate(*tpl);
  if (!obj) return fail();
  Place(obj, parentHandle.get(), position, onCreated);
}

void MgrPrefab::LoadSprite(const std::string& name, std::function<void(const std::string&)> onLoaded,
                           AssetLoadType source) {
  // A sprite renderer's picture is one of its settings: read it from a sleeping copy of the template.
  auto deliver = [onLoaded](const engine::Template& tpl) {
    engine::GameObject* copy = engine::ContentReader::Instantiate(tpl, engine::Vec3{}, 0);
    if (!copy) return;
    copy->SetActive(false);
    // The copy has just been put to sleep, so the search has to include inactive objects.
    auto* sprite = copy->GetComponentInChildren<engine::SpriteRenderer>(true);
    // The path is copied out before the copy is destroyed; afterwards the sprite pointer serves
    // just as a found-or-not flag and must not be followed.
    std::string picture = sprite ? sprite->sprite : std::string();
    engine::DestroyImmediate(copy);
    if (sprite && onLoaded) onLoaded(picture);
  };
  // LoadObject calls back with a non-null template or not at all, so the dereference needs no
  // check.
  LoadObject(name, [deliver](std::shared_ptr<engine::Template> tpl) { deliver(*tpl); }, source);
}

void MgrPrefab::LoadObject(const std::string& name, std::function<void(std::shared_ptr<engine::Template>)> onLoaded,
                           AssetLoadType source) {
  Source from = Resolve(source);
  if (from == Source::None) return;
  if (from == Source::Bundle) {
    if (MgrBundle* bundles = App::GetBundle())
      StartRoutine(bundles->LoadAsset<engine::Template>(BundleName(name), "Prefabs/" + name,
                                                         [onLoaded](std::shared_ptr<engine::Template> tpl) {
                                                           if (tpl && onLoaded) onLoaded(tpl);
                                                         },
                                                         true));
    return;
  }
  MgrResource* resources = App::GetResource();
  auto tpl = resources ? resources->Load(name, ResourceRoot::PrefabRoot) : nullptr;
  if (tpl && onLoaded) onLoaded(tpl);
}

// The handle lets the object be destroyed earlier by someone else; the late call then just unloads
// unused resources. A delay of exactly 0 acts at once, any other goes through MgrTool, whose Clear
// drops calls still waiting, as happens on a scene change.
void MgrPrefab::DestroyLater(engine::GameObject* object, float delay) {
  engine::Handle<engine::GameObject> target(object);
  auto destroy = [target] {
    if (auto* o = target.get()) engine::Destroy(o);
    engine::Resources::UnloadUnused();
  };
  if (delay == 0) {
    destroy();
  } else if (MgrTool* tool = App::GetTool()) {
    tool->DelayCall(delay, destroy, false);
  }
}

// Works as DestroyLater does, but the object is gone as soon as the delayed call runs.
void MgrPrefab::DestroyImmediateLater(engine::GameObject* object, float delay) {
  engine::Handle<engine::GameObject> target(object);
  auto destroy = [target] {
    if (auto* o = target.get()) engine::DestroyImmediate(o);
    engine::Resources::UnloadUnused();
  };
  if (delay == 0) {
    destroy();
  } else if (MgrTool* tool = App::GetTool()) {
    tool->DelayCall(delay, destroy, false);
  }
}

engine::UIRoot* MgrPrefab::FrontInputRoot() {
  engine::UIRoot* front = nullptr;
  for (engine::UIRoot* root : engine::FindObjectsOfType<engine::UIRoot>()) {
    if (!root->isActiveAndEnabled() || !root->inputEnabled) continue;
    // With >= the later of two equal orders wins: for orders 0, 5, 5 the last one found is
    // returned.
    if (!front || root->order >= front->order) front = root;
  }
  return front;
}

engine::GameObject* MgrPrefab::ShowNumLock(std::function<void()> onPass) {
  // A second gate over the first would give one answer two pass actions.
  if (engine::GameObject* open = openLock_.get()) {
    engine::Log::Info("The number lock is already open");
    return open;
  }
  // Read from the built-in resources whatever App's asset type is, so the lock needs no bundle.
  auto tpl = engine::Resources::Load<engine::Template>("Lock/NumLockView");
  // The front root is looked up before the lock gets a root of its own, which would otherwise be a
  // candidate.
  engine::UIRoot* root = FrontInputRoot();
  if (!tpl || !root) {
    engine::Log::Warning(tpl ? "No UI root: the number lock is not shown" : "No \"Lock/NumLockView\" template");
    return nullptr;
  }
  engine::GameObject* view = engine::ContentReader::Instantiate(*tpl, &root->gameObject());
  if (!view) return nullptr;
  engine::ui::AddChild(&root->gameObject(), view);
  // Its own root, one step in front of the scene's UI, so the question is drawn over every screen
  // widget and takes the touches first whatever their depths.
  auto* own = view->AddComponent<engine::UIRoot>();
  // Sharing the reference width keeps the lock at the same scale as the screen beneath it.
  own->referenceWidth = root->referenceWidth;
  own->order = root->order + 1;
  own->inputEnabled = true;
  if (auto* lock = view->GetComponent<NumberLock>()) lock->SetCallbacks(std::move(onPass), nullptr);
  openLock_ = view;
  return view;
}

void MgrPrefab::RequestReview() {
  App* app = App::GetInstance();
  // Just the two Google export types start the review flow; the log line below is written for the
  // others too.
  if (app && (app->_ExportType == ExportType::GoogleFree || app->_ExportType == ExportType::GooglePaid))
    StartRoutine(ReviewRequestRoutine());
  engine::Log::Info("CreatReviewView");
}

engine::Routine MgrPrefab::ReviewRequestRoutine() {
  engine::Log::Info("start: in app review");
  auto request = engine::StoreReview::RequestReviewFlow();
  co_await request;
  if (!request->error.empty()) {
    engine::Log::Info("requestFlowOperation open url ");
    co_return;
  }
  // The second step needs the reviewInfo from the first, so an error in the request ends the
  // routine before this point.
  auto launch = engine::StoreReview::LaunchReviewFlow(request->reviewInfo);
  co_await launch;
  if (!launch->error.empty())
    engine::Log::Info("launchFlowOperation open url ");
  else
    engine::Log::Info(launch->success ? "review is successful !" : "Open URL over !");
}

}  // namespace dino
