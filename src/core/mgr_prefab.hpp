#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/content/resources.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace engine {
class UIRoot;
}

namespace dino {

/// Where an asset comes from: App's asset type, the built-in resources, or asset bundles.
enum class AssetLoadType : int { Auto = 0, Resources = 1, Bundle = 2 };

/// Turns template names into scene objects, destroys objects later, asks for a store review and
/// puts the grown-ups' number lock in front of outside links.
class MgrPrefab : public engine::Component {
public:
  using OnCreated = std::function<void(engine::GameObject*)>;

  /// At (0, 0, 0): local under parent, world without one.
  void Create(engine::GameObject* parent, const std::string& name, OnCreated onCreated,
              AssetLoadType source = AssetLoadType::Auto);
  /// Local position under a parent, world position without one.
  void Create(engine::GameObject* parent, const std::string& name, engine::Vec3 position, OnCreated onCreated,
              AssetLoadType source = AssetLoadType::Auto);
  void Create(const std::string& name, engine::Vec3 position, OnCreated onCreated,
              AssetLoadType source = AssetLoadType::Auto);
  /// The same, with `onFailed` called (after a logged line) when the template cannot be had or
  /// made, for the callers that cannot go on without it.
  void Create(engine::GameObject* parent, const std::string& name, engine::Vec3 position, OnCreated onCreated,
              std::function<void()> onFailed, AssetLoadType source = AssetLoadType::Auto);
  /// The picture of the template's sprite renderer (its art path); no callback when it has none.
  void LoadSprite(const std::string& name, std::function<void(const std::string&)> onLoaded,
                  AssetLoadType source = AssetLoadType::Auto);
  /// The template itself, no copy made.
  void LoadObject(const std::string& name, std::function<void(std::shared_ptr<engine::Template>)> onLoaded,
                  AssetLoadType source = AssetLoadType::Auto);

  void DestroyLater(engine::GameObject* object, float delay);
  void DestroyImmediateLater(engine::GameObject* object, float delay);

  void RequestReview();

  /// The grown-ups' number lock over the UI, with onPass as its success action; nullptr (and nothing
  /// shown) when the scene has no UI root. While one is open, that one is returned and onPass dropped.
  engine::GameObject* ShowNumLock(std::function<void()> onPass);
  /// The front-most active root that answers touches: the screen's own UI (or a view in front of
  /// it), never the persistent veil, whose input is off so that fades never swallow taps.
  static engine::UIRoot* FrontInputRoot();
  engine::GameObject* OpenNumberLock(std::function<void()> onPass) { return ShowNumLock(std::move(onPass)); }

  /// The bundle a named asset lives in: URL-escaped, with every '%' dropped ("Car/car 1" → "Car2fcar+1").
  static std::string BundleName(const std::string& assetName);

private:
  enum class Source { Resources, Bundle, None };
  static Source Resolve(AssetLoadType type);
  void Place(engine::GameObject* obj, engine::GameObject* parent, engine::Vec3 position, const OnCreated& onCreated);
  engine::Routine ReviewRequestRoutine();

  engine::Handle<engine::GameObject> openLock_;
};

}  // namespace dino
