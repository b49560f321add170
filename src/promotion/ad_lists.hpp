#pragma once
#include <string>
#include <vector>

#include "core/app_types.hpp"
#include "promotion/ad_messages.hpp"

namespace dino {

/// The choices the advertising panels make from their lists. Every function works on copies and
/// checks its indices: an empty or short list gives an empty answer (and a reason), never a fault.
namespace ad_lists {

/// Drops elements at random indices until at most max remain, then max times moves an element at a
/// random index to the front.
void TrimAndShuffle(std::vector<int>& ids, int max);
/// As many moves of a random element to the front as the list is long.
void Shuffle(std::vector<int>& ids);
void Remove(std::vector<int>& ids, int id);

/// Fixed mode: the first poster, or the second when the first is our own; 0 when there is none.
int FixedChosenId(const AdMessage& message, int ownId);

/// What random mode draws. drawn is false (and the random lists are not to be touched) when
/// PosterNum is 3 or less.
struct RandomDraw {
  bool drawn = false;
  int posterMax = 0;
  int iconMax = 0;
  std::vector<int> posters;
  std::vector<int> icons;
  int chosenId = 0;
  std::size_t iconCandidates = 0;
};
RandomDraw DrawRandom(const AdMessage& message, int ownId, ExportType channel);

/// The channel's fixed icon list.
const std::vector<int>& ChannelList(const AdMessage& message, ExportType channel);
/// The channel's icon count in random mode.
int ChannelMaxNum(const AdMessage& message, ExportType channel);
/// Whether an app has a store address on the channel.
bool HasAddress(const AdItemMessage& item, ExportType channel);

/// The window's posters: our own id removed, and one entry dropped from the end when the list is
/// still longer than PosterNum (one entry only, as the window always did).
std::vector<int> PreparePosters(std::vector<int> ids, int ownId, int posterNum);

/// The top panel's ids: the general lists in general mode, else the lists of our own unit; empty,
/// with why set, when there are none.
std::vector<int> ChooseTopIds(const QuAdMessage& message, int ownId, ExportType channel, std::string& why);
/// Every unit of each of the first maxNum ids, in id order; empty when there are fewer ids.
std::vector<AdUnitMessage> CollectUnits(const QuAdMessage& message, const std::vector<int>& ids, int maxNum);

}  // namespace ad_lists
}  // namespace dino
