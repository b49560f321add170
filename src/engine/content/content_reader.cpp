/*
 * Turns scene and template JSON into trees of sleeping game objects. A ReadContext carries the
 * file label, the position used in error texts, the top objects and a queue of deferred
 * references, and ObjectBuilder fills it while recursing through the nodes. The order matters:
 * build the objects, resolve the queued references, run the component checks, and only then hand
 * the trees to SceneManager, all while construction is on. The first error stops the work and
 * travels up as a string, so a broken file adds nothing to a scene. The Instantiate functions wake
 * their result unless a construction is still running.
 */
#include "engine/content/content_reader.hpp"

#include <memory>
#include <set>

#include <fmt/format.h>

#include "engine/content/component_registry.hpp"
#include "engine/content/template.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/layers.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

namespace fields_detail {
// Worded to follow "got " in an error text. Signed and unsigned integers read the same to a
// content writer; the default covers the JSON library's remaining kinds, such as binary.
std::string TypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "something else";
  }
}
// Keeps error lines short: a text of 60 bytes comes back whole, one of 61 is cut to its first 60
// bytes plus three dots.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t kMax = 60;
  if (text.size() <= kMax) return std::string(text);
  return std::string(text.substr(0, kMax)) + "...";
}
// Empty containers show as [] or {}, filled ones only as a bracketed ellipsis, so the cost does
// not grow with the content.
std::string ValueExcerpt(const Json& j) {
  // A huge value is dumped only to the excerpt's length.
  if (j.is_array() || j.is_object()) return j.empty() ? j.dump() : std::string(j.is_array() ? "[...]" : "{...}");
  if (j.is_string()) return "\"" + Excerpt(j.get_ref<const std::string&>()) + "\"";
  return j.dump();
}
// An infinite limit marks an open side, and the wording follows from which side is open. With min
// 0.5, aboveMin set, max infinite and value 0.25 the text is "must be above 0.5, got 0.25".
std::string OutOfRange(double value, const NumberRange& range) {
  auto num = [](double x) { return fmt::format("{}", x); };
  std::string want;
  if (std::isinf(range.max)) want = (range.aboveMin ? "above " : "at least ") + num(range.min);
  else if (std::isinf(range.min)) want = "at most " + num(range.max);
  else want = "from " + num(range.min) + " to " + num(range.max);
  return "must be " + want + ", got " + num(value);
}
bool TemplateExists(const std::string& path) { return Resources::Exists("templates/" + path + ".json"); }
// The named object may not be built yet, so this only checks the JSON kind and queues the lookup
// for ResolveAll. A null queues nothing and leaves the target as it was. A non-empty text from
// assign rejects the object that was found.
std::string ReadObjectPath(const Json& j, ReadContext& ctx, std::function<std::string(GameObject*)> assign) {
  if (j.is_null()) return {};
  if (!j.is_string()) return "expected an object path, got " + TypeName(j);
  std::string path = j.get<std::string>();
  // Copied now because the context moves on to other objects and fields before the queued lookup
  // runs; the error must still name this field.
  GameObject* from = ctx.current;
  std::string where = ctx.Where();
  // The context is captured by reference, since its top objects are filled in later. It must
  // therefore outlive its own queue.
  ctx.Defer([path, from, where, &ctx, assign = std::move(assign)]() -> std::string {
    GameObject* obj = ctx.ResolvePath(path, from);
    if (!obj) return where + ": no object at path '" + Excerpt(path) + "'";
    std::string why = assign(obj);
    return why.empty() ? std::string() : where + ": object '" + Excerpt(path) + "' " + why;
  });
  return {};
}
}  // namespace fields_detail

namespace {
// Writes items into out as it goes, so after an error out may be partly overwritten. Callers pass
// a scratch array of at least maxCount floats and copy it only on success.
std::string ReadFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
    return std::string("expected ") + what + ", got " + fields_detail::TypeName(j);
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return std::string("expected ") + what + ", item " + std::to_string(i) + " is not a number";
    if (std::string err = fields_detail::ReadNumber(j[i], out[i]); !err.empty())
      return "item " + std::to_string(i) + ": " + err;
  }
  return {};
}
}  // namespace

std::string ReadVec2(const Json& j, Vec2& v) {
  float f[2] = {v.x, v.y};
  std::string err = ReadFloats(j, f, 2, 2, "[x, y]");
  if (err.empty()) v = {f[0], f[1]};
  return err;
}

// With two items z becomes 0, whatever v held before: [4, 5] gives {4, 5, 0}. On error v is
// unchanged.
std::string ReadVec3(const Json& j, Vec3& v) {
  float f[3] = {v.x, v.y, 0};
  std::string err = ReadFloats(j, f, 2, 3, "[x, y] or [x, y, z]");
  if (err.empty()) v = {f[0], f[1], j.size() > 2 ? f[2] : 0.0f};
  return err;
}

// Accepts hex text or an array of three or four numbers. Alpha defaults to opaque in both forms,
// and v changes only on success. Array items are taken as they are, without a 0 to 1 limit.
std::string ReadColor(const Json& j, Color& v) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() == 7 || s.size() == 9) {
      if (s[0] == '#') {
        unsigned value = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
          char c = s[i];
          int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
          if (d < 0) return "bad colour '" + fields_detail::Excerpt(s) + "'";
          // Each digit shifts the earlier ones up by four bits; eight digits fill exactly 32 bits,
          // so nothing is lost.
          value = value * 16 + static_cast<unsigned>(d);
        }
        // Six digits lack alpha, so they move up one byte and get FF below. "#FF8000" becomes
        // 0xFF8000FF, which unpacks to red 1, green 128/255, blue 0 and alpha 1.
        if (s.size() == 7) value = (value << 8) | 0xFF;
        v = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
             (value & 0xFF) / 255.0f};
        return {};
      }
    }
    return "bad colour '" + fields_detail::Excerpt(s) + "' (want #RRGGBB or #RRGGBBAA)";
  }
  // Starts at 1 so that an omitted alpha stays opaque.
  float f[4] = {1, 1, 1, 1};
  std::string err = ReadFloats(j, f, 3, 4, "[r, g, b] or [r, g, b, a]");
  if (err.empty()) v = {f[0], f[1], f[2], j.size() > 3 ? f[3] : 1.0f};
  return err;
}

// The handle is set when ResolveAll runs, not here, so v must stay at the same address until then.
// Components live on the heap, which keeps their fields in place while ownership moves.
std::string FieldTraits<Handle<GameObject>>::Read(const Json& j, Handle<GameObject>& v, ReadContext& ctx) {
  return fields_detail::ReadObjectPath(j, ctx, [&v](GameObject* obj) -> std::string {
    v = Handle<GameObject>(obj);
    return {};
  });
}

// Gives the common prefix of error texts. For component settings the field part reads "Type.key",
// as AddComponent sets it.
std::string ReadContext::Where() const {
  return file + ": object '" + fields_detail::Excerpt(objectPath) + "' field '" + fields_detail::Excerpt(field) + "'";
}

// "." is the starting object and "./" or "../" paths go through its FindChild; other paths begin
// with the name of a top object. "Door/Lock" looks for a top object "Door", then asks it for
// "Lock". Returns nullptr when nothing matches, or when a relative path has no starting object.
GameObject* ReadContext::ResolvePath(const std::string& path, GameObject* from) const {
  if (path.empty()) return nullptr;
  if (path == ".") return from;
  if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0) return from ? from->FindChild(path) : nullptr;
  auto slash = path.find('/');
  std::string top = path.substr(0, slash);
  for (GameObject* t : tops) {
    if (t->name() != top) continue;
    if (slash == std::string::npos) return t;
    // Top objects may share a name, so a miss below one of them moves on to the next instead of
    // giving up.
    if (GameObject* f = t->FindChild(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

// Builds object trees. A friend of GameObject: content creates objects asleep and wires them directly.
class ObjectBuilder {
public:
  // Keeps a reference: the context must outlive the builder.
  explicit ObjectBuilder(ReadContext& ctx) : ctx_(ctx) {}

  // Builds one node with everything below it and returns the owner of the new tree, or nullptr
  // with error set. A template copy is built first from its own file, then the node's keys and its
  // overrides are laid over it. pathPrefix is used for error texts; parentActive feeds the active
  // flags.
  std::unique_ptr<GameObject> Build(const Json& node, const std::string& pathPrefix, bool parentActive, std::string& error) {
    if (!node.is_object()) {
      error = ctx_.file + ": an object must be a JSON object";
      return nullptr;
    }
    // Counted across template copies too: the reader recurses once per level.
    struct Level {
      // Holds the builder's counter by reference so the destructor lowers it on each of the many
      // return paths.
      int& n;
      explicit Level(int& count) : n(++count) {}
      ~Level() { --n; }
    } level(level_);
    // A root object counts as level 1, so 64 levels pass and the 65th is refused.
    if (level_ > kMaxObjectDepth) {
      error = ctx_.file + ": object under '" + fields_detail::Excerpt(pathPrefix) + "': objects nest deeper than " +
              std::to_string(kMaxObjectDepth) + " levels";
      return nullptr;
    }
    std::unique_ptr<GameObject> obj;
    // This default stands for an unnamed plain object; an unnamed template copy keeps the
    // template's name instead.
    std::string name = "GameObject";
    if (auto n = node.find("name"); n != node.end()) {
      if (!n->is_string()) {
        error = ctx_.file + ": object under '" + fields_detail::Excerpt(pathPrefix) + "' field 'name': expected a string";
        return nullptr;
      }
      name = n->get<std::string>();
    }
    std::string objPath = pathPrefix.empty() ? name : pathPrefix + "/" + name;

    bool isCopy = node.contains("template");
    if (isCopy) {
      const Json& ref = node["template"];
      if (!ref.is_string()) {
        error = ctx_.file + ": object '" + fields_detail::Excerpt(objPath) + "' field 'template': expected a template path";
        return nullptr;
      }
      auto tpl = LoadNested(ref.get<std::string>(), objPath, "template", error);
      if (!tpl) return nullptr;
      if (tpl->IsPart()) {
        error = ctx_.file + ": object '" + fields_detail::Excerpt(objPath) + "' field 'template': '" + tpl->path +
                "' holds several objects; a scene includes it with \"include\"";
        return nullptr;
      }
      // A template's own references are resolved within the template file.
      ReadContext inner;
      inner.file = tpl->label;
      ObjectBuilder sub(inner);
      // Passes the nesting count on, so a template that reaches itself through other files still
      // runs into the limit in LoadNested.
      sub.depth_ = depth_;
      // The copy's root takes the place of this node and must not count twice. At level 3 the
      // nested builder starts at 2, and its Build raises that to 3 again.
      sub.level_ = level_ - 1;
      obj = sub.Build(tpl->root, "", parentActive, error);
      // Pairs with the increment in LoadNested; without it, templates used side by side would add
      // up as if they were nested.
      --depth_;
      if (!obj) return nullptr;
      // The template's references start from its own root, and they must be resolved while inner
      // is alive because the queue refers to it. Doing it before Apply also lets values set by
      // this node win over the template's.
      inner.tops = {obj.get()};
      if (!sub.ResolveAll(error)) return nullptr;
      // Renaming waits until the template's references are resolved, since their paths may start
      // with the root's original name.
      if (node.contains("name")) obj->name_ = name;
      // The path so far used the default name when the node gave none, so it is rebuilt from the
      // name the copy really has.
      objPath = pathPrefix.empty() ? obj->name_ : pathPrefix + "/" + obj->name_;
    } else {
      obj.reset(new GameObject(name));
    }

    // Keys outside this set are errors in Apply. The name, template and overrides keys are listed
    // because Build handles them itself.
    static const std::set<std::string> kKeys = {"name",   "tag",        "layer",    "active",   "position", "rotation",
                                                "scale",  "components", "children", "template", "overrides"};
    if (!Apply(*obj, node, objPath, kKeys, parentActive, isCopy, error)) return nullptr;
    if (auto it = node.find("overrides"); it != node.end()) {
      // Apply may have read children, which moves the context's path to them; errors about
      // overrides must name this object again.
      ctx_.objectPath = objPath;
      ctx_.field = "overrides";
      if (!isCopy) return Fail(error, "only a template copy has overrides");
      std::vector<GameObject*> tops{obj.get()};
      if (!ApplyOverrides(*it, tops, objPath, false, error)) return nullptr;
    }
    // The copy's own flags, and overrides, may change what is active below it.
    if (isCopy) SetActiveFlags(obj.get(), parentActive);
    return obj;
  }

  /// Builds a list of top objects; an entry {"include": part, "overrides": {...}} adds the objects of
  /// a scene part in its place.
  bool BuildList(const Json& nodes, std::vector<std::unique_ptr<GameObject>>& out, std::string& error) {
    // Each object is added to the context's top objects as it is finished, so a reference can
    // point forwards or backwards in the list once all are read. On failure out keeps the earlier
    // objects and the caller drops them.
    for (auto& node : nodes) {
      if (node.is_object() && node.contains("include")) {
        if (!Include(node, out, error)) return false;
        continue;
      }
      auto obj = Build(node, "", true, error);
      if (!obj) return false;
      ctx_.tops.push_back(obj.get());
      out.push_back(std::move(obj));
    }
    return true;
  }

  // Runs the queued lookups. Call it once the context's top objects are complete, or absolute
  // paths will not be found; it stops at the first failure.
  bool ResolveAll(std::string& error) {
    for (auto& resolve : ctx_.deferred()) {
      std::string err = resolve();
      if (!err.empty()) {
        error = err;
        return false;
      }
    }
    ctx_.deferred().clear();
    return true;
  }

  /// The whole-component rules of every component below obj, once the tree is read.
  static bool CheckTree(const GameObject& obj, const std::string& file, const std::string& path, std::string& error) {
    // A component whose type name has no registry entry has no rules to run and is skipped.
    // Parents are checked before their children.
    for (auto& comp : obj.components_) {
      const auto* entry = ComponentRegistry::Get().Find(comp->typeName());
      if (!entry) continue;
      for (auto& rule : entry->checks) {
        FieldProblem problem = rule(*comp);
        if (problem.empty()) continue;
        error = file + ": object '" + fields_detail::Excerpt(path) + "' field '" + problem.field + "': " + problem.what;
        return false;
      }
    }
    for (auto& ch : obj.children_)
      if (!CheckTree(*ch, file, path + "/" + ch->name_, error)) return false;
    return true;
  }

  // An object is active in the hierarchy only if it and everything above it are switched on. A
  // child with its own flag on below a switched-off parent therefore gets false, and so does all
  // below that child.
  static void SetActiveFlags(GameObject* obj, bool parentActive) {
    obj->activeInHierarchy_ = obj->activeSelf_ && parentActive;
    for (auto& ch : obj->children_) SetActiveFlags(ch.get(), obj->activeInHierarchy_);
  }
  // Gives ownership to the parent's child list, or to the scene as a root. Scene is used only in
  // the root case; under a parent, the object takes the parent's scene.
  static void Attach(std::unique_ptr<GameObject> obj, GameObject* parent, Scene& scene) {
    auto& sm = SceneManager::Get();
    if (parent) {
      obj->parent_ = parent;
      obj->SetSceneRecursive(parent->scene_);
      SetActiveFlags(obj.get(), parent->activeInHierarchy_);
      // The move empties obj, so every other change to it has to come first.
      parent->children_.push_back(std::move(obj));
    } else {
      SetActiveFlags(obj.get(), true);
      sm.AddRoot(scene, std::move(obj));
    }
  }

private:
  // On success depth_ has gone up by one, and the caller must lower it after the nested build.
  std::shared_ptr<Template> LoadNested(const std::string& path, const std::string& objPath, const char* key,
                                       std::string& error) {
    auto tpl = Resources::Load<Template>(path);
    if (!tpl) {
      error = ctx_.file + ": object '" + fields_detail::Excerpt(objPath) + "' field '" + key + "': no template '" +
              fields_detail::Excerpt(path) + "'";
      return nullptr;
    }
    // Sixteen nested files are allowed. The object level cannot catch a template whose root copies
    // itself, because a copy stays on its node's level, so files are counted separately.
    if (++depth_ > 16) {
      error = ctx_.file + ": object '" + fields_detail::Excerpt(objPath) +
              "': templates nest too deep (a template includes itself?)";
      return nullptr;
    }
    return tpl;
  }

  // Sets the node's keys on obj. Components of a type a copy already carries set that component's
  // fields; children are added.
  bool Apply(GameObject& obj, const Json& node, const std::string& objPath, const std::set<std::string>& allowed,
             bool parentActive, bool isCopy, std::string& error) {
    // Build and ApplyOverrides share this function and differ in the keys they allow. Simple keys
    // are set in the loop, while components and children wait until after it, so the result does
    // not depend on where they stand in the file.
    ctx_.objectPath = objPath;
    ctx_.current = &obj;
    for (auto& [key, value] : node.items()) {
      ctx_.field = key;
      if (!allowed.count(key)) return Failed(error, "unknown field");
      std::string err;
      if (key == "tag") {
        if (!value.is_string()) err = "expected a string";
        else obj.tag_ = value.get<std::string>();
      } else if (key == "layer") {
        // A layer is given by index or by name. An integer too big for int fails ReadNumber and is
        // reported as unknown rather than wrapping round to a valid index.
        int layer = -1;
        if (value.is_number_integer() && fields_detail::ReadNumber(value, layer).empty() && layer >= 0 &&
            layer < Layers::kCount) {
          obj.SetLayer(layer);
        } else if (value.is_string() && Layers::NameToLayer(value.get<std::string>()) >= 0) {
          obj.SetLayer(Layers::NameToLayer(value.get<std::string>()));
        } else {
          err = "unknown layer " + fields_detail::ValueExcerpt(value);
        }
      } else if (key == "active") {
        if (!value.is_boolean()) err = "expected a bool";
        else obj.activeSelf_ = value.get<bool>();
      } else if (key == "position") {
        Vec3 p = obj.transform_.localPosition();
        err = ReadVec3(value, p);
        obj.transform_.SetLocalPosition(p);
      } else if (key == "rotation") {
        float degrees = 0;
        if (!value.is_number()) err = "expected degrees";
        else if ((err = fields_detail::ReadNumber(value, degrees)).empty()) obj.transform_.SetLocalRotation(degrees);
      } else if (key == "scale") {
        Vec3 s = obj.transform_.localScale();
        float uniform = 1;
        // A single number scales all three axes: 2 gives {2, 2, 2}.
        if (value.is_number()) {
          err = fields_detail::ReadNumber(value, uniform);
          if (err.empty()) s = {uniform, uniform, uniform};
        } else {
          s.z = 1;
          err = ReadVec3(value, s);
          // ReadVec3 sets a missing z to 0, which would flatten the object, so [2, 3] is corrected
          // to {2, 3, 1}.
          if (err.empty() && value.size() == 2) s.z = 1;
        }
        obj.transform_.SetLocalScale(s);
      }
      if (!err.empty()) return Failed(error, err);
    }
    // Must follow the loop, which may change the object's own flag, and precede the children,
    // whose flags are derived from this one.
    obj.activeInHierarchy_ = obj.activeSelf_ && parentActive;

    // Components come before children because building a child points the context's path and
    // current object at that child, and component errors and references need this one.
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) {
        ctx_.field = "components";
        return Failed(error, "expected an array");
      }
      for (auto& comp : *it)
        if (!AddComponent(obj, comp, error, isCopy)) return false;
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) {
        ctx_.field = "children";
        return Failed(error, "expected an array");
      }
      for (auto& childNode : *it) {
        auto child = Build(childNode, objPath, obj.activeInHierarchy_, error);
        if (!child) return false;
        // Plain wiring is enough here: the subtree is still asleep, and Attach or AddRoot takes
        // the finished tree later.
        child->parent_ = &obj;
        obj.children_.push_back(std::move(child));
      }
    }
    return true;
  }

  // {"<path>": {settings}, ...}: each path names an object of the copy (from its root, or from the
  // part's top objects when byTopName) whose settings change; its references read in this file.
  bool ApplyOverrides(const Json& overrides, const std::vector<GameObject*>& tops, const std::string& basePath,
                      bool byTopName, std::string& error) {
    // Each Apply below changes the context's path, so it is put back before every entry; otherwise
    // an error would name the previous target.
    const std::string owner = ctx_.objectPath;
    if (!overrides.is_object()) return Failed(error, "expected an object of paths");
    // A patch cannot rename its target or turn it into a copy of another template: those keys are
    // unknown here.
    static const std::set<std::string> kPatchKeys = {"tag",   "layer",      "active",  "position",
                                                     "rotation", "scale", "components", "children"};
    for (auto& [path, patch] : overrides.items()) {
      GameObject* target = nullptr;
      if (byTopName) {
        auto slash = path.find('/');
        std::string top = path.substr(0, slash);
        for (GameObject* t : tops)
          if (t->name_ == top) target = slash == std::string::npos ? t : t->FindChild(path.substr(slash + 1));
      } else {
        // Without byTopName the list holds just the root of the copy, and paths start below it.
        target = tops.front()->FindChild(path);
      }
      std::string where = basePath.empty() ? path : basePath + "/" + path;
      ctx_.objectPath = owner;
      ctx_.field = "overrides";
      if (!target || path.empty()) return Failed(error, "no object at path '" + fields_detail::Excerpt(path) + "'");
      if (!patch.is_object()) return Failed(error, "'" + fields_detail::Excerpt(path) + "' expected an object");
      // The parent's state is passed as true only for now; both callers recompute the flags of the
      // whole tree afterwards. The second true makes entries for existing component types change
      // those components.
      if (!Apply(*target, patch, where, kPatchKeys, true, true, error)) return false;
    }
    return true;
  }

  // Adds a scene part's objects: they are read, and their own references resolved, in the part's
  // file; then the overrides apply, reading references in this file.
  bool Include(const Json& node, std::vector<std::unique_ptr<GameObject>>& out, std::string& error) {
    // BuildList has already seen the key, which this lookup on a constant value depends on.
    const Json& ref = node["include"];
    // The fallback only gives the error texts a name when the value is not a string; that case is
    // refused below.
    std::string label = ref.is_string() ? ref.get<std::string>() : std::string("include");
    ctx_.objectPath = label;
    ctx_.current = nullptr;
    for (auto& [key, value] : node.items()) {
      ctx_.field = key;
      if (key != "include" && key != "overrides") return Failed(error, "unknown field");
    }
    ctx_.field = "include";
    if (!ref.is_string()) return Failed(error, "expected a template path");
    auto part = LoadNested(label, label, "include", error);
    if (!part) return false;
    if (!part->IsPart()) return Failed(error, "'" + fields_detail::Excerpt(label) + "' holds one object; use \"template\"");
    ReadContext inner;
    inner.file = part->label;
    ObjectBuilder sub(inner);
    sub.depth_ = depth_;
    // Unlike a template copy, an include entry is not an object and was not counted, so the level
    // passes on unchanged.
    sub.level_ = level_;
    std::vector<std::unique_ptr<GameObject>> built;
    bool ok = sub.BuildList(part->root, built, error) && sub.ResolveAll(error);
    --depth_;
    if (!ok) return false;
    if (auto it = node.find("overrides"); it != node.end()) {
      ctx_.field = "overrides";
      // References in these overrides join this file's queue, so they are resolved after the
      // part's own and can reach any top object here.
      if (!ApplyOverrides(*it, inner.tops, "", true, error)) return false;
      for (GameObject* top : inner.tops) SetActiveFlags(top, true);
    }
    for (auto& obj : built) {
      // Makes the part's objects reachable by name from the including file. The pointers stay
      // valid because only ownership moves.
      ctx_.tops.push_back(obj.get());
      out.push_back(std::move(obj));
    }
    return true;
  }

  // Same as Failed, for functions that return an object.
  std::unique_ptr<GameObject> Fail(std::string& error, const std::string& what) {
    Failed(error, what);
    return nullptr;
  }
  // Always returns false so that callers can report and leave in one statement.
  bool Failed(std::string& error, const std::string& what) {
    error = ctx_.Where() + ": " + what;
    return false;
  }

  // On a template copy, an entry of a type the template already carries sets that component's
  // fields instead of adding a second one.
  bool AddComponent(GameObject& obj, const Json& comp, std::string& error, bool overrides) {
    // Reads one component entry. Settings the entry leaves out keep the value from the factory, or
    // from the template when an existing component is changed.
    ctx_.current = &obj;
    ctx_.field = "components";
    // "component" names the type where the component has a setting called "type" of its own.
    const char* typeKey = comp.is_object() && comp.contains("component") ? "component" : "type";
    // The kind is tested first, since the key lookups are only valid on an object.
    if (!comp.is_object() || !comp.contains(typeKey) || !comp[typeKey].is_string()) {
      error = ctx_.Where() + ": each component needs a \"type\"";
      return false;
    }
    std::string type = comp[typeKey].get<std::string>();
    const auto* entry = ComponentRegistry::Get().Find(type);
    if (!entry) {
      error = ctx_.file + ": object '" + fields_detail::Excerpt(ctx_.objectPath) + "': unknown component type '" +
              fields_detail::Excerpt(type) + "'";
      return false;
    }
    Component* target = nullptr;
    // If the object carries several components of this type, the last one is the one changed.
    if (overrides)
      for (auto& existing : obj.components_)
        if (existing->typeName() == type) target = existing.get();
    std::unique_ptr<Component> made;
    if (!target) {
      made = entry->create();
      made->SetTypeName(type);
      target = made.get();
    }
    for (auto& [key, value] : comp.items()) {
      // Only the key that named the type is skipped. When that was "component", a "type" key is
      // read below as an ordinary setting.
      if (key == typeKey) continue;
      ctx_.field = type + "." + key;
      // Handled before the registry lookup because it belongs to every component; a registered
      // setting of the same name would not be reached.
      if (key == "enabled") {
        if (!value.is_boolean()) {
          error = ctx_.Where() + ": expected a bool";
          return false;
        }
        target->enabled_ = value.get<bool>();
        continue;
      }
      const FieldInfo* field = entry->Field(key);
      if (!field) {
        error = ctx_.Where() + ": unknown field";
        return false;
      }
      std::string err = field->read(value, *target, ctx_);
      // A new component is freed on this return although queued references may point into it. That
      // holds only because a failed build never goes on to ResolveAll.
      if (!err.empty()) {
        error = ctx_.Where() + ": " + err;
        return false;
      }
    }
    // The object's components are stable from here: deferred references may point into them.
    if (made) obj.AttachComponent(std::move(made));
    return true;
  }

  static constexpr int kMaxObjectDepth = 64;

  ReadContext& ctx_;
  int depth_ = 0;  // template files within template files
  int level_ = 0;  // objects within objects
};

// Looks in the resources only, not in a source that is passed to BuildScene.
bool ContentReader::SceneExists(const std::string& name) { return Resources::Exists("scenes/" + name + ".json"); }

bool ContentReader::BuildScene(const std::string& name, Scene& into, std::string& error, const ContentSource* source) {
  const ContentSource& from = source ? *source : Resources::All();
  std::string file = "scenes/" + name + ".json";
  std::string why;
  auto text = from.ReadChecked(file, why);
  std::string label = from.Label(file);
  if (!text) {
    // A damaged scene is not a missing one: whoever reads the log must know which to fix.
    error = label + (why.empty() ? ": no such scene" : ": " + why);
    return false;
  }
  // ParseJson puts its reason in error; the label is then added in front so the log names the
  // file.
  auto json = ParseJson(*text, error);
  if (!json) {
    error = label + ": " + error;
    return false;
  }
  return BuildSceneFromJson(*json, label, into, error);
}

// All or nothing: the objects join the scene only after every one is built, resolved and checked.
// On failure they are freed here and the scene gains no object.
bool ContentReader::BuildSceneFromJson(const Json& json, const std::string& label, Scene& into, std::string& error) {
  if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
    error = label + ": a scene holds an \"objects\" array";
    return false;
  }
  for (auto& [key, value] : json.items()) {
    if (key != "objects") {
      error = label + ": unknown scene field '" + fields_detail::Excerpt(key) + "'";
      return false;
    }
  }
  auto& sm = SceneManager::Get();
  sm.BeginConstruction();
  ReadContext ctx;
  ctx.file = label;
  ObjectBuilder builder(ctx);
  std::vector<std::unique_ptr<GameObject>> built;
  // The short circuit matters: after a failed build the queue may refer to objects that are gone.
  bool ok = builder.BuildList(json["objects"], built, error) && builder.ResolveAll(error);
  // Runs after ResolveAll so that the rules see references already filled in.
  for (std::size_t i = 0; ok && i < built.size(); ++i)
    ok = ObjectBuilder::CheckTree(*built[i], label, built[i]->name(), error);
  if (ok)
    for (auto& obj : built) sm.AddRoot(into, std::move(obj));
  // Reached on success and failure alike; a return between Begin and End would leave construction
  // switched on.
  sm.EndConstruction();
  return ok;
}

// Returns a plain pointer to a sleeping tree owned by the active scene, or nullptr with error set.
// The caller must move, wake or destroy it.
GameObject* ContentReader::BuildTree(const Template& tpl, std::string& error) {
  auto& sm = SceneManager::Get();
  sm.BeginConstruction();
  ReadContext ctx;
  ctx.file = tpl.label;
  ObjectBuilder builder(ctx);
  auto obj = builder.Build(tpl.root, "", true, error);
  bool ok = obj != nullptr;
  if (ok) {
    // A template has one root, so absolute paths in it start with that root's name.
    ctx.tops = {obj.get()};
    ok = builder.ResolveAll(error) && ObjectBuilder::CheckTree(*obj, tpl.label, obj->name(), error);
  }
  GameObject* raw = nullptr;
  if (ok) {
    raw = obj.get();
    // Parked at the active scene's root until the caller places it.
    ObjectBuilder::Attach(std::move(obj), nullptr, sm.active());
  }
  sm.EndConstruction();
  return raw;
}

GameObject* ContentReader::Instantiate(const Template& tpl, GameObject* parent) {
  std::string error;
  if (tpl.IsPart()) {
    Log::Error(tpl.label + ": holds several objects; only a scene can include it");
    return nullptr;
  }
  GameObject* obj = BuildTree(tpl, error);
  if (!obj) {
    Log::Error(error);
    return nullptr;
  }
  auto& sm = SceneManager::Get();
  if (parent) {
    // The tree was parked as a root; taking it back returns ownership, which Attach then gives to
    // the parent. The parent must already belong to a scene.
    auto owned = sm.TakeRoot(obj);
    sm.BeginConstruction();
    ObjectBuilder::Attach(std::move(owned), parent, *parent->scene());
    sm.EndConstruction();
  }
  // Inside a larger construction the object is left asleep, because waking it now would run it
  // before its surroundings are complete.
  if (!sm.constructing()) sm.WakeTree(obj);
  return obj;
}

// Relies on construction calls nesting: the outer one keeps the inner Instantiate from waking the
// object, so waking happens once, at the end.
GameObject* ContentReader::Instantiate(const Template& tpl, Vec3 position, float rotation, GameObject* parent) {
  auto& sm = SceneManager::Get();
  sm.BeginConstruction();  // place it before it wakes: Awake sees its final position
  GameObject* obj = Instantiate(tpl, parent);
  if (obj) {
    obj->transform().SetPosition(position);
    obj->transform().SetRotation(rotation);
  }
  sm.EndConstruction();
  if (obj && !sm.constructing()) sm.WakeTree(obj);
  return obj;
}

namespace {

// The first object under root (root included) that breaks the rule, as "label: Path: what".
std::string FirstBroken(const GameObject& root, const std::string& label, const ContentReader::ObjectRule& rule) {
  // Depth first with the parent before its children, so the error names the highest broken object
  // on a branch.
  if (std::string what = rule(root); !what.empty()) return label + ": " + root.Path() + ": " + what;
  for (std::size_t i = 0; i < root.childCount(); ++i)
    if (std::string e = FirstBroken(*root.child(i), label, rule); !e.empty()) return e;
  return {};
}

std::string FirstBroken(const Scene& scene, const std::string& label, const ContentReader::ObjectRule& rule) {
  for (GameObject* root : scene.roots())
    if (std::string e = FirstBroken(*root, label, rule); !e.empty()) return e;
  return {};
}

}  // namespace

// Builds the content for real and then discards it, so it finds the same errors as loading does.
// An empty rule must be tested for first, as calling an empty function object throws.
std::string ContentReader::Check(const std::string& text, const std::string& label, bool isTemplate, const ObjectRule& rule) {
  std::string error;
  auto json = ParseJson(text, error);
  if (!json) return label + ": " + error;
  auto& sm = SceneManager::Get();
  if (isTemplate && json->is_object() && json->contains("objects") && !json->contains("object")) {
    Scene scratch("check");  // a scene part reads as a scene does
    if (!BuildSceneFromJson(*json, label, scratch, error)) return error;
    return rule ? FirstBroken(scratch, label, rule) : std::string{};
  }
  if (isTemplate) {
    if (!json->is_object() || !json->contains("object")) return label + ": a template holds one \"object\"";
    Template tpl{"", label, (*json)["object"]};
    GameObject* obj = BuildTree(tpl, error);
    if (!obj) return error;
    std::string broken = rule ? FirstBroken(*obj, label, rule) : std::string{};
    // BuildTree left the object among the active scene's roots, so it has to be destroyed here or
    // each check would add an object to the running scene.
    sm.BeginConstruction();
    DestroyImmediate(obj);
    sm.EndConstruction();
    return broken;
  }
  Scene scratch("check");
  if (!BuildSceneFromJson(*json, label, scratch, error)) return error;
  return rule ? FirstBroken(scratch, label, rule) : std::string{};  // the scratch scene frees what it read; nothing woke
}

// The shared pointer keeps the template alive while it is being copied.
GameObject* Instantiate(const std::string& templatePath, GameObject* parent) {
  auto tpl = Resources::Load<Template>(templatePath);
  if (!tpl) {
    Log::Error("No template '" + templatePath + "'");
    return nullptr;
  }
  return ContentReader::Instantiate(*tpl, parent);
}

GameObject* Instantiate(const std::string& templatePath, Vec3 position, float rotation, GameObject* parent) {
  auto tpl = Resources::Load<Template>(templatePath);
  if (!tpl) {
    Log::Error("No template '" + templatePath + "'");
    return nullptr;
  }
  return ContentReader::Instantiate(*tpl, position, rotation, parent);
}

}  // namespace engine
