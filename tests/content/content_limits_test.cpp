// Numbers out of range, sizes Box2D cannot take, and content too deep or too big: each is refused by
// the reader (and so by the scene checker, which reads through ContentReader::Check) with an error
// naming the file, the object and the field.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/anim/skeleton_data.hpp"
#include "engine/content/component_registry.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/template.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// Two values on an eight-bit base, so a number can fail in two ways: 2 fits the byte but names no
// value, while 258 does not fit the byte at all.
enum class Gear : std::uint8_t { Low, High };
}  // namespace

// A specialization has to stand in a namespace that encloses the template, hence the break in the
// unnamed namespace. It also has to come before the code that reads a Gear field.
template <> struct engine::EnumNames<Gear> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Low", "High"};
};

namespace {

// A component with one field for each numeric kind the reader has to range-check, plus a list of
// vectors for errors inside nested items.
class Numbers : public Component {
public:
  float speed = 0;
  double distance = 0;
  int count = 0;
  std::uint8_t shade = 0;
  std::int16_t small = 0;
  unsigned flags = 0;
  Gear gear = Gear::Low;
  std::vector<Vec2> points;
  static void Describe(Fields<Numbers>& f) {
    f.Add("speed", &Numbers::speed).Add("distance", &Numbers::distance).Add("count", &Numbers::count);
    f.Add("shade", &Numbers::shade).Add("small", &Numbers::small).Add("flags", &Numbers::flags);
    f.Add("gear", &Numbers::gear).Add("points", &Numbers::points);
  }
};

class ContentLimitsTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The registry is shared by the whole test process and refuses a name registered twice, so the
    // static makes this run once however many tests use the fixture.
    static bool registered = ComponentRegistry::Get().Register<Numbers>("TestNumbers");
    (void)registered;
  }
  // Wraps a list of objects into a complete scene. The result is the reader's error text, and an
  // empty string means the scene was accepted.
  static std::string CheckScene(const std::string& objects) {
    return ContentReader::Check("{\"objects\": " + objects + "}", "level.json", false);
  }
  // Puts a single component on an object named A, which is why the expected messages of its
  // callers speak of object 'A'.
  static std::string One(const std::string& component) {
    return CheckScene(R"([{"name": "A", "components": [)" + component + "]}]");
  }
};

struct Case {
  std::string json;
  // Only the start is compared, so a case can stop before details that do not matter to it, such
  // as the exact wording of a range.
  std::string expected;  // the error starts with this
};

// Runs each input through the given check, so the same loop serves whole scenes, single components
// and raw text.
void ExpectErrors(const std::vector<Case>& cases, const std::function<std::string(const std::string&)>& check) {
  for (const auto& c : cases) {
    // Some inputs are megabytes long, so the trace shows only their first 200 characters.
    SCOPED_TRACE(c.json.substr(0, 200));
    std::string error = check(c.json);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. An accepted input returns an empty error and so fails here.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
  }
}

// The values sit just past what each field holds, where a plain cast would hide the mistake: 256
// in a byte would wrap to 0, and 258 would wrap to 2. 1e39 is a valid double but exceeds the float
// maximum of about 3.4e38, so the reader must catch it, while 1e400 already fails in the parser.
// The last check reads values at or near the limits, so the refusals cannot be too strict.
TEST_F(ContentLimitsTest, NumbersThatDoNotFitTheirFieldAreRefused) {
  ExpectErrors(
      {
          {R"({"type": "TestNumbers", "speed": 1e39})",
           "level.json: object 'A' field 'TestNumbers.speed': number 1e+39 is out of range for a float"},
          {R"({"type": "TestNumbers", "speed": -1e39})", "level.json: object 'A' field 'TestNumbers.speed': number"},
          // Beyond a double the parser itself refuses it.
          {R"({"type": "TestNumbers", "distance": 1e400})", "level.json: [json.exception.out_of_range.406] number overflow"},
          {R"({"type": "TestNumbers", "count": 2147483648})",
           "level.json: object 'A' field 'TestNumbers.count': integer 2147483648 does not fit its field"},
          {R"({"type": "TestNumbers", "count": 18446744073709551615})",
           "level.json: object 'A' field 'TestNumbers.count': integer 18446744073709551615 does not fit"},
          {R"({"type": "TestNumbers", "shade": 256})",
           "level.json: object 'A' field 'TestNumbers.shade': integer 256 does not fit its field (0 to 255)"},
          {R"({"type": "TestNumbers", "shade": -1})", "level.json: object 'A' field 'TestNumbers.shade': integer -1"},
          {R"({"type": "TestNumbers", "small": 40000})", "level.json: object 'A' field 'TestNumbers.small': integer"},
          {R"({"type": "TestNumbers", "flags": -5})", "level.json: object 'A' field 'TestNumbers.flags': integer -5"},
          {R"({"type": "TestNumbers", "gear": 2})",
           "level.json: object 'A' field 'TestNumbers.gear': enum value 2 out of range (0 to 1)"},
          {R"({"type": "TestNumbers", "gear": 258})", "level.json: object 'A' field 'TestNumbers.gear': integer 258"},
          {R"({"type": "TestNumbers", "points": [[0, 0], [1, 1e39]]})",
           "level.json: object 'A' field 'TestNumbers.points': item 1: item 1: number 1e+39"},
      },
      One);
  // The edges of each type still read.
  EXPECT_EQ(One(R"({"type": "TestNumbers", "speed": 3.4e38, "count": -2147483648, "shade": 255, "gear": 1,
                    "flags": 4294967295})"),
            "");
}

// Covers the fields of the object itself, which belong to no component, so the messages name just
// the field. Items count from 0, so the bad y of a position is item 1. The layer 4294967296 is 2
// to the power 32 and would turn into 0 if it were cut to 32 bits.
TEST_F(ContentLimitsTest, ObjectNumbersAreFinite) {
  ExpectErrors(
      {
          {R"([{"name": "A", "position": [0, 1e39]}])", "level.json: object 'A' field 'position': item 1: number"},
          {R"([{"name": "A", "rotation": 1e39}])", "level.json: object 'A' field 'rotation': number"},
          {R"([{"name": "A", "scale": 1e39}])", "level.json: object 'A' field 'scale': number"},
          {R"([{"name": "A", "scale": [1, 1, 1e39]}])", "level.json: object 'A' field 'scale': item 2: number"},
          {R"([{"name": "A", "layer": 4294967296}])", "level.json: object 'A' field 'layer': unknown layer 4294967296"},
      },
      CheckScene);
}

// Clips and bones are nested data with readers of their own, so the message must give the path
// down to the clip, curve and key that holds the bad number.
TEST_F(ContentLimitsTest, RigAndClipNumbersAreFiniteToo) {
  ExpectErrors(
      {
          {R"({"type": "ClipAnimator", "clips": [{"name": "bob", "curves": [{"property": "rotation",
               "keys": [{"time": 1e39, "value": 0}]}]}]})",
           "level.json: object 'A' field 'ClipAnimator.clips': item 0: clip 'bob': curve 0: key 0: 'time': number"},
          {R"({"type": "ClipAnimator", "clips": [{"name": "bob", "curves": [{"property": "rotation",
               "keys": [{"time": 0, "value": -1e39}]}]}]})",
           "level.json: object 'A' field 'ClipAnimator.clips': item 0: clip 'bob': curve 0: key 0: number"},
          {R"({"type": "ClipAnimator", "clips": [{"name": "bob", "length": 1e39}]})",
           "level.json: object 'A' field 'ClipAnimator.clips': item 0: clip 'bob': 'length': number"},
      },
      One);
  // Bones are parsed directly and not through a scene, so there is no file or object prefix to
  // compare, and the checks look for the bone name and the reason anywhere in the text.
  for (const char* bone : {R"({"name": "root", "x": 1e39})", R"({"name": "root", "scale": 1e39})"}) {
    SCOPED_TRACE(bone);
    std::string error;
    // A failed parse must return null as well as fill in the error.
    EXPECT_EQ(ParseSkeleton(Json::parse(std::string(R"({"bones": [)") + bone + "]}"), "rig", error), nullptr);
    EXPECT_NE(error.find("bone 'root'"), std::string::npos) << error;
    EXPECT_NE(error.find("out of range for a float"), std::string::npos) << error;
  }
}

// Negative masses, drags, sizes and densities are refused by name, and so is a zero scale on
// either axis of an object with a body or collider. The last case puts the zero on the parent: the
// wheel's own scale is fine, but it inherits the flattened one, so the message names both the
// child's path and the parent.
TEST_F(ContentLimitsTest, BodiesBox2DCannotTakeAreRefused) {
  ExpectErrors(
      {
          {R"([{"name": "Car", "components": [{"type": "Rigidbody2D", "mass": -1}]}])",
           "level.json: object 'Car' field 'Rigidbody2D.mass': must be at least 0, got -1"},
          {R"([{"name": "Car", "components": [{"type": "Rigidbody2D", "drag": -0.5}]}])",
           "level.json: object 'Car' field 'Rigidbody2D.drag': must be at least 0"},
          {R"([{"name": "Car", "components": [{"type": "Rigidbody2D", "angularDrag": -2}]}])",
           "level.json: object 'Car' field 'Rigidbody2D.angularDrag': must be at least 0"},
          {R"([{"name": "Car", "components": [{"type": "BoxCollider2D", "size": [1, -1]}]}])",
           "level.json: object 'Car' field 'BoxCollider2D.size': must be at least 0, got -1"},
          {R"([{"name": "Car", "components": [{"type": "CircleCollider2D", "radius": -3}]}])",
           "level.json: object 'Car' field 'CircleCollider2D.radius': must be at least 0"},
          {R"([{"name": "Car", "components": [{"type": "BoxCollider2D", "density": -1}]}])",
           "level.json: object 'Car' field 'BoxCollider2D.density': must be at least 0"},
          {R"([{"name": "Car", "components": [{"type": "BoxCollider2D", "material": {"friction": -1}}]}])",
           "level.json: object 'Car' field 'BoxCollider2D.material': 'friction': must be at least 0"},
          {R"([{"name": "Car", "components": [{"type": "Rigidbody2D", "velocity": [1e39, 0]}]}])",
           "level.json: object 'Car' field 'Rigidbody2D.velocity': item 0: number"},
          {R"([{"name": "Car", "scale": [0, 1], "components": [{"type": "Rigidbody2D"}]}])",
           "level.json: object 'Car' field 'scale': a body or collider cannot have a zero scale"},
          {R"([{"name": "Car", "scale": 0, "components": [{"type": "BoxCollider2D"}]}])",
           "level.json: object 'Car' field 'scale': a body or collider cannot have a zero scale"},
          {R"([{"name": "Car", "scale": [1, 0], "children": [{"name": "Wheel",
               "components": [{"type": "CircleCollider2D"}]}]}])",
           "level.json: object 'Car/Wheel' field 'scale': a body or collider cannot sit under an object of zero scale ('Car')"},
      },
      CheckScene);
  // A zero scale without a body, and a zero size, are fine: nothing reaches Box2D from them.
  EXPECT_EQ(CheckScene(R"([{"name": "Puff", "scale": 0},
                           {"name": "Gate", "components": [{"type": "BoxCollider2D", "size": [0, 0]}]}])"),
            "");
}

TEST_F(ContentLimitsTest, ATemplateCopyWithAZeroScaleIsRefusedWhenInstantiated) {
  // Built by hand from parsed JSON, so it has not been through ContentReader::Check and the bad
  // scale is first met when a copy is made.
  Template tpl{"Test/Flat", "templates/Test/Flat.json",
               Json::parse(R"({"name": "Flat", "scale": [2, 0], "components": [{"type": "Rigidbody2D"}]})")};
  // The caller gets null and the reason goes to the log, since Instantiate has no error text to
  // return.
  EXPECT_EQ(ContentReader::Instantiate(tpl), nullptr);
  EXPECT_TRUE(log_->Contains("templates/Test/Flat.json: object 'Flat' field 'scale': a body or collider cannot have"));
}

// Nested(2) gives "[[]]": every bracket opened is closed, so depth is the only thing wrong with
// the text.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Builds from the innermost object outwards. NestedObjects(1) is a list with one plain object, and
// each further level wraps the text in a parent with a children list.
std::string NestedObjects(int levels) {
  std::string json = R"({"name": "N"})";
  for (int i = 0; i < levels - 1; ++i) json = R"({"name": "N", "children": [)" + json + "]}";
  return "[" + json + "]";
}

// The depth limit must stop the text before anything recurses into it, or 100000 levels could
// exhaust the stack. The run of opening braces is not even valid JSON, yet the depth error is the
// one expected. In the size case the text around the spaces adds 13 characters before and 2 after,
// so 16777216 + 15 = 16777231 bytes.
TEST_F(ContentLimitsTest, DeepOrHugeContentIsRefusedNotRecursedInto) {
  ExpectErrors(
      {
          {"{\"objects\": " + Nested(100000) + "}", "x.json: arrays and objects nest deeper than 64 levels"},
          {std::string(100000, '{'), "x.json: arrays and objects nest deeper than 64 levels"},
          {"{\"objects\": [" + std::string(kMaxJsonBytes, ' ') + "]}", "x.json: content of 16777231 bytes is over the limit of 16777216"},
      },
      [](const std::string& text) { return ContentReader::Check(text, "x.json", false); });
  // Brackets inside strings are text, not nesting.
  EXPECT_EQ(ContentReader::Check(R"({"objects": [{"name": ")" + Nested(200) + R"("}]})", "x.json", false), "");
  // Nesting within the limit that still builds more object levels than the reader takes.
  std::string deepObjects = "{\"objects\": " + NestedObjects(30) + "}";
  // Thirty object levels stay inside the depth limit: the outer brace and its list, 30 objects and
  // 29 children lists make 61 levels of at most 64.
  EXPECT_EQ(ContentReader::Check(deepObjects, "x.json", false), "");
}

// Places the same huge string as a layer, an object name, a component type, a field name and
// broken JSON, since each reaches the message by a different route.
TEST_F(ContentLimitsTest, ErrorMessagesQuoteOnlyAnExcerpt) {
  const std::string huge(100000, 'z');
  const std::vector<std::string> inputs = {
      R"({"objects": [{"name": "A", "layer": ")" + huge + R"("}]})",
      R"({"objects": [{"name": ")" + huge + R"(", "colour": 1}]})",
      R"({"objects": [{"name": "A", "components": [{"type": ")" + huge + R"("}]}]})",
      R"({"objects": [{"name": "A", "components": [{"type": "TestNumbers", ")" + huge + R"(": 1}]}]})",
      R"({"objects": [{"name": "A", "tag": ")" + huge + R"(}]})",  // the parser's own message
      R"({"objects": [{"name": "A", "layer": [)" + huge.substr(0, 0) + "1" + std::string(50000, ',') + "1]}]}",
  };
  for (const auto& text : inputs) {
    std::string error = ContentReader::Check(text, "x.json", false);
    // Guards the length check below, which an accepted input with an empty error would pass.
    EXPECT_FALSE(error.empty());
    // The bound covers the whole message, so the quoted part must be cut however long the input
    // is.
    EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
  }
}

}  // namespace
