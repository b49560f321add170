/*
 * Picks and orders the app ids that the advertising shows. DrawRandom and FixedChosenId choose the
 * poster app, ChooseTopIds settles a list of ids, and CollectUnits turns such a list into full
 * unit records. The switches on the channel select which store's list, limit or address counts. An
 * id of 0 means no app. No state is kept between calls: the helpers that take a list by reference
 * change it in place, and chance comes from engine::Random.
 */
#include "promotion/ad_lists.hpp"

#include <algorithm>

#include "engine/time/time.hpp"

namespace dino::ad_lists {
namespace {

int RandomIndex(const std::vector<int>& ids) { return engine::Random::Range(0, static_cast<int>(ids.size())); }

void MoveToFront(std::vector<int>& ids, int index) {
  // The other ids keep their order: {5, 7, 9} with index 2 becomes {9, 5, 7}.
  std::rotate(ids.begin(), ids.begin() + index, ids.begin() + index + 1);
}

}  // namespace

void TrimAndShuffle(std::vector<int>& ids, int max) {
  // A negative limit counts as 0, which empties the list; without this, the cast to size_t below
  // would make it huge and nothing would be trimmed.
  if (max < 0) max = 0;
  while (ids.size() > static_cast<std::size_t>(max)) ids.erase(ids.begin() + RandomIndex(ids));
  if (ids.empty()) return;
  // The limit counts the moves, not the ids: 3 ids with a max of 5 get five moves to the front.
  // One id may be moved twice and another not at all.
  for (int i = 0; i < max; ++i) MoveToFront(ids, RandomIndex(ids));
}

void Shuffle(std::vector<int>& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i) MoveToFront(ids, RandomIndex(ids));
}

void Remove(std::vector<int>& ids, int id) { std::erase(ids, id); }

int FixedChosenId(const AdMessage& message, int ownId) {
  const auto& list = message.PosterList;
  if (list.empty()) return 0;
  // No more than the first two entries are looked at: for own id 7, {7, 9} gives 9 and {7} gives
  // 0.
  if (list[0] != ownId) return list[0];
  return list.size() > 1 ? list[1] : 0;
}

const std::vector<int>& ChannelList(const AdMessage& m, ExportType channel) {
  switch (channel) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid: return m.GoogleList;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid: return m.AmazonList;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid: return m.HuaWeiList;
    case ExportType::ApplePay: return m.AppleList;
  }
  // A channel outside the cases gets the Google list here, but a limit of 0 in ChannelMaxNum and
  // no address in HasAddress, so DrawRandom leaves its icons empty.
  return m.GoogleList;
}

int ChannelMaxNum(const AdMessage& m, ExportType channel) {
  switch (channel) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid: return m.GoogleMaxNum;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid: return m.AmazonMaxNum;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid: return m.HuaWeiMaxNum;
    case ExportType::ApplePay: return m.AppMaxNum;
  }
  return 0;
}

bool HasAddress(const AdItemMessage& item, ExportType channel) {
  switch (channel) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid: return !item.GoogleAdd.empty();
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid: return !item.AmazonAdd.empty();
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid: return !item.HuaWeiAdd.empty();
    case ExportType::ApplePay: return !item.AppleAdd.empty();
  }
  return false;
}

RandomDraw DrawRandom(const AdMessage& message, int ownId, ExportType channel) {
  RandomDraw d;
  d.posterMax = message.PosterNum;
  if (d.posterMax < 4) return d;
  d.drawn = true;
  for (const auto& item : message.ADItemMessages)
    if (item.RandomAdPoster && item.AppID != ownId) d.posters.push_back(item.AppID);
  TrimAndShuffle(d.posters, d.posterMax);
  d.chosenId = d.posters.empty() ? 0 : d.posters.front();
  d.iconMax = ChannelMaxNum(message, channel);
  for (const auto& item : message.ADItemMessages)
    if (item.RandomAd && HasAddress(item, channel)) d.icons.push_back(item.AppID);
  Remove(d.icons, ownId);
  d.iconCandidates = d.icons.size();
  TrimAndShuffle(d.icons, d.iconMax);
  return d;
}

std::vector<int> PreparePosters(std::vector<int> ids, int ownId, int posterNum) {
  Remove(ids, ownId);
  if (static_cast<int>(ids.size()) > posterNum && !ids.empty()) ids.pop_back();
  return ids;
}

namespace {

// Points into the unit it was taken from, so it must not outlive that message; ChooseTopIds copies
// the list before it returns.
struct ChannelLists {
  const std::vector<int>* smart;
  const std::vector<int>* fixed;
};

ChannelLists ListsOf(const AdUnitMessage& u, ExportType channel) {
  switch (channel) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid: return {&u.GoogleSmartAdList, &u.GoogleFixedAdList};
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid: return {&u.AmazonSmartAdList, &u.AmazonFixedAdList};
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid: return {&u.HuaWeiSmartAdList, &u.HuaWeiFixedAdList};
    case ExportType::ApplePay: return {&u.AppleSmartAdList, &u.AppleFixedAdList};
  }
  return {&u.GoogleSmartAdList, &u.GoogleFixedAdList};
}

}  // namespace

std::vector<int> ChooseTopIds(const QuAdMessage& message, int ownId, ExportType channel, std::string& why) {
  std::vector<int> ids;
  if (message._GeneralMode) {
    bool fixed = message._GeneralAdType != 0;
    ids = fixed ? message._GeneralFixedAdList : message._GeneralSmartAdList;
    Remove(ids, ownId);
    // A fixed list keeps the order it was written in; the smart one is shuffled.
    if (!fixed) Shuffle(ids);
  } else {
    auto own = std::find_if(message.ADUnitMessages.begin(), message.ADUnitMessages.end(),
                            [ownId](const AdUnitMessage& u) { return u.AppID == ownId; });
    if (own == message.ADUnitMessages.end()) {
      why = "no unit for app " + std::to_string(ownId);
      return {};
    }
    ChannelLists lists = ListsOf(*own, channel);
    bool fixed = message.Type != 0;
    ids = fixed ? *lists.fixed : *lists.smart;
    if (!fixed) Shuffle(ids);
  }
  if (ids.empty()) why = "the list of ids is empty";
  return ids;
}

std::vector<AdUnitMessage> CollectUnits(const QuAdMessage& message, const std::vector<int>& ids, int maxNum) {
  std::vector<AdUnitMessage> units;
  // Too few ids give nothing at all: with 3 ids and a maxNum of 4 the result is empty.
  if (maxNum < 0 || static_cast<int>(ids.size()) < maxNum) return units;
  // The result follows the order of ids, and an id without a unit adds nothing, so fewer than
  // maxNum may come back.
  for (int i = 0; i < maxNum; ++i)
    for (const auto& u : message.ADUnitMessages)
      if (u.AppID == ids[static_cast<std::size_t>(i)]) units.push_back(u);
  return units;
}

}  // namespace dino::ad_lists
