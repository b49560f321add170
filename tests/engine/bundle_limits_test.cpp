// Bundles whose entries lie about their sizes or are damaged: nothing is reserved for a false claim,
// and the damage is reported as damage, not as a missing file.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "engine/content/asset_bundle.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Exactly 30 bytes long: with the 200000 spaces of the stored cases it makes the 200030 packed
// bytes that one expected error names.
const std::string kScene = R"({"objects": [{"name": "Egg"}]})";

class BundleLimitsTest : public testing_support::EngineTest {
protected:
  // Writes an archive with a single entry and returns its path. Each call truncates the file of
  // the call before, so a loop can reuse the name; the bundle appears in the log as "b" after it.
  fs::path Pack(const std::string& data, bool stored) {
    fs::path file = dir_.path() / "b.unity3d";
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(z, nullptr);
    // libzip takes the pointer without a copy and reads it in zip_close, so data must stay alive
    // until then.
    zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
    zip_int64_t i = zip_file_add(z, "scenes/egg.json", src, ZIP_FL_OVERWRITE);
    // Stored data lies in the archive as it is, so its packed size equals its length and a test
    // can find its text among the raw bytes.
    if (stored) zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    EXPECT_EQ(zip_close(z), 0);
    return file;
  }
  static std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Lowest byte first, as zip headers hold numbers: 300000 is 0x000493E0 and becomes E0 93 04 00.
  static void Put32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
  }
  // Sets a size field in both the local and the central header of the one entry.
  static void PatchSize(std::string& bytes, bool packed, std::uint32_t v) {
    // The packed size sits at 18 in the local header and at 20 in the central one, the unpacked
    // size four bytes further on. The first match of each signature will do, since there is one
    // entry.
    std::size_t local = bytes.find("PK\x03\x04");
    std::size_t central = bytes.find("PK\x01\x02");
    Put32(bytes, local + (packed ? 18 : 22), v);
    Put32(bytes, central + (packed ? 20 : 24), v);
  }
  testing_support::TempDir dir_;
};

TEST_F(BundleLimitsTest, EntriesThatLieOrAreDamagedAreReportedAsDamaged) {
  struct Case {
    const char* what;
    bool stored;
    std::function<void(std::string&)> damage;
    const char* expected;
  };
  const std::string big(200000, ' ');
  // 0xFFFFFFF0 is 4294967280, stopped by the cap; 60u << 20 is 62914560, which gets past the cap
  // and is refused against the packed size instead.
  const Case cases[] = {
      {"claims 4 GB", false, [](std::string& b) { PatchSize(b, false, 0xFFFFFFF0u); },
       "damaged entry: claims 4294967280 bytes, over the cap"},
      {"claims more than its packed bytes could hold", false, [](std::string& b) { PatchSize(b, false, 60u << 20); },
       "damaged entry: claims 62914560 bytes from"},
      {"a stored entry longer than its data", true, [](std::string& b) { PatchSize(b, false, 300000); },
       "damaged entry: claims 300000 bytes from 200030 packed"},
      {"a stored entry shorter than its data", true, [](std::string& b) { PatchSize(b, false, 10); },
       "damaged entry: "},
      {"packed bytes past the archive", false, [](std::string& b) { PatchSize(b, true, 0x7FFFFFFFu); },
       "damaged entry: claims 2147483647 packed bytes in an archive of"},
      {"a flipped byte", true,
       [](std::string& b) {
         // The capital E matches the data, not the entry name scenes/egg.json. "Xgg" leaves valid
         // JSON of the same length, so only the checksum can show the change.
         std::size_t at = b.find("Egg");
         b[at] = 'X';
       },
       "damaged entry: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path file = Pack(c.stored ? kScene + big : kScene, c.stored);
    std::string bytes = Bytes(file);
    c.damage(bytes);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Open.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    std::string error;
    auto source = BundleSource::Open(file, error);
    if (!source) {
      // libzip may refuse the archive itself; that too is a clear error, not a crash.
      EXPECT_FALSE(error.empty());
      continue;
    }
    Scene scene("s");
    EXPECT_FALSE(ContentReader::BuildScene("egg", scene, error, source.get()));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(error.find("no such scene"), std::string::npos) << error;
    // A failed build must leave no objects behind in the scene.
    EXPECT_EQ(scene.rootCount(), 0u);
  }
}

TEST_F(BundleLimitsTest, AGoodEntryReadsAndAMissingOneIsStillMissing) {
  fs::path file = Pack(kScene, false);
  std::string error;
  auto source = BundleSource::Open(file, error);
  ASSERT_TRUE(source) << error;
  Scene scene("s");
  EXPECT_TRUE(ContentReader::BuildScene("egg", scene, error, source.get())) << error;
  EXPECT_FALSE(ContentReader::BuildScene("nest", scene, error, source.get()));
  EXPECT_NE(error.find("no such scene"), std::string::npos) << error;
}

TEST_F(BundleLimitsTest, ADamagedAssetIsLoggedAsDamaged) {
  fs::path file = Pack(kScene, false);
  std::string bytes = Bytes(file);
  PatchSize(bytes, false, 0xFFFFFFF0u);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  std::string error;
  auto bundle = AssetBundle::LoadFromFile(file, error);
  // Opening must succeed here: the false size is to come out only when the asset itself is loaded.
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("scenes/egg.json"), nullptr);
  EXPECT_TRUE(log_->Contains("bundle b: asset 'scenes/egg.json' is damaged (damaged entry: claims 4294967280 bytes"));
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("nothing"), nullptr);
  EXPECT_TRUE(log_->Contains("bundle b: no asset 'nothing'"));
}

}  // namespace
