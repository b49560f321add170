#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "first_level_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

/// Three moments of the first level's creatures drawn headless side by side: the boss charging the
/// supporter, the supporter running in, the prey slipping into its hiding place. DC_STRIP names the
/// PNG to write; without it the strip goes to the test's own folder.
class ScreenshotStripTest : public dino_test::FirstLevelTest {
protected:
  void LookAt(Vec3 at) {
    GameObject* cam = Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    if (auto* follow = cam->GetComponent<FollowCamera>()) follow->SetEnabled(false);
    cam->transform().SetPosition({at.x, at.y + 1.5f, -11});
  }
  void Shoot() {
    Frames(2);
    SDL_Surface* frame = RenderSystem::Current()->ReadFrame();
    ASSERT_NE(frame, nullptr);
    shots_.push_back(frame);
  }
  void TearDown() override {
    for (SDL_Surface* s : shots_) SDL_FreeSurface(s);
    dino_test::FirstLevelTest::TearDown();
  }
  std::vector<SDL_Surface*> shots_;
};

TEST_F(ScreenshotStripTest, ChargeRunInAndHiding) {
  Open();
  ASSERT_NE(RenderSystem::Current(), nullptr);
  Frames(1);
  // The charge: the boss crashes into the supporter.
  supporter->gameObject().SetActive(true);
  supporter->transform().SetPosition({140, 1, 0});
  Vehicle()->transform().SetPosition({60, 1, 0});
  boss->transform().SetPosition(boss->battlePos);
  boss->SetStage(LevelStage::Battle);
  ASSERT_TRUE(StepUntil([&] { return boss->CurrentAnimation() == boss->crash; }, 20 * 60));
  Frames(60);
  LookAt(boss->transform().position() + Vec3{-3, 0, 0});
  Shoot();
  boss->gameObject().SetActive(false);

  // The run-in, half way.
  supporter->SetStage(LevelStage::EnterPursuit);
  ASSERT_TRUE(StepUntil([&] { return supporter->gameObject().activeSelf(); }, 5 * 60));
  Frames(40);
  LookAt(supporter->transform().position());
  Shoot();
  supporter->gameObject().SetActive(false);

  // The prey on its last stretch to the hiding place.
  prey->transform().SetPosition(prey->hidePos - Vec3{24, 0, 0});
  prey->SetAnimation(prey->run, true);
  prey->SetStage(LevelStage::Pursuit);
  ASSERT_TRUE(StepUntil([&] { return !prey->fleeing; }, 5 * 60));
  Frames(30);
  LookAt(prey->transform().position());
  Shoot();

  ASSERT_EQ(shots_.size(), 3u);
  const int w = shots_[0]->w, h = shots_[0]->h;
  SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, w * 3, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(strip, nullptr);
  for (int i = 0; i < 3; ++i) {
    SDL_Rect to{w * i, 0, w, h};
    SDL_BlitSurface(shots_[static_cast<std::size_t>(i)], nullptr, strip, &to);
  }
  const char* wanted = std::getenv("DC_STRIP");
  std::filesystem::path file = wanted ? std::filesystem::path(wanted) : dataDir_->path() / "strip.png";
  EXPECT_EQ(IMG_SavePNG(strip, file.string().c_str()), 0);
  SDL_FreeSurface(strip);
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
