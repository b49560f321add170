#pragma once
#include <functional>
#include <string>

#include "engine/content/fields.hpp"
#include "engine/content/json_fwd.hpp"
#include "engine/content/resources.hpp"
#include "engine/object/math.hpp"

namespace engine {

class GameObject;
class Scene;

/// Builds objects from content: scene files ("scenes/<name>.json", {"objects": [...]}) and templates
/// ("templates/<path>.json", {"object": {...}}). Every error names the file, the object and the field.
class ContentReader {
public:
  static bool SceneExists(const std::string& name);
  /// Reads the scene into an empty scene; objects stay asleep (the caller wakes them).
  /// From the resources, or from another source (an asset bundle) when one is given.
  static bool BuildScene(const std::string& name, Scene& into, std::string& error, const ContentSource* source = nullptr);
  static bool BuildSceneFromJson(const Json& json, const std::string& label, Scene& into, std::string& error);

  /// A new copy of the template: under parent (or at the active scene's root), keeping the template's
  /// own local position. Logs and returns nullptr when the template is missing or broken.
  static GameObject* Instantiate(const Template& tpl, GameObject* parent = nullptr);
  /// The same, placed at a world position and rotation.
  static GameObject* Instantiate(const Template& tpl, Vec3 position, float rotation, GameObject* parent = nullptr);

  /// A rule over every object a file builds, with its includes and overrides applied: "" when the
  /// object keeps it, else what is wrong. Objects are asleep; active flags are as the file sets them.
  using ObjectRule = std::function<std::string(const GameObject&)>;
  /// The first error of a scene or template file's text, or "" when it reads cleanly (and every
  /// object it builds keeps rule, when one is given).
  static std::string Check(const std::string& text, const std::string& label, bool isTemplate, const ObjectRule& rule = {});

private:
  static GameObject* BuildTree(const Template& tpl, std::string& error);
};

GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
GameObject* Instantiate(const std::string& templatePath, Vec3 position, float rotation = 0, GameObject* parent = nullptr);
inline GameObject* Instantiate(const TemplateRef& ref, GameObject* parent = nullptr) {
  return Instantiate(ref.path, parent);
}
inline GameObject* Instantiate(const TemplateRef& ref, Vec3 position, float rotation = 0, GameObject* parent = nullptr) {
  return Instantiate(ref.path, position, rotation, parent);
}

}  // namespace engine
