#pragma once
#include <string>

#include "core/app_types.hpp"

namespace dino {

class App;

/// Store addresses of one promoted app, one per channel.
struct StoreAddresses {
  std::string apple, google, amazon, huawei;
};

/// Where the advertising lists and pictures are fetched from, and which store address a channel opens.
class AdServers {
public:
  /// The channel's host (ApplePay: the China host when the store country is "CN") + "/ad2/".
  static std::string CatalogueRoot(const App& app);
  /// The same host + "/adtop/".
  static std::string TopRoot(const App& app);
  static std::string Host(const App& app);

  /// root + file + "?t=" + a random number in [0, 1], written in the C locale (defeats caches).
  static std::string ListUrl(const std::string& root, const std::string& file);
  /// root + "Texture/" + the name percent-encoded + extension: a name from a list is only ever part
  /// of a URL, so "../x" or "a?b" cannot reach another path or query.
  static std::string PictureUrl(const std::string& root, const std::string& name, const std::string& extension);
  static std::string Encode(const std::string& text);

  /// The channel's address; empty on ApplePay, where a promoted link opens nothing.
  static std::string StoreAddress(ExportType channel, const StoreAddresses& addresses);
};

}  // namespace dino
