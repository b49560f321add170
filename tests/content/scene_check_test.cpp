// The content checker as CI runs it, over a small content folder of one scene.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "support/engine_fixture.hpp"

namespace fs = std::filesystem;

namespace {

struct CheckRun {
  int exitCode = -1;
  std::string out;
};

CheckRun CheckScene(const std::string& objects) {
  testing_support::TempDir content;
  fs::copy_file(fs::path(DC_ASSET_DIR) / "project.json", content.path() / "project.json");
  fs::create_directory_symlink(fs::path(DC_ASSET_DIR) / "art", content.path() / "art");
  fs::create_directory(content.path() / "scenes");
  std::ofstream(content.path() / "scenes" / "probe.json") << R"({"objects": [)" << objects << "]}";
  CheckRun run;
  std::string command = fmt::format("'{}' --all '{}' 2>&1", DC_SCENE_CHECK_EXE, content.path().string());
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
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
    CheckRun run = CheckScene(c.objects);
    if (c.error) {
      EXPECT_EQ(run.exitCode, 1) << run.out;
      EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.exitCode, 0) << run.out;
    }
  }
}

}  // namespace
