#include <gtest/gtest.h>

#include "core/app.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"
#include "environment/cone.hpp"
#include "environment/tumbleweed_swap.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class PropsTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();
    Log::SetEnabled(true);
  }
  GameObject* Body(const std::string& name, Vec3 at, bool simulated) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* b = o->AddComponent<Rigidbody2D>();
    b->SetGravityScale(0);
    b->SetSimulated(simulated);
    o->AddComponent<BoxCollider2D>();
    return o;
  }
};

TEST_F(PropsTest, ConesFallOnlyForTheirTargetAndOnce) {
  GameObject* stack = GameObject::Create("stack");
  stack->AddComponent<BoxCollider2D>()->SetTrigger(true);
  auto* cone = stack->AddComponent<Cone>();
  GameObject* a = Body("coneA", {0, 3, 0}, false);
  cone->cones.emplace_back(a->GetComponent<Rigidbody2D>());
  GameObject* car = Body("car", {10, 0, 0}, true);
  GameObject* other = Body("other", {10, 5, 0}, true);
  cone->target = car;
  other->transform().SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_FALSE(cone->fallen());
  EXPECT_FALSE(a->GetComponent<Rigidbody2D>()->simulated());
  car->transform().SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(cone->fallen());
  EXPECT_TRUE(a->GetComponent<Rigidbody2D>()->simulated());
  EXPECT_FALSE(stack->GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(PropsTest, TumbleweedsRollFromAlternatingPlacesAtRandomIntervals) {
  GameObject* dispenser = GameObject::Create("dispenser");
  auto* swap = dispenser->AddComponent<TumbleweedSwap>();
  for (int i = 0; i < 2; ++i) {
    swap->tumbleWeed.push_back(TemplateRef{"Prefabs/Test/Tumbleweed"});
    GameObject* place = GameObject::Create("start" + std::to_string(i));
    place->transform().SetPosition({20.0f + 10 * i, 1, 0});
    swap->startPos.emplace_back(place);
  }
  Frames(300);
  EXPECT_EQ(dispenser->childCount(), 0u);  // not rolling yet
  swap->SetRolling(true);
  Frames(4 * 60 + 2);
  ASSERT_EQ(dispenser->childCount(), 1u);
  GameObject* first = dispenser->child(0);
  EXPECT_NEAR(first->transform().position().x, 20, 0.5f);
  EXPECT_LT(first->GetComponent<Rigidbody2D>()->velocity().x, 0);  // pushed to the left
  int waited = 0;
  while (dispenser->childCount() < 2 && waited < 30 * 60) {
    Frames(1);
    ++waited;
  }
  ASSERT_EQ(dispenser->childCount(), 2u);
  EXPECT_GE(waited, 5 * 60 - 2);  // intervals are 5 to 29 s
  EXPECT_NEAR(dispenser->child(1)->transform().position().x, 30, 0.5f);  // from the second place
  Frames(30 * 60);
  std::size_t rolled = dispenser->childCount();
  EXPECT_LE(rolled, 1u + 30 / 5 + 1);  // intervals are at least 5 s
  swap->SetRolling(false);
  Frames(40 * 60);
  EXPECT_EQ(dispenser->childCount(), rolled);

  swap->tumbleWeed.resize(1);  // a short list skips its roll with a log line, never reads past it
  swap->SetRolling(true);
  Frames(60 * 60);
  EXPECT_TRUE(log_->Contains("has no tumbleweed or start place 1"));
}

}  // namespace
