/*
 * Holds the list of sound name constants to the manifest it is generated from. The first two tests
 * look at the compiled SoundNames list: its size, its odd spellings, and its match, order
 * included, with the manifest's clips less those marked as played by text. The last one runs the
 * generator itself as a separate program on small manifests in a temporary directory, reading the
 * header it writes and checking the inputs it must refuse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/sound_names.hpp"
#include "engine/audio/sound_manifest.hpp"
#include "engine/content/json.hpp"
#include "support/engine_fixture.hpp"

using dino::SoundNames;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error, so it shows up in the checks on the text.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SoundNamesTest, TheCatalogueHoldsEveryNameOnceAndTheIrregularOnesAsSpelled) {
  // The set folds duplicates together, so equal sizes for list and set prove that no name occurs
  // twice.
  std::set<std::string> unique(SoundNames::All().begin(), SoundNames::All().end());
  EXPECT_EQ(SoundNames::All().size(), 784u);
  EXPECT_EQ(unique.size(), 784u);
  for (const char* irregular : {"vr_ub_frighten01.", "vo-head", "amb_05_ magma02", "split_shaung_car", "dt_9_16"})
    EXPECT_TRUE(unique.count(irregular)) << irregular;
  EXPECT_STREQ(SoundNames::All().front(), "anm_intro_in");
  EXPECT_STREQ(SoundNames::button_back, "button_back");
  // A constant's name replaces the characters C++ does not allow with underscores while its value
  // keeps the spelling: the dot becomes a final underscore, and the underscore and space in
  // "amb_05_ magma02" become two.
  EXPECT_STREQ(SoundNames::vr_ub_frighten01_, "vr_ub_frighten01.");
  EXPECT_STREQ(SoundNames::amb_05__magma02, "amb_05_ magma02");
}

TEST(SoundNamesTest, TheCatalogueIsTheManifestsClipsLessThosePlayedByText) {
  std::string text = ReadFile(std::filesystem::path(DC_ASSET_DIR) / "sounds/manifest.json");
  std::string error;
  auto manifest = engine::SoundManifest::Parse(text, error);
  auto json = engine::ParseJson(text, error);
  ASSERT_TRUE(manifest && json) << error;
  std::set<std::string> byText;
  for (const auto& n : (*json)["playedByText"]) byText.insert(n.get<std::string>());
  EXPECT_EQ(byText, (std::set<std::string>{"brimvale_idea", "brimvale_aha", "brimvale_water", "brimvale_new_brand",
                                           "brimvale_end", "button_press"}));
  // Filtering in manifest order keeps the expected list in that order, so the comparison also
  // fails if the catalogue is reordered.
  std::vector<std::string> expected;
  for (const std::string& clip : manifest->clips)
    if (!byText.count(clip)) expected.push_back(clip);
  EXPECT_EQ(std::vector<std::string>(SoundNames::All().begin(), SoundNames::All().end()), expected);
}

/// Runs the header generator over a manifest holding these clips; its exit status.
int Generate(const testing_support::TempDir& dir, const std::string& clips, const std::string& byText = "[]") {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the generator opens it.
  std::ofstream(dir.path() / "manifest.json")
      << R"({"families": [{"name": "effect", "prefixes": [""], "seconds": [0.2, 1]}], "playedByText": )" << byText
      << R"(, "clips": )" << clips << "}";
  // The quotes keep a path with spaces in one piece. Nothing here makes the "out" directory, so
  // the generator has to.
  std::string cmd = std::string("'") + DC_SOUND_NAMES_GEN_EXE + "' '" + (dir.path() / "manifest.json").string() + "' '" +
                    (dir.path() / "out/sound_names.hpp").string() + "' 2>/dev/null";
  return std::system(cmd.c_str());
}

TEST(SoundNamesTest, TheGeneratorRefusesNamesThatCannotBecomeOneConstantEach) {
  testing_support::TempDir dir;
  // This run must succeed first: it shows that the program can be started, so a non-zero status
  // further down means a refusal. Of the three clips "jingle" is played by text, which leaves a
  // count of 2.
  ASSERT_EQ(Generate(dir, R"(["vo-head", "a b.c", "jingle"])", R"(["jingle"])"), 0);
  std::string header = ReadFile(dir.path() / "out/sound_names.hpp");
  EXPECT_NE(header.find(R"(static constexpr const char* vo_head = "vo-head";)"), std::string::npos);
  EXPECT_NE(header.find(R"(static constexpr const char* a_b_c = "a b.c";)"), std::string::npos);
  EXPECT_EQ(header.find("jingle"), std::string::npos);
  EXPECT_NE(header.find("kCount = 2;"), std::string::npos);
  struct Bad {
    const char* clips;
    const char* byText;
  };
  // In turn: two clips that both become vo_head, a name starting with a digit, a name holding a
  // quote, a by-text name that is no clip, and a by-text value that is not a list.
  for (Bad b : {Bad{R"(["vo-head", "vo_head"])", "[]"}, Bad{R"(["9lives"])", "[]"}, Bad{R"(["say \"hi\""])", "[]"},
                Bad{R"(["a"])", R"(["b"])"}, Bad{R"(["a"])", R"("a")"}})
    EXPECT_NE(Generate(dir, b.clips, b.byText), 0) << b.clips << " " << b.byText;
}

}  // namespace
