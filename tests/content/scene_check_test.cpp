// The content checker as CI runs it, over a small content folder of one scene.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/engine_fixture.hpp"
#include "support/game_run.hpp"

namespace fs = std::filesystem;

namespace {

// Runs the checker on a temporary folder made of the real project.json, a link to the real art and
// a single scene, probe.json. The argument is the inside of the scene's object list: JSON objects
// separated by commas, without the square brackets. Exit code and output come back together, so a
// failed expectation can print what the checker said.
testing_support::GameRun CheckScene(const std::string& objects) {
  testing_support::TempDir content;
  fs::copy_file(fs::path(DC_ASSET_DIR) / "project.json", content.path() / "project.json");
  fs::create_directory_symlink(fs::path(DC_ASSET_DIR) / "art", content.path() / "art");
  fs::create_directory(content.path() / "scenes");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the checker opens the file.
  std::ofstream(content.path() / "scenes" / "probe.json") << R"({"objects": [)" << objects << "]}";
  // The quotes keep each path one shell argument even with spaces in it, and 2>&1 puts error
  // output into the text that the tests search.
  return testing_support::RunCommand(fmt::format("'{}' --all '{}' 2>&1", DC_SCENE_CHECK_EXE, content.path().string()));
}

TEST(SceneCheck, ASpriteThatWouldShowWithNoPictureFailsTheFile) {
  struct Case {
    const char* what;
    const char* objects;
    const char* error;  // nullptr: the file passes
  };
  const Case cases[] = {
      {"UI sprite with no art", R"({"name": "Box", "components": [{"type": "UISprite", "width": 40}]})",
       "probe.json: Box: a visible UISprite has no \"art\""},
      {"world sprite with no picture, under a parent",
       R"({"name": "Rig", "children": [{"name": "Blank", "components": [{"type": "SpriteRenderer"}]}]})",
       "Rig/Blank: a visible SpriteRenderer has no \"sprite\""},
      {"pictures given", R"({"name": "A", "components": [{"type": "UISprite", "art": "ui/banner.svg"}]},
                           {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "ui/banner.svg"}]})",
       nullptr},
      {"hidden: inactive parent, transparent, switched off",
       R"({"name": "Off", "active": false, "children": [{"name": "C", "components": [{"type": "UISprite"}]}]},
          {"name": "Clear", "components": [{"type": "UISprite", "color": [1, 1, 1, 0]}]},
          {"name": "Disabled", "components": [{"type": "SpriteRenderer", "enabled": false}]})",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::GameRun run = CheckScene(c.objects);
    if (c.error) {
      EXPECT_EQ(run.exitCode, 1) << run.out;
      // A substring is enough here, as the output may hold other text around the message.
      EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.exitCode, 0) << run.out;
    }
  }
}

// Each case breaks one rule. 1e39 is valid JSON and fits a double, but a float ends near 3.4e38;
// "item 1" counts from zero, so it is the y value.
TEST(SceneCheck, NumbersOutOfRangeAndDeepContentFailTheFile) {
  struct Case {
    const char* what;
    std::string objects;
    const char* error;
  };
  std::string deep = R"({"name": "Deep", "children": [)";
  // Each round opens an object and an array, two levels. With the scene's own two and the two of
  // "Deep" that makes 4 + 70 * 2 = 144 levels, well past 64.
  for (int i = 0; i < 70; ++i) deep += R"({"name": "N", "children": [)";
  // Closes in reverse order, array before object, once for each round above, so the text stays
  // well formed and depth is its only flaw.
  for (int i = 0; i < 70; ++i) deep += "]}";
  deep += "]}";
  const Case cases[] = {
      {"a float that overflows", R"({"name": "Car", "position": [0, 1e39]})",
       "probe.json: object 'Car' field 'position': item 1: number"},
      {"a negative mass", R"({"name": "Car", "components": [{"type": "Rigidbody2D", "mass": -1}]})",
       "probe.json: object 'Car' field 'Rigidbody2D.mass': must be at least 0, got -1"},
      {"a body of zero scale", R"({"name": "Car", "scale": 0, "components": [{"type": "BoxCollider2D"}]})",
       "probe.json: object 'Car' field 'scale': a body or collider cannot have a zero scale"},
      {"nesting past the limit", deep, "probe.json: arrays and objects nest deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::GameRun run = CheckScene(c.objects);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
  }
}

}  // namespace
