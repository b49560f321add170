// The deep sea's props on their own: the fish swarm's two stretches and the sunken log that rises.
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "environment/fish_swarm.hpp"
#include "environment/shang_mu.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class DeepSeaPropsTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();
  }
};

// Each fish swims at its own pace and size between the active bounds; once the swarm moves on, a
// fish outside the new stretch swims into it and turns at the first new bound it passes.
TEST_F(DeepSeaPropsTest, TheSwarmsFishTurnAtTheirBoundsAndSwimIntoTheSecondStretch) {
  GameObject* root = GameObject::Create("swarm");
  auto* swarm = root->AddComponent<FishSwarm>();
  swarm->left_1 = 0;
  swarm->right_1 = 2;
  swarm->left_2 = 4;
  swarm->right_2 = 6;
  for (float x : {0.5f, 1.5f}) {
    GameObject* fish = GameObject::Create("fish");
    fish->transform().SetPosition({x, 0, 0});
    fish->transform().SetLocalScale({x < 1 ? 1.0f : -1.0f, 1, 1});
    swarm->fish.emplace_back(fish);
  }
  Frames(1);
  ASSERT_EQ(swarm->swimmers().size(), 2u);
  for (const auto& s : swarm->swimmers()) {
    EXPECT_GE(s.size, 0.75f);
    EXPECT_LE(s.size, 1.25f);
    EXPECT_GE(s.speed, 0.1f);
    EXPECT_LE(s.speed, 1.0f);
  }
  EXPECT_TRUE(swarm->swimmers()[0].right);
  EXPECT_FALSE(swarm->swimmers()[1].right);
  for (int i = 0; i < 60 * 60; ++i) {
    Frames(1);
    for (const auto& s : swarm->swimmers()) {
      const float x = s.fish->transform().position().x;
      ASSERT_GT(x, -0.1f);
      ASSERT_LT(x, 2.1f);
    }
  }
  swarm->UseSecondRange();
  EXPECT_FLOAT_EQ(swarm->left(), 4);
  EXPECT_FLOAT_EQ(swarm->right(), 6);
  Frames(1);
  for (const auto& s : swarm->swimmers()) {
    EXPECT_TRUE(s.right) << "left of the new stretch, every fish heads for it";
    EXPECT_GT(s.fish->transform().localScale().x, 0);
  }
  for (int i = 0; i < 120 * 60; ++i) Frames(1);
  for (const auto& s : swarm->swimmers()) {
    const float x = s.fish->transform().position().x;
    EXPECT_GT(x, 3.9f);
    EXPECT_LT(x, 6.1f);
  }
}

// A log that strikes the floor (an obstacle) rises to its height and bobs there for good; other
// bumps do nothing.
TEST_F(DeepSeaPropsTest, ASunkenLogRisesOnlyWhenItStrikesAnObstacleAndThenBobs) {
  GameObject* floor = GameObject::Create("floor");
  floor->SetLayer(Layers::NameToLayer("Obstacle"));
  floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  GameObject* parent = GameObject::Create("logs");
  GameObject* log = GameObject::Create("log", parent);
  log->transform().SetLocalPosition({0, 3, 0});
  log->AddComponent<Rigidbody2D>();
  log->AddComponent<BoxCollider2D>()->SetSize({3, 0.6f});
  auto* shang = log->AddComponent<ShangMu>();
  shang->height = 6;
  shang->range = 0.4f;

  GameObject* fish = GameObject::Create("fish");
  Collision2D bump;
  bump.gameObject = fish;
  shang->OnCollisionEnter2D(bump);
  EXPECT_FALSE(shang->triggered()) << "only an obstacle sets it off";

  const int max = 5 * 60;
  int i = 0;
  for (; i < max && !shang->triggered(); ++i) Frames(1);
  ASSERT_TRUE(shang->triggered()) << "it never struck the floor";
  const float struckY = log->transform().localPosition().y;
  Frames(static_cast<int>(ShangMu::kRiseDelay * 60) - 2);
  EXPECT_NEAR(log->transform().localPosition().y, struckY, 0.05f) << "it waits before rising";
  Frames(static_cast<int>((ShangMu::kRiseTime + 0.1f) * 60));
  EXPECT_NEAR(log->transform().localPosition().y, shang->height, 0.1f);
  EXPECT_FALSE(log->GetComponent<Rigidbody2D>()->simulated());
  EXPECT_TRUE(shang->bobbing());
  float low = 1e9f, high = -1e9f;
  for (int k = 0; k < 6 * 60; ++k) {
    Frames(1);
    low = std::min(low, log->transform().localPosition().y);
    high = std::max(high, log->transform().localPosition().y);
  }
  EXPECT_NEAR(high, shang->height, 0.02f);
  EXPECT_NEAR(low, shang->height - shang->range, 0.02f);
}

}  // namespace
