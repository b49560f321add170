// The third level's props: rock falls, stones, trigger zones, the water surface and the zones around
// it, each on its own small fixture.
#include <gtest/gtest.h>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/layers.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "environment/ambient_animation.hpp"
#include "environment/collapse.hpp"
#include "environment/stones.hpp"
#include "environment/trigger_zones.hpp"
#include "environment/water.hpp"
#include "environment/water_zones.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using namespace dino;

namespace {

class CanyonPropsTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    App::GetInstance();
    Log::SetEnabled(true);
  }
  // With the default gravity of 0 a body stays where it is put, so tests move it by velocity or by
  // setting its position; a test that needs falling passes 1.
  GameObject* Body(const std::string& name, Vec3 at, float gravity = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetGravityScale(gravity);
    o->AddComponent<BoxCollider2D>();
    return o;
  }
  GameObject* Car(Vec3 at) {
    GameObject* car = Body("car", at);
    car->SetTag("Player");
    return car;
  }
  // Wheels are told apart by their layer and the car by its tag, so the two helpers are not
  // interchangeable.
  GameObject* Wheel(Vec3 at) {
    GameObject* w = Body("wheel", at);
    w->SetLayer(Layers::NameToLayer("Wheel"));
    return w;
  }
  static GameObject* Zone(const std::string& name, Vec2 size = {2, 2}) {
    GameObject* z = GameObject::Create(name);
    auto* box = z->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    return z;
  }
  static bool Playing(const std::string& clip) { return App::GetAudio()->IsPlaying(clip); }
  static void Stop(const std::string& clip) { App::GetAudio()->StopSound(clip); }
  Water* MakeWater(Vec2 size, int edges, WaterType type = WaterType::Interaction) {
    GameObject* o = GameObject::Create("Water");
    // Kept inactive until the settings are in, because activation builds the nodes, mesh and
    // triggers from them; a size or edge count set later would miss the build.
    o->SetActive(false);
    auto* w = o->AddComponent<Water>();
    w->_Size = size;
    w->_EdgeCount = edges;
    w->_Type = type;
    o->SetActive(true);
    return w;
  }
};

TEST_F(CanyonPropsTest, ACollapseHoldsItsRocksUntilItFallsThenFadesAndGoesOnce) {
  GameObject* fall = GameObject::Create("Collapse");
  auto* collapse = fall->AddComponent<Collapse>();
  GameObject* rock = Body("rock", {0, 5, 0}, 1);
  rock->transform().SetParent(&fall->transform());
  auto* sprite = rock->AddComponent<SpriteRenderer>();
  Frames(30);
  EXPECT_NEAR(rock->transform().position().y, 5, 0.001f) << "frozen until it falls";
  // The handle reads false once its object is destroyed, whereas the raw pointer would dangle.
  Handle<GameObject> held(fall);
  collapse->Fall();
  collapse->Fall();  // a second call is harmless
  Frames(60);
  EXPECT_LT(rock->transform().position().y, 4);
  EXPECT_GT(sprite->color.a, 0);
  EXPECT_LT(sprite->color.a, 1);
  // 60 frames make a second, and 60 have already run since the fall. With a time of 3, say, this
  // is about 186 - 60 + 2 = 128 more, just past the end.
  Frames(static_cast<int>((collapse->time + 0.1f) * 60) - 60 + 2);
  EXPECT_FALSE(held);
}

TEST_F(CanyonPropsTest, AGenericStoneBreaksOnceWhetherTheCarOrAWheelRunsIntoIt) {
  for (bool byWheel : {false, true}) {
    SCOPED_TRACE(byWheel);
    GameObject* stack = GameObject::Create("Stone");
    stack->transform().SetPosition({0, 0, 0});
    stack->AddComponent<BoxCollider2D>()->SetSize({1, 2});
    auto* stone = stack->AddComponent<GenericStone>();
    GameObject* piece = Body("piece", {0.3f, 1, 0});
    piece->SetLayer(Layers::NameToLayer("Ignore Player"));
    stone->bodys.emplace_back(piece->GetComponent<Rigidbody2D>());
    // The stone takes its pieces out of the simulation by the end of this frame, so its list has
    // to be filled before.
    Frames(1);
    EXPECT_FALSE(piece->GetComponent<Rigidbody2D>()->simulated());
    GameObject* hitter = byWheel ? Wheel({-3, 0, 0}) : Car({-3, 0, 0});
    // 10 units per second over 30 frames is 5 units of travel, enough to cover the 3 to the stone.
    hitter->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    Frames(30);
    EXPECT_TRUE(stone->broken());
    EXPECT_TRUE(piece->GetComponent<Rigidbody2D>()->simulated());
    EXPECT_GT(piece->GetComponent<Rigidbody2D>()->velocity().x, 0) << "knocked forward";
    EXPECT_TRUE(stack->GetComponent<BoxCollider2D>()->isTrigger()) << "no second collision";
    Destroy(stack);
    Destroy(piece);
    Destroy(hitter);
    // Destruction takes effect with the frame, so the next pass starts without the old stone in
    // the way.
    Frames(1);
  }
}

TEST_F(CanyonPropsTest, AStoneTableLetsItsStonesSlideSidewaysOnceTheCarHasLeftIt) {
  GameObject* ledge = Zone("StoneTable", {2, 4});
  auto* table = ledge->AddComponent<StoneTable>();
  GameObject* stone = Body("stone", {0, 6, 0});
  auto* body = stone->GetComponent<Rigidbody2D>();
  body->SetConstraints(kFreezeAll);
  table->stones.emplace_back(body);
  GameObject* car = Car({-4, 0, 0});
  // The zone spans x -1 to 1. From -4 at 20 units per second, 12 frames bring the car to 0, in the
  // middle, and the next 30 carry it to about 10. The stone hangs at y 6, above the zone's top at
  // 2 and out of the car's path.
  car->GetComponent<Rigidbody2D>()->SetVelocity({20, 0});
  Frames(12);  // inside
  EXPECT_EQ(body->constraints(), kFreezeAll);
  Frames(30);  // and out
  // Sideways movement alone is set free: the stone can slide but neither drop nor turn.
  EXPECT_EQ(body->constraints(), kFreezePositionY | kFreezeRotation);
  EXPECT_FALSE(ledge->GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(CanyonPropsTest, ATouchdownSoundsOnceASoundTriggerEveryTimeAndOnlyForThePlayer) {
  GameObject* down = Zone("Touchdown");
  down->AddComponent<Touchdown>()->downAudio = "dt_03_02";
  GameObject* sound = Zone("SoundTrigger");
  sound->transform().SetPosition({10, 0, 0});
  sound->AddComponent<SoundTrigger>()->sandAudio = "dt_03_03";
  GameObject* other = Body("rock", {0, 0, 0});
  other->SetTag("PlayerPart");  // only the car itself counts
  other->transform().SetPosition({10, 0, 0});
  Frames(3);
  EXPECT_FALSE(Playing("dt_03_02"));
  EXPECT_FALSE(Playing("dt_03_03"));
  GameObject* car = Car({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(Playing("dt_03_02"));
  EXPECT_FALSE(down->GetComponent<BoxCollider2D>()->enabled());
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // Silenced before each entry, so a playing clip proves a new start. The trip to x 30 at the
    // end makes the next arrival a fresh entry.
    Stop("dt_03_03");
    car->transform().SetPosition({10, 0, 0});
    Frames(3);
    EXPECT_TRUE(Playing("dt_03_03"));
    car->transform().SetPosition({30, 0, 0});
    Frames(3);
  }
}

TEST_F(CanyonPropsTest, SceneryIsDestroyedPastItsLineOnTheSideItNames) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    GameObject* o = GameObject::Create("bird");
    auto* gone = o->AddComponent<DestoryByDistance>();
    gone->right = right;
    gone->xAxis = 10;
    // Both start 0.1 short of the line: with right set, x has to reach 10 from below, otherwise
    // from above.
    o->transform().SetPosition({right ? 9.9f : 10.1f, 0, 0});
    Handle<GameObject> held(o);
    Frames(2);
    // An ASSERT, because the next line uses the raw pointer.
    ASSERT_TRUE(held);
    o->transform().SetPosition({10, 0, 0});  // on the line counts
    Frames(2);
    EXPECT_FALSE(held);
  }
}

TEST_F(CanyonPropsTest, TheWaterIsBuiltFromItsSettingsAndSimulatesOnlyNearTheCamera) {
  Water* narrow = MakeWater({10, 2}, 20);
  // 20 segments need 21 nodes, 0.5 apart from -5 to 5. The surface rests at half the height, 1.
  // The mesh has two vertices per node and two triangles per segment.
  EXPECT_EQ(narrow->_NodeXs.size(), 21u);
  EXPECT_FLOAT_EQ(narrow->_NodeXs.front(), -5);
  EXPECT_FLOAT_EQ(narrow->_Tops[3], 1);
  EXPECT_EQ(narrow->gameObject().childCount(), 20u) << "one trigger per segment";
  auto* mesh = narrow->GetComponent<MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->vertices.size(), 42u);
  EXPECT_EQ(mesh->triangles.size(), 20u * 6);
  Frames(2);
  EXPECT_EQ(narrow->activeStart(), 0);
  EXPECT_EQ(narrow->activeEnd(), 21) << "narrower than the window: all of it";

  // A long water: the window follows the camera, and a camera far past either end freezes it.
  GameObject* cam = GameObject::Create("Main Camera");
  cam->AddComponent<Camera>();
  Water* wide = MakeWater({500, 2}, 500);
  wide->_MaxActiveNodes = 100;
  Destroy(&narrow->gameObject());
  cam->transform().SetPosition({0, 0, -20});
  Frames(2);
  // Nodes are 1 apart, so the camera at x 0 is over node 250, and the window of 100 runs from 200
  // up to, but not including, 300.
  EXPECT_EQ(wide->activeStart(), 200);
  EXPECT_EQ(wide->activeEnd(), 300);
  cam->transform().SetPosition({400, 0, -20});
  Frames(2);
  // The water ends at x 250, so from 400 the window is empty, and the velocity planted in node 250
  // below must have no effect.
  EXPECT_EQ(wide->activeStart(), wide->activeEnd());
  const float before = wide->_NodeYs[250];
  wide->_Velocities[250] = 0.5f;
  Frames(5);
  EXPECT_FLOAT_EQ(wide->_NodeYs[250], before) << "nothing moves out of range";
}

TEST_F(CanyonPropsTest, ASplashKicksItsNodeAndAnAnimationWaterNeverSplashesOrFloats) {
  Water* water = MakeWater({10, 2}, 20);
  Frames(1);
  // x 0 lies 5 from the left end, and 5 / 0.5 gives node 10.
  water->Splash(0, {0, -50});
  EXPECT_LT(water->_Velocities[10], 0) << "a fall pushes the surface down";
  std::vector<float> still = water->_Velocities;
  water->Splash(5.5f, {0, -50});  // outside the nodes: not even the kick
  EXPECT_EQ(water->_Velocities, still);

  Destroy(&water->gameObject());
  Water* calm = MakeWater({10, 2}, 20, WaterType::Animation);
  EXPECT_EQ(calm->gameObject().childCount(), 0u) << "its triggers are removed by the build";
  Frames(1);
  calm->Splash(0, {0, -50});
  EXPECT_FLOAT_EQ(calm->_Velocities[10], 0);
  GameObject* log = Body("log", {0, 0, 0}, 1);
  auto* floater = log->AddComponent<FloatingObject>();
  floater->_Size = {1, 1};
  // Added by hand, as this water has no triggers to report the log; even so it must get no lift.
  calm->AddFloatingObject(floater);
  Frames(30);
  EXPECT_LT(log->GetComponent<Rigidbody2D>()->velocity().y, -1) << "it sinks like a stone";
}

TEST_F(CanyonPropsTest, IdleWavesStayOffUnlessTheWaterHasTenNodesPerWave) {
  for (int edges : {19, 60}) {
    SCOPED_TRACE(edges);
    GameObject* o = GameObject::Create("Water");
    // Set up here because MakeWater would activate the water before the idle wave settings are in.
    o->SetActive(false);
    auto* w = o->AddComponent<Water>();
    w->_Size = {10, 2};
    w->_EdgeCount = edges;
    w->_IdleWaveNum = 2;
    w->_IdleWaveForce = 0.05f;
    w->_IdleWavesSpeed = 20;
    o->SetActive(true);
    Frames(30);
    bool moved = false;
    // Compares each node with its own rest height; the small tolerance keeps rounding from
    // counting as a wave.
    for (std::size_t i = 0; i < w->_NodeYs.size(); ++i) moved |= std::abs(w->_NodeYs[i] - w->_Tops[i]) > 1e-4f;
    EXPECT_EQ(moved, edges + 1 >= 20);
    Destroy(o);
  }
}

TEST_F(CanyonPropsTest, ABodyThatFloatsRidesAtTheSurface) {
  Water* water = MakeWater({10, 2}, 20);
  // The water reaches from y -1 to 1, so the log starts with its centre just below the surface,
  // inside the triggers.
  GameObject* log = Body("log", {0, 0.6f, 0}, 1);
  auto* floater = log->AddComponent<FloatingObject>();
  floater->_Size = {1, 1};
  floater->_Density = 0.6f;
  Frames(2);
  EXPECT_EQ(water->floatingCount(), 1u) << "it entered the water's trigger";
  // Five seconds give the log time to settle; the bounds stay wide because it may still bob.
  Frames(5 * 60);
  const float y = log->transform().position().y;
  EXPECT_GT(y, 0.3f) << "held up at the surface (1)";
  EXPECT_LT(y, 1.5f);
  EXPECT_LT(std::abs(log->GetComponent<Rigidbody2D>()->velocity().y), 1) << "bobbing, not falling";
}

TEST_F(CanyonPropsTest, WheelsInWaterStartTheLoopOnceAndFadeItWhenTheLastLeaves) {
  GameObject* edge = Zone("WaterCheck", {4, 4});
  auto* check = edge->AddComponent<WaterCheck>();
  GameObject* back = Wheel({-10, 0, 0});
  GameObject* front = Wheel({-12, 0, 0});
  Frames(2);
  back->transform().SetPosition({0, 0, 0});
  Frames(2);
  EXPECT_EQ(check->_WheelCount, 1);
  AudioSource* loop = check->loopSource();
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->isPlaying());
  front->transform().SetPosition({0.5f, 0, 0});
  Frames(2);
  EXPECT_EQ(check->_WheelCount, 2);
  EXPECT_EQ(check->loopSource(), loop) << "the second wheel starts no second loop";
  back->transform().SetPosition({20, 0, 0});
  // Half a second with one wheel gone: a fade begun too early would show in the volume.
  Frames(30);
  EXPECT_EQ(check->_WheelCount, 1);
  EXPECT_FLOAT_EQ(loop->volume, 1) << "one wheel is still in";
  front->transform().SetPosition({20, 0, 0});
  // 75 frames are 1.25 seconds, enough for the fade to run out.
  Frames(75);
  EXPECT_EQ(check->_WheelCount, 0);
  EXPECT_LT(loop->volume, 0.01f);
}

TEST_F(CanyonPropsTest, AWatermarkSwellsAndShrinksForEver) {
  GameObject* mark = GameObject::Create("Watermark");
  mark->transform().SetLocalScale({2, 2, 1});
  auto* pulse = mark->AddComponent<Watermarks>();
  pulse->_PulseTime = 1;
  // One pulse time takes the scale up by 5 percent and the next brings it back, so a full cycle is
  // 2 seconds. Growth is relative to the starting scale: 2, 2.1, 2, 2.1.
  Frames(61);
  EXPECT_NEAR(mark->transform().localScale().x, 2 * 1.05f, 0.01f);
  Frames(60);
  EXPECT_NEAR(mark->transform().localScale().x, 2, 0.01f);
  Frames(60);
  EXPECT_NEAR(mark->transform().localScale().x, 2 * 1.05f, 0.01f);
}

}  // namespace
