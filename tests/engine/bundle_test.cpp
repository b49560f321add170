/*
 * Checks that zip bundles in the streaming-assets folder load through a request, by name or by
 * URL, and straight from a path. The fixture moves the resource root to a temporary folder and
 * packs the bundle "dino" there before each test. A request for an acceptable name finishes during
 * a later frame, so tests step frames before reading its bundle or error, while a refused one is
 * done at once. The last test stands apart from the fixture and compares the bundle made by the
 * build with the scene file it came from.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "engine/audio/audio_clip.hpp"
#include "engine/content/asset_bundle.hpp"
#include "engine/content/json.hpp"
#include "engine/content/template.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/platform.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A temporary assets folder whose streaming-assets folder holds test bundles.
class BundleTest : public testing_support::EngineTest {
protected:
  // The order matters: the root must point at the temporary folder, and the StreamingAssets folder
  // must exist, before Pack writes to the path PathOf gives.
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(assets_.path());
    fs::create_directories(assets_.path() / "StreamingAssets");
    // With no generated root the clip bytes stay empty, and the bundle still gets its
    // sounds/beep.wav entry, of zero length.
    clipBytes_ = Resources::GeneratedRoot().empty() ? "" : Read(Resources::GeneratedRoot() / "sounds" / "button_back.wav");
    Pack("dino", {{"templates/Egg.json", R"({"object": {"name": "Egg"}})"},
                  {"notes.txt", "hatch at dawn"},
                  {"sounds/beep.wav", clipBytes_}});
  }
  void TearDown() override {
    // The root is shared by the whole process; left on the temporary folder, it would mislead
    // later tests that read real assets, such as the one at the end.
    Resources::SetRoot(DC_ASSET_DIR);
    EngineTest::TearDown();
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The sources only point into files, which zip_close reads, so the caller's list must live until
  // Pack returns. A failed ASSERT leaves Pack alone, not the calling test.
  void Pack(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
    int err = 0;
    zip_t* z = zip_open(AssetBundle::PathOf(name).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (auto& [path, data] : files) {
      zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
      zip_file_add(z, path.c_str(), src, ZIP_FL_OVERWRITE);
    }
    ASSERT_EQ(zip_close(z), 0);
  }
  testing_support::TempDir assets_;
  std::string clipBytes_;
};

/// Loads a bundle in a routine, as the game's bundle manager does.
class Loader : public Component {
public:
  // Shared ownership keeps the bundle usable after the routine and its request are gone.
  std::shared_ptr<AssetBundle> bundle;
  std::string error;
  bool finished = false;
  // The url is taken by value so that the coroutine owns it across the wait. finished is set last:
  // once it is true, bundle and error hold the outcome.
  Routine Load(std::string url) {
    auto request = AssetBundleRequest::FromUrl(url);
    co_await request;
    bundle = request->bundle();
    error = request->error();
    finished = true;
  }
};

TEST_F(BundleTest, BundleIsReadWithTheResourceLoaders) {
  auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
  loader->StartRoutine(loader->Load("file://" + AssetBundle::PathOf("dino").string()));
  EXPECT_FALSE(loader->finished);
  Frames(2);
  ASSERT_TRUE(loader->finished);
  ASSERT_TRUE(loader->bundle) << loader->error;
  const AssetBundle& b = *loader->bundle;
  EXPECT_EQ(b.name(), "dino");
  // Assets are asked for by bare name, the type deciding where to look: "Egg" is
  // templates/Egg.json, "notes" is notes.txt and "beep" is sounds/beep.wav.
  auto tpl = b.LoadAsset<Template>("Egg");
  ASSERT_TRUE(tpl);
  // root is the node under "object", not the whole file.
  EXPECT_EQ(tpl->root["name"], "Egg");
  auto text = b.LoadAsset<TextAsset>("notes");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "hatch at dawn");
  auto clip = b.LoadAsset<AudioClip>("beep");
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->length(), 0.19f);
  EXPECT_EQ(b.source().List("templates", ".json"), std::vector<std::string>{"templates/Egg.json"});
}

TEST_F(BundleTest, MissingMemberIsALoggedMiss) {
  std::string error;
  auto b = AssetBundle::LoadFromFile(AssetBundle::PathOf("dino"), error);
  ASSERT_TRUE(b) << error;
  EXPECT_EQ(b->LoadAsset<TextAsset>("absent"), nullptr);
  EXPECT_EQ(b->LoadAsset<Template>("Nobody"), nullptr);
  EXPECT_TRUE(log_->Contains("bundle dino: no asset 'absent'"));
}

TEST_F(BundleTest, MissingOrBrokenBundleEndsWithAnError) {
  std::ofstream(AssetBundle::PathOf("broken")) << "not a zip";
  for (const char* name : {"absent", "broken"}) {
    SCOPED_TRACE(name);
    // Both names are well formed, so neither is refused at once; the failure comes from looking
    // for the file or opening it, within one frame.
    auto r = AssetBundleRequest::FromName(name);
    Frames(1);
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->bundle(), nullptr);
    EXPECT_FALSE(r->error().empty());
    EXPECT_TRUE(log_->Contains(r->error()));
  }
}

TEST_F(BundleTest, NamesOutsideTheStreamingAssetsFolderAreRefused) {
  std::string folder = Platform::streamingAssetsDir().string();
  for (const std::string& name : std::vector<std::string>{"../secret", "a/b", "", "..", "two words", "dino/"}) {
    SCOPED_TRACE(name);
    auto r = AssetBundleRequest::FromName(name);
    EXPECT_TRUE(r->isDone());  // at once, without a frame
    EXPECT_NE(r->error().find("refused"), std::string::npos);
    EXPECT_EQ(r->bundle(), nullptr);
  }
  for (const std::string& url : std::vector<std::string>{"file://" + folder + "/../dino.unity3d", "file://" + folder + "/sub/dino.unity3d",
                          "http://127.0.0.1/dino.unity3d", folder + "/dino.zip", "file:///etc/dino.unity3d"}) {
    SCOPED_TRACE(url);
    auto r = AssetBundleRequest::FromUrl(url);
    EXPECT_TRUE(r->isDone());
    EXPECT_NE(r->error().find("refused"), std::string::npos);
  }
  EXPECT_TRUE(log_->Contains("refused bundle"));
  auto plainPath = AssetBundleRequest::FromUrl(folder + "/dino.unity3d");
  Frames(1);
  EXPECT_TRUE(plainPath->bundle());
}

TEST(BuiltBundles, EverySceneIsPackedAtBuildTime) {
  fs::path bundle = fs::path(DC_GENERATED_DIR) / "StreamingAssets" / "demo.unity3d";
  std::string error;
  auto b = AssetBundle::LoadFromFile(bundle, error);
  ASSERT_TRUE(b) << error;
  auto scene = b->LoadAsset<TextAsset>("scenes/demo.json");
  ASSERT_TRUE(scene);
  // The packed copy must equal the source text byte for byte, so a bundle left over from an older
  // scene file fails here.
  EXPECT_EQ(scene->text, *Resources::ReadText("scenes/demo.json"));
}

}  // namespace
