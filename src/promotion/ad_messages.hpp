#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dino {

/// A colour of the advertising lists: four bytes, read from {"r": 0..255, "g": .., "b": .., "a": ..}.
struct AdColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const AdColor&) const = default;
};

/// One promoted app of the catalogue list.
struct AdItemMessage {
  int AppID = 0;
  int SortID = 0;
  bool RandomAd = false;
  bool RandomAdPoster = false;
  std::string IconChineseName, IconEnglishName;
  std::string AppleAdd, GoogleAdd, AmazonAdd, HuaWeiAdd, OthersAdd;
  std::string TitleButtonTexNameEn, TitleButtonTexNameCn;
  std::string BigAdTexName, IconAdTexName;
  int BigAdTexHeightEn = 0, BigAdTexHeightCn = 0, IconAdTexHeightEn = 0, IconAdTexHeightCn = 0;
};

/// The catalogue list "AdConfig.json": Type 0 is fixed mode, any other value random mode.
struct AdMessage {
  int Type = 0;
  AdColor BGColor;
  int PosterNum = 0;
  int AppMaxNum = 0, GoogleMaxNum = 0, AmazonMaxNum = 0, HuaWeiMaxNum = 0, OthersMaxNum = 0;
  std::vector<int> PosterList, GoogleList, AppleList, AmazonList, HuaWeiList, OthersList;
  std::vector<AdItemMessage> ADItemMessages;
};

/// One app of the top list, with the ids it promotes per channel.
struct AdUnitMessage {
  int AppID = 0;
  int SortID = 0;
  std::string ChineseName, EnglishName;
  std::string AppleAdd, GoogleAdd, AmazonAdd, HuaWeiAdd;
  std::string iconName;
  std::vector<int> AppleSmartAdList, AppleFixedAdList, GoogleSmartAdList, GoogleFixedAdList, AmazonSmartAdList,
      AmazonFixedAdList, HuaWeiSmartAdList, HuaWeiFixedAdList;
};

/// The top list "AdTopConfig.json".
struct QuAdMessage {
  int Type = 0;
  AdColor BGColor;
  int MaxNum = 0;
  bool _GeneralMode = false;
  int _GeneralAdType = 0;
  std::vector<int> _GeneralFixedAdList, _GeneralSmartAdList;
  std::vector<AdUnitMessage> ADUnitMessages;
};

/// Reads a list. Absent keys keep their defaults; text that is not JSON, a top level that is not an
/// object, or any key of the wrong type gives nothing, with the reason (naming the key) in error.
std::optional<AdMessage> ParseAdMessage(const std::string& text, std::string& error);
std::optional<QuAdMessage> ParseQuAdMessage(const std::string& text, std::string& error);

}  // namespace dino
