/*
 * Builds the addresses for advertising lists and pictures and picks the store address for a
 * channel. Host maps the channel to a server, the two root functions add a folder, and ListUrl and
 * PictureUrl extend such a root to a full address. Nothing is stored here; each result depends on
 * the arguments, the app's settings and, for lists, a random number.
 */
#include "promotion/ad_servers.hpp"

#include <fmt/format.h>

#include "core/app.hpp"
#include "engine/time/time.hpp"

namespace dino {

std::string AdServers::Host(const App& app) {
  switch (app._ExportType) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid: return app._AdHostGoogle;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid: return app._AdHostAmazon;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid: return app._AdHostHuaWei;
    case ExportType::ApplePay: return App::StoreCountry == "CN" ? app._AdHostAppleChina : app._AdHostAppleOther;
  }
  // Reached for a channel the switch does not name; such a channel uses the Google host.
  return app._AdHostGoogle;
}

std::string AdServers::CatalogueRoot(const App& app) { return Host(app) + "/ad2/"; }
std::string AdServers::TopRoot(const App& app) { return Host(app) + "/adtop/"; }

std::string AdServers::ListUrl(const std::string& root, const std::string& file) {
  // fmt ignores the locale unless asked, so the decimal point is always '.'.
  return root + file + "?t=" + fmt::format("{:.6f}", engine::Random::Value());
}

std::string AdServers::Encode(const std::string& text) {
  std::string out;
  // The unsigned type matters: bytes of UTF-8 text above 127 would be negative in a signed char
  // and format wrongly. Each byte is escaped by itself, so a space becomes %20, a slash %2F and é
  // becomes %C3%A9.
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                 c == '.' || c == '~';
    if (plain) out += static_cast<char>(c);
    else out += fmt::format("%{:02X}", c);
  }
  return out;
}

// Only name is encoded; root and extension go in unchanged. The name "a b" with ".png" ends in
// "Texture/a%20b.png".
std::string AdServers::PictureUrl(const std::string& root, const std::string& name, const std::string& extension) {
  return root + "Texture/" + Encode(name) + extension;
}

std::string AdServers::StoreAddress(ExportType channel, const StoreAddresses& a) {
  switch (channel) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid: return a.google;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid: return a.amazon;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid: return a.huawei;
    case ExportType::ApplePay: return {};
  }
  // An unnamed channel gets an empty address, which AdPicture::OpenStoreLink takes as nothing to
  // open.
  return {};
}

}  // namespace dino
