/*
 * Builds scenes and templates from JSON text and compares the resulting objects, or the start of
 * the error text, with what the JSON asked for. A test component with fields of many kinds lets
 * one object exercise numbers, enums, colours, lists and references. The base fixture registers
 * that component and feeds object lists to the reader; the derived one adds a resource folder of
 * its own, where a test must write its templates before reading a scene that uses them. The
 * registry, resource root and cache are shared by the whole process, so registration happens once
 * and the root is put back after each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/component_registry.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/json.hpp"
#include "engine/content/resources.hpp"
#include "engine/object/game_object.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };
}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses the engine's template.
template <> struct engine::EnumNames<Mood> {
  static constexpr bool defined = true;
  // Kept in the order of the enumerators, so that the index of a name is its value: "Angry" is at
  // index 1, as Mood::Angry is 1.
  static constexpr const char* names[] = {"Calm", "Angry"};
};

namespace {

// The defaults are mostly neither zero nor empty, so a field that the JSON leaves out can be told
// from one that was reset.
class Settings : public Component {
public:
  int count = 3;
  float speed = 1.5f;
  bool loud = false;
  std::string clip = "none";
  Vec3 offset{1, 2, 3};
  Color tint{};
  Mood mood = Mood::Calm;
  std::vector<float> weights;
  // In JSON the three kinds of handle below are written as object paths; a handle to a component
  // names the object that carries it.
  Handle<GameObject> target;
  Handle<Settings> peer;
  std::vector<Handle<GameObject>> points;
  TemplateRef shot;
  // Ties each JSON key to a member. A key that is not added here is reported as an unknown field,
  // so a new member needs its line here before a scene can set it.
  static void Describe(Fields<Settings>& f) {
    f.Add("count", &Settings::count).Add("speed", &Settings::speed).Add("loud", &Settings::loud);
    f.Add("clip", &Settings::clip).Add("offset", &Settings::offset).Add("tint", &Settings::tint);
    f.Add("mood", &Settings::mood).Add("weights", &Settings::weights).Add("target", &Settings::target);
    f.Add("peer", &Settings::peer).Add("points", &Settings::points).Add("shot", &Settings::shot);
  }
};

class SceneReaderTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // SetUp runs before each test, but a local static is initialised only once per process. A
    // plain call would register the name again for the second test, which the registry refuses and
    // logs.
    static bool registered = ComponentRegistry::Get().Register<Settings>("TestSettings");
    (void)registered;
  }
  // Wraps an array of objects into a scene and returns the reader's error, empty on success. The
  // name "level.json" is only a label for messages; no such file is opened.
  std::string Read(const std::string& objectsJson, Scene& into) {
    std::string error;
    auto json = Json::parse("{\"objects\": " + objectsJson + "}");
    ContentReader::BuildSceneFromJson(json, "level.json", into, error);
    return error;
  }
};

// "Boss" refers to "Path" and its children, which come later in the list, so references can be
// resolved only once the objects exist. "./P2" starts from the object that holds the component,
// while "Path/P1" starts from a root.
TEST_F(SceneReaderTest, ReadsValuesKeepsDefaultsAndResolvesReferences) {
  Scene scene("s");
  std::string error = Read(R"([
    {"name": "Boss", "tag": "Enemy", "layer": "Enemy", "position": [1, 2], "rotation": 30, "scale": 2,
     "components": [{"type": "TestSettings", "count": 7, "speed": 2, "loud": true, "clip": "roar",
                     "tint": "#FF000080", "mood": "Angry", "weights": [0.5, 1], "target": "Path/P1",
                     "peer": "Path", "points": ["Path/P1", "Path/P2"], "shot": "Demo/Spoke"}]},
    {"name": "Path", "components": [{"type": "TestSettings", "mood": 1, "target": "./P2"}],
     "children": [{"name": "P1"}, {"name": "P2", "active": false}]}
  ])", scene);
  // Must stop the test on an error, as the lines below index into the roots.
  ASSERT_EQ(error, "");
  auto roots = scene.roots();
  ASSERT_EQ(roots.size(), 2u);
  GameObject* boss = roots[0];
  auto* s = boss->GetComponent<Settings>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(boss->tag(), "Enemy");
  EXPECT_EQ(boss->layer(), 9);
  // Two numbers set x and y and leave z at 0.
  EXPECT_EQ(boss->transform().localPosition(), (Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(boss->transform().localRotation(), 30);
  // A single number scales all three axes.
  EXPECT_EQ(boss->transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(s->count, 7);
  EXPECT_FLOAT_EQ(s->speed, 2);
  EXPECT_TRUE(s->loud);
  EXPECT_EQ(s->clip, "roar");
  EXPECT_EQ(s->offset, (Vec3{1, 2, 3}));  // default kept
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(s->mood, Mood::Angry);
  EXPECT_EQ(s->weights, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(s->target.get(), roots[1]->child(0));
  // The path names the object "Path", and the handle ends up on the Settings component found
  // there.
  EXPECT_EQ(s->peer.get(), roots[1]->GetComponent<Settings>());
  ASSERT_EQ(s->points.size(), 2u);
  EXPECT_EQ(s->points[1].get(), roots[1]->child(1));
  EXPECT_EQ(s->shot.path, "Demo/Spoke");
  EXPECT_EQ(roots[1]->GetComponent<Settings>()->target.get(), roots[1]->child(1));
  EXPECT_FALSE(roots[1]->child(1)->activeInHierarchy());
}

// Messages follow one pattern: file, path of the object from its root, then component and field.
// The nested case shows the path form, 'A/B'.
TEST_F(SceneReaderTest, ErrorsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"([{"name": "A", "components": [{"type": "TestSettings", "speed": "fast"}]}])",
       "level.json: object 'A' field 'TestSettings.speed': expected a number"},
      {R"([{"name": "A", "components": [{"type": "TestSettings", "sped": 1}]}])",
       "level.json: object 'A' field 'TestSettings.sped': unknown field"},
      {R"([{"name": "A", "children": [{"name": "B", "components": [{"type": "TestSettings", "target": "Nope"}]}]}])",
       "level.json: object 'A/B' field 'TestSettings.target': no object at path 'Nope'"},
      {R"([{"name": "A", "components": [{"type": "NoSuchThing"}]}])",
       "level.json: object 'A': unknown component type 'NoSuchThing'"},
      {R"([{"name": "A", "colour": 1}])", "level.json: object 'A' field 'colour': unknown field"},
      {R"([{"name": "A", "layer": "Nowhere"}])", "level.json: object 'A' field 'layer': unknown layer"},
      {R"([{"name": "A", "components": [{"type": "TestSettings", "mood": "Sleepy"}]}])",
       "level.json: object 'A' field 'TestSettings.mood': unknown value 'Sleepy'"},
      {R"([{"name": "A", "components": [{"type": "TestSettings", "shot": "Missing/Thing"}]}])",
       "level.json: object 'A' field 'TestSettings.shot': no template 'Missing/Thing'"},
      {R"([{"name": "A", "components": [{"type": "TestSettings", "peer": "B"}]}, {"name": "B"}])",
       "level.json: object 'A' field 'TestSettings.peer': object 'B' has no such component"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // A fresh scene for each case, so the root count below speaks of this read alone.
    Scene scene("s");
    std::string error = Read(c.json, scene);
    // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
    // message free to go on, for instance with a list of known names.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    EXPECT_EQ(scene.rootCount(), 0u);  // nothing half-built is kept
  }
}

// A load that fails must leave the running scene as it was, with a log line as the only trace. The
// same goes for a missing template: null and a log line.
TEST_F(SceneReaderTest, BrokenSceneFileIsLoggedAndTheCurrentSceneStays) {
  GameObject::Create("still-here");
  eng().scenes().LoadScene("no_such_scene");
  // The load is given a frame to take effect before the old object is looked up.
  Frames(1);
  EXPECT_NE(Find("still-here"), nullptr);
  EXPECT_TRUE(log_->Contains("Scene 'no_such_scene' could not be loaded"));

  // Check returns its findings as text, so an empty string means that the content passed.
  EXPECT_NE(ContentReader::Check("{not json", "x.json", false).find("x.json: "), std::string::npos);
  EXPECT_EQ(ContentReader::Check(R"({"objects": []})", "x.json", false), "");
  EXPECT_EQ(Instantiate("Missing/Template"), nullptr);
  EXPECT_TRUE(log_->Contains("No template 'Missing/Template'"));
}

// Covers both ways to place a copy: under a parent, or at a position with a rotation in degrees.
TEST_F(SceneReaderTest, TemplatesInstantiateWithTheirSettingsUnderAParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* a = Instantiate("Demo/Spoke", parent);
  GameObject* b = Instantiate("Demo/Spoke", Vec3{1, 1, 0}, 45);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->parent(), parent);
  // The copy was given no position, so the 10 comes from its parent.
  EXPECT_EQ(a->transform().position().x, 10);
  EXPECT_EQ(b->transform().position(), (Vec3{1, 1, 0}));
  EXPECT_FLOAT_EQ(b->transform().rotation(), 45);
  EXPECT_EQ(a->transform().localScale(), (Vec3{1, 0.2f, 1}));
}

// Relies on SetUp having registered the type already, so this call is the second one.
TEST_F(SceneReaderTest, DuplicateRegistrationIsRefused) {
  EXPECT_FALSE(ComponentRegistry::Get().Register<Settings>("TestSettings"));
  EXPECT_TRUE(log_->Contains("registered twice"));
}

/// Templates written to a folder of their own, seen as the resources while the test runs.
class TemplateFilesTest : public SceneReaderTest {
protected:
  void SetUp() override {
    SceneReaderTest::SetUp();
    // Must be read before SetRoot replaces it, or TearDown would have nothing to go back to.
    original_ = Resources::Root();
    files_ = std::make_unique<testing_support::TempDir>();
    Resources::SetRoot(files_->path());
    // Drops what was cached under the former root, so templates are looked up in the new folder.
    Resources::ClearCache();
  }
  void TearDown() override {
    // The root and the cache are static and outlive the fixture; left alone, they would point
    // later tests at this test's folder.
    Resources::SetRoot(original_);
    Resources::ClearCache();
    SceneReaderTest::TearDown();
  }
  // Takes the path as scenes write it: "T/Base" becomes templates/T/Base.json under the temporary
  // root. Missing folders are made on the way, since opening a stream does not create them.
  void Write(const std::string& path, const std::string& text) {
    auto file = files_->path() / "templates" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path original_;
  std::unique_ptr<testing_support::TempDir> files_;
};

// Three layers meet here: Base, Derived, which overrides Base, and the scene, which overrides
// Derived. The count on Arm goes from 2 to 5, while its clip "wave" survives because no later
// layer mentions it. Each reference is looked up from the file that wrote it, so "Base/Arm/Hand"
// still works after the root is renamed to "Derived".
TEST_F(TemplateFilesTest, CopiesOverrideNestedChildrenAndAddToThem) {
  Write("T/Base", R"({"object": {"name": "Base",
    "components": [{"type": "TestSettings", "count": 1, "target": "Base/Arm/Hand"}],
    "children": [{"name": "Arm", "components": [{"type": "TestSettings", "count": 2, "clip": "wave"}],
                  "children": [{"name": "Hand"}]}]}})");
  Write("T/Derived", R"({"object": {"template": "T/Base", "name": "Derived",
    "overrides": {"Arm": {"active": false, "components": [{"type": "TestSettings", "count": 5, "target": "./Hand"}],
                          "children": [{"name": "Extra"}]}}}})");
  Scene scene("s");
  ASSERT_EQ(Read(R"([{"name": "Goal"},
    {"template": "T/Derived", "overrides": {"Arm/Hand": {"position": [1, 2],
      "components": [{"type": "TestSettings", "target": "Goal"}]}}}])", scene), "");
  GameObject* copy = scene.roots()[1];
  GameObject* arm = copy->FindChild("Arm");
  GameObject* hand = copy->FindChild("Arm/Hand");
  ASSERT_TRUE(arm && hand);
  EXPECT_EQ(copy->name(), "Derived");
  EXPECT_EQ(copy->GetComponent<Settings>()->count, 1);
  EXPECT_EQ(copy->GetComponent<Settings>()->target.get(), hand);  // the base's own path, read in its file
  EXPECT_EQ(arm->GetComponents<Settings>().size(), 1u);           // set, not added
  EXPECT_EQ(arm->GetComponent<Settings>()->count, 5);
  EXPECT_EQ(arm->GetComponent<Settings>()->clip, "wave");
  // "./Hand" in an override starts at the overridden object, Arm, and not at the root of the copy.
  EXPECT_EQ(arm->GetComponent<Settings>()->target.get(), hand);
  EXPECT_EQ(hand->transform().localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(hand->GetComponent<Settings>()->target.get(), scene.roots()[0]);  // read in the scene
  ASSERT_NE(copy->FindChild("Arm/Extra"), nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  // Hand has no "active" of its own; it is off because Arm above it is.
  EXPECT_FALSE(hand->activeInHierarchy());
  EXPECT_FALSE(copy->FindChild("Arm/Extra")->activeInHierarchy());
}

// An include is replaced by the part's roots at the same place in the list: Boss, then Hub and UI,
// then After, four in all. Objects of the scene and of the part can refer to each other by path.
TEST_F(TemplateFilesTest, ScenesIncludeAPartOfSeveralObjectsInPlace) {
  Write("T/Rig", R"({"objects": [
    {"name": "Hub", "components": [{"type": "TestSettings", "count": 1, "target": "UI/Panel"}]},
    {"name": "UI", "children": [{"name": "Panel", "active": false}]}]})");
  Scene scene("s");
  ASSERT_EQ(Read(R"([{"name": "Boss"},
    {"include": "T/Rig", "overrides": {
      "Hub": {"components": [{"type": "TestSettings", "count": 9, "points": ["Boss", "UI"]}]},
      "UI/Panel": {"active": true, "components": [{"type": "TestSettings", "clip": "hello"}]}}},
    {"name": "After", "components": [{"type": "TestSettings", "target": "UI/Panel"}]}])", scene), "");
  auto roots = scene.roots();
  ASSERT_EQ(roots.size(), 4u);
  EXPECT_EQ(roots[1]->name(), "Hub");
  EXPECT_EQ(roots[3]->name(), "After");
  GameObject* panel = roots[2]->FindChild("Panel");
  auto* hub = roots[1]->GetComponent<Settings>();
  EXPECT_EQ(hub->count, 9);
  // This target was set in the part and not named by the override, so it stays.
  EXPECT_EQ(hub->target.get(), panel);
  ASSERT_EQ(hub->points.size(), 2u);
  // "Boss" exists only in the scene, so paths in an override are read there and not in the part.
  EXPECT_EQ(hub->points[0].get(), roots[0]);
  EXPECT_EQ(hub->points[1].get(), roots[2]);
  EXPECT_EQ(panel->GetComponent<Settings>()->clip, "hello");
  EXPECT_TRUE(panel->activeInHierarchy());
  EXPECT_EQ(roots[3]->GetComponent<Settings>()->target.get(), panel);

  EXPECT_EQ(Instantiate("T/Rig"), nullptr);  // a part is not one object
  EXPECT_TRUE(log_->Contains("only a scene can include it"));
  // The last argument is true for text that is itself a part; such a part may include another one.
  EXPECT_EQ(ContentReader::Check(R"({"objects": [{"name": "A"}, {"include": "T/Rig"}]})", "part.json", true), "");
}

// Override paths start below the root of the copy, but errors give the full path, as in
// 'One/Child'. An include has no name, so its template path stands in the object's place, and a
// copy that fails before it gets a name shows as 'GameObject'. An override may not rename its
// object: "name" is an unknown field there.
TEST_F(TemplateFilesTest, OverrideAndIncludeErrorsNameWhatIsWrong) {
  Write("T/One", R"({"object": {"name": "One", "children": [{"name": "Child"}]}})");
  Write("T/Two", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
  Write("T/Broken", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "TestSettings", "target": "Nope"}]}]})");
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"([{"template": "T/One", "overrides": {"Kid": {"position": [1, 1]}}}])",
       "level.json: object 'One' field 'overrides': no object at path 'Kid'"},
      {R"([{"template": "T/One", "overrides": {"Child": {"name": "Renamed"}}}])",
       "level.json: object 'One/Child' field 'name': unknown field"},
      {R"([{"template": "T/One", "overrides": {"Child": {"components": [{"type": "TestSettings", "target": "Gone"}]}}}])",
       "level.json: object 'One/Child' field 'TestSettings.target': no object at path 'Gone'"},
      {R"([{"name": "Plain", "overrides": {}}])", "level.json: object 'Plain' field 'overrides': only a template copy"},
      {R"([{"template": "T/Two"}])", "level.json: object 'GameObject' field 'template': 'T/Two' holds several objects"},
      {R"([{"include": "T/One"}])", "level.json: object 'T/One' field 'include': 'T/One' holds one object"},
      {R"([{"include": "T/Missing"}])", "level.json: object 'T/Missing' field 'include': no template 'T/Missing'"},
      {R"([{"include": "T/Two", "position": [0, 0]}])", "level.json: object 'T/Two' field 'position': unknown field"},
      {R"([{"include": "T/Two", "overrides": {"C": {}}}])", "level.json: object 'T/Two' field 'overrides': no object at path 'C'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Scene scene("s");
    std::string error = Read(c.json, scene);
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    EXPECT_EQ(scene.rootCount(), 0u);
  }
  Scene scene("s");  // the part's own broken reference names the part's file
  // Uses find and not a prefix test, so other text may stand before the part's own message.
  EXPECT_NE(Read(R"([{"include": "T/Broken"}])", scene).find("T/Broken.json: object 'B' field 'TestSettings.target': no object at path 'Nope'"),
            std::string::npos);
}

}  // namespace
