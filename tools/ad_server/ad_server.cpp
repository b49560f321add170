/*
 * Serves lists and pictures from a content folder over HTTP and can be told to answer badly on
 * purpose. Route registers one GET handler, which logs the request, looks up a fault rule, and
 * then either sends a made-up answer or finds and sends a file, turning SVG into PNG or JPEG on
 * the way. Handlers run on the HTTP library's threads while other threads set faults or read the
 * log, so mutex_ guards both lists. Stop ends the serving, whether Start or Listen began it.
 */
#include "ad_server.hpp"

#include <httplib.h>
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace adserver {
namespace {

// Gives nothing when the file cannot be opened, which the handler turns into a 404; an empty file
// is still a body.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

/// A single file name of letters, digits, '-', '_' and '.', not starting with '.': nothing that
/// reaches outside the content folder.
bool SafeName(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  // The cast matters because isalnum is undefined for negative values, which a plain char can hold
  // for bytes above 127.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
  return true;
}

// The extension is compared with its case, so ".PNG" gets the general type at the end.
std::string ContentType(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  if (ext == ".json") return "application/json";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg") return "image/jpeg";
  if (ext == ".svg") return "image/svg+xml";
  return "application/octet-stream";
}

/// Our sample pictures are drawn as SVG; the game takes only PNG and JPEG, so they are rasterised
/// into the format the request names, as a real server's files would be.
std::optional<std::string> Rasterise(const std::filesystem::path& svg, bool jpeg) {
  SDL_Surface* picture = IMG_Load(svg.c_str());
  if (!picture) return std::nullopt;
  // The memory stream cannot grow, so 8 MB is the limit for one encoded picture.
  std::string buffer(8u << 20, '\0');
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The 0 after rw keeps the stream open after saving, so that its position can then tell how many
  // bytes were written.
  int failed = jpeg ? IMG_SaveJPG_RW(picture, rw, 0, 90) : IMG_SavePNG_RW(picture, rw, 0);
  Sint64 size = SDL_RWtell(rw);
  SDL_RWclose(rw);
  SDL_FreeSurface(picture);
  if (failed || size <= 0) return std::nullopt;
  buffer.resize(static_cast<std::size_t>(size));
  return buffer;
}

}  // namespace

// An unknown name gives nullopt, which a caller can tell from "none", a valid name for
// Fault::None.
std::optional<Fault> ParseFault(std::string_view name) {
  static const std::pair<std::string_view, Fault> kNames[] = {
      {"none", Fault::None},          {"delay", Fault::Delay},           {"404", Fault::NotFound},
      {"garbage-json", Fault::GarbageJson}, {"wrong-types", Fault::WrongTypes}, {"oversized", Fault::Oversized},
      {"not-a-picture", Fault::NotAPicture}, {"cut-mid-body", Fault::CutMidBody}};
  for (auto [n, f] : kNames)
    if (n == name) return f;
  return std::nullopt;
}

AdServer::AdServer(std::filesystem::path contentDir)
    : content_(std::move(contentDir)), server_(std::make_unique<httplib::Server>()) {
  server_->set_keep_alive_max_count(1);  // so Stop does not wait on idle connections
  Route();
}

AdServer::~AdServer() { Stop(); }

int AdServer::Start(const std::string& host, int port) {
  // Binding is apart from listening so that the port, even one the system picked, is known before
  // the thread starts.
  int bound = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
  if (bound <= 0) return -1;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Returned only once the server runs, so a caller may connect, or call Stop, right away.
  return bound;
}

bool AdServer::Listen(const std::string& host, int port) { return server_->listen(host, port); }

void AdServer::Stop() {
  // Set before the join, so that a handler in a long delay leaves its loop instead of holding Stop
  // up. A second Stop, as from the destructor, finds no thread to join.
  stopping_ = true;
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void AdServer::SetFault(Fault fault, std::string match, int delayMs) {
  std::lock_guard lock(mutex_);
  // New rules go to the front and the first match wins. After a 404 for every path, a delay for
  // "Texture/" slows the pictures while the lists still get 404; a None rule exempts its paths.
  rules_.insert(rules_.begin(), Rule{fault, std::move(match), delayMs});
}

void AdServer::ClearFaults() {
  std::lock_guard lock(mutex_);
  rules_.clear();
}

std::vector<std::string> AdServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Counts requests, not occurrences: a path that holds the fragment twice adds one.
int AdServer::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& r : requests_)
    if (r.find(fragment) != std::string::npos) ++n;
  return n;
}

// Returns a copy, so ClearFaults may run while a handler still uses its rule. It takes mutex_
// itself, so the caller must not hold it.
std::optional<AdServer::Rule> AdServer::RuleFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  for (const Rule& r : rules_)
    if (r.match.empty() || path.find(r.match) != std::string::npos) return r;
  return std::nullopt;
}

void AdServer::Route() {
  server_->Get(R"(/(ad2|adtop)/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    std::string root = req.matches[1];
    std::string tail = req.matches[2];  // already percent-decoded
    std::string query;
    for (const auto& [k, v] : req.params) query += (query.empty() ? "?" : "&") + k + "=" + v;
    {
      // Logged before any fault applies, so failed requests count too; the block frees the mutex
      // before RuleFor locks it.
      std::lock_guard lock(mutex_);
      requests_.push_back(req.path + query);
    }
    const bool isPicture = tail.rfind("Texture/", 0) == 0;
    std::optional<Rule> rule = RuleFor(req.path);
    Fault fault = rule ? rule->fault : Fault::None;
    if (fault == Fault::Delay) {
      // Waits in steps of 10 ms to notice Stop: a delay of 25 takes three steps, about 30 ms. The
      // normal answer follows.
      for (int waited = 0; waited < rule->delayMs && !stopping_; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    switch (fault) {
      case Fault::NotFound: res.status = 404; res.set_content("not here", "text/plain"); return;
      case Fault::GarbageJson: res.set_content("{\"Type\": 0, \"PosterList\": [1, 2", "application/json"); return;
      case Fault::WrongTypes:
        res.set_content(R"({"Type": "zero", "PosterNum": 4.5, "PosterList": "1002,1003", "MaxNum": "3",
                           "ADItemMessages": {"AppID": 1002}, "ADUnitMessages": [{"AppID": "1002"}]})",
                        "application/json");
        return;
      case Fault::Oversized: res.set_content(std::string(6u << 20, 'x'), "application/octet-stream"); return;
      case Fault::NotAPicture: res.set_content("<html><body>not a picture</body></html>", "image/png"); return;
      // Delay and CutMidBody go on from here, since both need the real file.
      default: break;
    }

    std::filesystem::path file;
    if (isPicture) {
      std::filesystem::path name(tail.substr(8));
      std::string stem = name.stem().string();
      std::string ext = name.extension().string();
      if (!SafeName(tail.substr(8)) || (ext != ".png" && ext != ".jpg")) {
        res.status = 404;
        return;
      }
      // For "a.jpg" this tries a.jpg, a.png, then a.svg. If none exists the path stays empty and
      // ends as a 404.
      for (const char* e : {ext.c_str(), ".png", ".svg"}) {
        file = content_ / "Texture" / (stem + e);
        if (std::filesystem::is_regular_file(file)) break;
        file.clear();
      }
    } else if (SafeName(tail)) {
      file = content_ / root / tail;
    }
    std::optional<std::string> body;
    std::string type = ContentType(file);
    if (isPicture && file.extension() == ".svg") {
      const bool jpeg = std::filesystem::path(tail).extension() == ".jpg";
      std::lock_guard lock(mutex_);  // SDL_image's SVG reader is not known to be thread-safe
      body = Rasterise(file, jpeg);
      type = jpeg ? "image/jpeg" : "image/png";
    } else if (!file.empty()) {
      body = ReadFile(file);
    }
    if (!body) {
      res.status = 404;
      res.set_content("not here", "text/plain");
      return;
    }
    if (fault == Fault::CutMidBody) {
      // The provider runs after this handler has returned, so it shares ownership of the body. Of
      // 1000 announced bytes it sends 500, and the next call, at offset 500, breaks off.
      auto shared = std::make_shared<std::string>(std::move(*body));
      res.set_content_provider(shared->size(), type, [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;  // the rest never comes: the connection closes
        sink.write(shared->data(), shared->size() / 2);
        return true;
      });
      return;
    }
    res.set_content(std::move(*body), type);
  });
}

}  // namespace adserver
