#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_prefab.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class ReleaseWarningsTest : public testing_support::EngineTest {};

// The release export model switches the debug log off; what is missing must still be told.
TEST_F(ReleaseWarningsTest, AMissingSoundOrTemplateStillWarnsOnStandardErrorInRelease) {
  App::GetInstance();
  Log::SetEnabled(false);  // as the release export model does at start
  Log::SetConsoleOutput(true);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  Log::Info("an everyday line");
  App::GetAudio()->PlaySound("no_such_sound", false, 1, 1, nullptr, false);
  App::GetPrefab()->Create(nullptr, "no_such_template", Vec3{}, [](GameObject*) {});
  std::string err = testing::internal::GetCapturedStderr();
  std::string out = testing::internal::GetCapturedStdout();
  Log::SetConsoleOutput(false);
  EXPECT_NE(err.find("warning: There is no this audio clip : no_such_sound"), std::string::npos) << err;
  EXPECT_NE(err.find("warning: No template 'Prefabs/no_such_template'"), std::string::npos) << err;
  EXPECT_EQ(out.find("an everyday line"), std::string::npos);
}

}  // namespace
