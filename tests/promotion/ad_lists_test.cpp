/*
 * Checks the advertising lists without a server, from text to choice: parsing the two list
 * formats, picking posters, icons and top units from the parsed messages, and building the
 * addresses for pictures, lists and stores. The parsers return an empty result and a reason on bad
 * input, while the choosing functions work on plain messages that the tests fill in by hand. Our
 * own app id is passed in throughout, because an app should not advertise itself. Random draws are
 * seeded, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <set>

#include "engine/time/time.hpp"
#include "promotion/ad_lists.hpp"
#include "promotion/ad_messages.hpp"
#include "promotion/ad_servers.hpp"

using namespace dino;

namespace {

TEST(AdMessages, AbsentKeysKeepDefaultsAndPresentOnesAreRead) {
  std::string error;
  auto m = ParseAdMessage(R"({"Type": 1, "PosterNum": 4, "PosterList": [3, 4], "BGColor": {"r": 10, "a": 200},
                              "ADItemMessages": [{"AppID": 7, "RandomAd": true, "GoogleAdd": "market://x"}]})", error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->Type, 1);
  EXPECT_EQ(m->PosterList, (std::vector<int>{3, 4}));
  EXPECT_TRUE(m->GoogleList.empty());
  // Parts of a colour that are not given count as 0, so r and a alone leave green and blue at 0.
  EXPECT_EQ(m->BGColor, (AdColor{10, 0, 0, 200}));
  ASSERT_EQ(m->ADItemMessages.size(), 1u);
  EXPECT_EQ(m->ADItemMessages[0].AppID, 7);
  EXPECT_TRUE(m->ADItemMessages[0].RandomAd);
  EXPECT_FALSE(m->ADItemMessages[0].RandomAdPoster);
  EXPECT_EQ(m->ADItemMessages[0].BigAdTexName, "");

  // An empty object is a valid message with nothing in it, unlike empty text, which is an error.
  auto q = ParseQuAdMessage("{}", error);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->MaxNum, 0);
  EXPECT_TRUE(q->_GeneralFixedAdList.empty() && q->_GeneralSmartAdList.empty() && q->ADUnitMessages.empty());
}

TEST(AdMessages, BrokenTextAndWrongTypesGiveNothingAndNameTheKey) {
  struct Case {
    const char* text;
    const char* names;  // a fragment of the reason
  } cases[] = {
      {"{\"Type\": 0, \"PosterList\": [1, 2", "not JSON"},
      {"[1, 2, 3]", "not a JSON object"},
      {"", "not JSON"},
      {R"({"Type": "zero"})", "Type"},
      {R"({"PosterNum": 4.5})", "PosterNum"},
      {R"({"PosterList": "1,2"})", "PosterList"},
      {R"({"PosterList": [1, "2"]})", "PosterList"},
      {R"({"Type": 99999999999})", "Type"},
      {R"({"BGColor": "#ffffff"})", "BGColor"},
      {R"({"BGColor": {"r": 300}})", "BGColor"},
      {R"({"ADItemMessages": {"AppID": 1}})", "ADItemMessages"},
      {R"({"ADItemMessages": [{"AppID": 1}, {"RandomAd": 1}]})", "ADItemMessages[1].RandomAd"},
      {R"({"ADItemMessages": [{"GoogleAdd": 5}]})", "GoogleAdd"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseAdMessage(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.names), std::string::npos) << c.text << " gave " << error;
  }
  std::string error;
  EXPECT_FALSE(ParseQuAdMessage(R"({"MaxNum": "3"})", error));
  EXPECT_FALSE(ParseQuAdMessage(R"({"ADUnitMessages": [{"AppID": "1002"}]})", error));
  EXPECT_NE(error.find("ADUnitMessages[0].AppID"), std::string::npos);
  EXPECT_FALSE(ParseQuAdMessage(R"({"_GeneralMode": "yes"})", error));
}

// The first poster is taken unless it is our own; then the second is, without another comparison,
// which is why a list holding our id twice still gives our id. With nothing to fall back on the
// result is 0.
TEST(AdLists, FixedModeSkipsOurOwnPosterAndZeroMeansNone) {
  const int own = 1001;
  struct Case {
    std::vector<int> posters;
    int chosen;
  } cases[] = {{{}, 0}, {{own}, 0}, {{own, 1005}, 1005}, {{1003, own}, 1003}, {{own, own}, own}};
  for (const Case& c : cases) {
    AdMessage m;
    m.PosterList = c.posters;
    EXPECT_EQ(ad_lists::FixedChosenId(m, own), c.chosen == own ? own : c.chosen);
  }
}

// Ten items with ids 1000 to 1009, all allowed as icons. The first eligiblePosters of them may be
// posters, and only Google addresses are filled in, with 1009 left without one.
AdMessage RandomCatalogue(int posterNum, int eligiblePosters) {
  AdMessage m;
  m.Type = 1;
  m.PosterNum = posterNum;
  m.GoogleMaxNum = 3;
  for (int id = 1000; id < 1010; ++id) {
    AdItemMessage item;
    item.AppID = id;
    item.RandomAdPoster = id - 1000 < eligiblePosters;
    item.RandomAd = true;
    item.GoogleAdd = id == 1009 ? "" : "market://details?id=" + std::to_string(id);
    m.ADItemMessages.push_back(item);
  }
  return m;
}

TEST(AdLists, RandomModeDrawsDistinctOthersAndLeavesSmallCataloguesAlone) {
  const int own = 1000;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    // Eight eligible posters, 1000 to 1007, less our own 1000 leave seven to draw four from, so a
    // full draw without repeats is possible.
    auto d = ad_lists::DrawRandom(RandomCatalogue(4, 8), own, ExportType::GoogleFree);
    ASSERT_TRUE(d.drawn);
    ASSERT_EQ(d.posters.size(), 4u);
    EXPECT_EQ(std::set<int>(d.posters.begin(), d.posters.end()).size(), 4u);
    EXPECT_EQ(std::count(d.posters.begin(), d.posters.end(), own), 0);
    EXPECT_EQ(d.chosenId, d.posters.front());
    ASSERT_EQ(d.icons.size(), 3u);
    EXPECT_EQ(d.iconCandidates, 8u);  // 1009 has no Google address, our own id is out
    for (int id : d.icons) EXPECT_TRUE(id != own && id != 1009);
  }
  // With PosterNum at 3 no draw takes place, and drawn tells this apart from a draw that found
  // nobody, as in the next case.
  auto small = ad_lists::DrawRandom(RandomCatalogue(3, 8), own, ExportType::GoogleFree);
  EXPECT_FALSE(small.drawn);
  EXPECT_EQ(small.chosenId, 0);
  auto none = ad_lists::DrawRandom(RandomCatalogue(4, 0), own, ExportType::GoogleFree);
  EXPECT_TRUE(none.drawn);
  EXPECT_TRUE(none.posters.empty());
  EXPECT_EQ(none.chosenId, 0);
  auto noIcons = ad_lists::DrawRandom(RandomCatalogue(4, 8), own, ExportType::ApplePay);  // no Apple addresses
  EXPECT_TRUE(noIcons.icons.empty());
}

TEST(AdLists, PosterListDropsOurIdAndOnlyOneSurplusEntry) {
  // Six posters against a limit of 4 still leave five: a single entry is taken off, not the whole
  // surplus.
  EXPECT_EQ(ad_lists::PreparePosters({1, 2, 3, 4, 5, 6}, 99, 4), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ad_lists::PreparePosters({99, 1, 2}, 99, 4), (std::vector<int>{1, 2}));
  // Even a limit below zero must not take an entry from an empty list.
  EXPECT_TRUE(ad_lists::PreparePosters({}, 99, -1).empty());
}

TEST(AdLists, TopIdsComeFromTheGeneralOrOurOwnListsAndUnitsFollowTheIds) {
  QuAdMessage m;
  m.Type = 1;
  for (int id : {1, 2, 3, 4, 5}) {
    AdUnitMessage u;
    u.AppID = id;
    m.ADUnitMessages.push_back(u);
  }
  // Unit 1 plays our own app here. Its lists are kept by store, so the paid Google build reads the
  // Google list and the free Amazon build the Amazon one.
  m.ADUnitMessages[0].GoogleFixedAdList = {2, 3, 4};
  m.ADUnitMessages[0].AmazonFixedAdList = {5};
  std::string why;
  EXPECT_EQ(ad_lists::ChooseTopIds(m, 1, ExportType::GooglePaid, why), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(ad_lists::ChooseTopIds(m, 1, ExportType::AmazonFree, why), (std::vector<int>{5}));
  // No unit has the id 42, so there are no lists to read; the reason goes to why.
  EXPECT_TRUE(ad_lists::ChooseTopIds(m, 42, ExportType::GoogleFree, why).empty());
  EXPECT_NE(why.find("no unit"), std::string::npos);

  // In general mode the shared list replaces the unit's own. Our id 1 is left out of its four,
  // which leaves 2, 3 and 4.
  m._GeneralMode = true;
  m._GeneralAdType = 0;
  m._GeneralSmartAdList = {1, 2, 3, 4};
  auto smart = ad_lists::ChooseTopIds(m, 1, ExportType::GoogleFree, why);
  // The order of a smart choice is not fixed, so only its members are compared.
  std::sort(smart.begin(), smart.end());
  EXPECT_EQ(smart, (std::vector<int>{2, 3, 4}));

  EXPECT_EQ(ad_lists::CollectUnits(m, {2, 3, 4}, 3).size(), 3u);
  // Fewer records than the required three give nothing at all instead of a partly filled row.
  EXPECT_TRUE(ad_lists::CollectUnits(m, {2, 3}, 3).empty());
  m.ADUnitMessages.push_back(m.ADUnitMessages[2]);  // id 3 twice: four records, not three
  EXPECT_EQ(ad_lists::CollectUnits(m, {2, 3, 4}, 3).size(), 4u);
}

TEST(AdServers, PictureNamesOnlyBecomeEncodedUrlPartsAndListsDefeatCaches) {
  EXPECT_EQ(AdServers::PictureUrl("http://h/ad2/", "icon_sea", ".png"), "http://h/ad2/Texture/icon_sea.png");
  // The slashes are encoded, so the whole name stays one part of the path below Texture and cannot
  // climb out of it.
  EXPECT_EQ(AdServers::PictureUrl("http://h/ad2/", "../../etc/passwd", ".jpg"),
            "http://h/ad2/Texture/..%2F..%2Fetc%2Fpasswd.jpg");
  // Encoding goes byte by byte, so the one character at the end becomes its three UTF-8 bytes.
  EXPECT_EQ(AdServers::Encode("a b?c#d&e=恐"), "a%20b%3Fc%23d%26e%3D%E6%81%90");

  // A comma-decimal locale must not reach the number.
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, since a later setlocale call may overwrite the text that the returned pointer
  // refers to.
  std::string saved = before ? before : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  std::string url = AdServers::ListUrl("http://h/ad2/", "AdConfig.json");
  // Put back before the checks: a failed ASSERT leaves the test early, and stod itself reads
  // numbers by the current locale.
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_EQ(url.rfind("http://h/ad2/AdConfig.json?t=", 0), 0u);
  // Skips the three characters of ?t= to leave just the number.
  std::string t = url.substr(url.find("?t=") + 3);
  EXPECT_EQ(t.find(','), std::string::npos);
  double value = std::stod(t);
  EXPECT_GE(value, 0.0);
  EXPECT_LE(value, 1.0);
}

TEST(AdServers, EachChannelOpensItsOwnAddressAndApplePayNone) {
  // The Apple address is filled in on purpose, so the empty result for ApplePay comes from the
  // channel and not from a missing address.
  StoreAddresses a{"itms-apps://a", "market://g", "amzn://z", "appmarket://h"};
  EXPECT_EQ(AdServers::StoreAddress(ExportType::GooglePaid, a), "market://g");
  EXPECT_EQ(AdServers::StoreAddress(ExportType::AmazonFree, a), "amzn://z");
  EXPECT_EQ(AdServers::StoreAddress(ExportType::HuaWeiPaid, a), "appmarket://h");
  EXPECT_EQ(AdServers::StoreAddress(ExportType::ApplePay, a), "");
}

}  // namespace
