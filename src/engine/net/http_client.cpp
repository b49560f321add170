#include "engine/net/http_client.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/component.hpp"

namespace engine {
namespace {
HttpClient* gClient = nullptr;
std::optional<NetworkReachability> gReachability;

CURL* Easy(void* p) { return static_cast<CURL*>(p); }
CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }
}  // namespace

// --- HttpRequest -----------------------------------------------------------------------------

HttpRequest::HttpRequest(std::string url, Kind kind, Component* owner, HttpOptions options)
    : url_(std::move(url)), kind_(kind), options_(options), owner_(owner), hadOwner_(owner != nullptr) {}

HttpRequest::~HttpRequest() {
  if (easy_) curl_easy_cleanup(Easy(easy_));
}

bool HttpRequest::OwnerGone() const { return hadOwner_ && !owner_; }

void HttpRequest::Finish(Status status, std::string error) {
  if (status_ != Status::Running) return;
  status_ = status;
  error_ = std::move(error);
}

void HttpRequest::Cancel() {
  if (isDone()) return;
  if (HttpClient* client = HttpClient::Current(); client && easy_) client->Detach(*this);
  Finish(Status::Cancelled, "cancelled");
}

// --- HttpClient ------------------------------------------------------------------------------

HttpClient::HttpClient() {
  static bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (started) multi_ = curl_multi_init();
  if (!multi_) Log::Error("net: curl could not start; every request fails");
  gClient = this;
}

HttpClient::~HttpClient() {
  for (auto& r : active_) {
    Detach(*r);
    r->Finish(HttpRequest::Status::Cancelled, "cancelled: the network client stopped");
  }
  active_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
  if (gClient == this) gClient = nullptr;
}

HttpClient* HttpClient::Current() { return gClient; }

std::size_t HttpRequest::Receive(char* data, std::size_t size, std::size_t count, void* self) {
  auto* r = static_cast<HttpRequest*>(self);
  std::size_t n = size * count;
  if (r->body_.size() + n > r->options_.maxBytes) {
    r->overCap_ = true;
    return 0;  // curl ends the transfer with a write error
  }
  r->body_.append(data, n);
  return n;
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpRequest::Kind kind, Component* owner,
                                             HttpOptions options) {
  auto request = std::make_shared<HttpRequest>(url, kind, owner, options);
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    request->Finish(HttpRequest::Status::NetworkError, "no network client");
    Log::Warning("net: " + url + ": no network client");
    return request;
  }
  request->easy_ = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(options.timeoutSeconds, 0.001) * 1000));
  if (options.connectTimeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    Detach(*request);
    request->Finish(HttpRequest::Status::NetworkError, "request could not start");
    return request;
  }
  active_.push_back(request);
  return request;
}

void HttpClient::Detach(HttpRequest& request) {
  if (!request.easy_) return;
  if (multi_) curl_multi_remove_handle(Multi(multi_), Easy(request.easy_));
  curl_easy_cleanup(Easy(request.easy_));
  request.easy_ = nullptr;
}

void HttpClient::Complete(HttpRequest& r, int curlCode) {
  using Status = HttpRequest::Status;
  curl_easy_getinfo(Easy(r.easy_), CURLINFO_RESPONSE_CODE, &r.responseCode_);
  Detach(r);
  auto code = static_cast<CURLcode>(curlCode);
  if (r.overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
    r.body_.clear();
    r.Finish(Status::NetworkError, fmt::format("response larger than {} bytes", r.options_.maxBytes));
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.Finish(Status::NetworkError, fmt::format("timed out after {:g} s", r.options_.timeoutSeconds));
  } else if (code != CURLE_OK) {
    r.Finish(Status::NetworkError, curl_easy_strerror(code));
  } else if (r.responseCode_ >= 400) {
    r.Finish(Status::HttpError, fmt::format("HTTP {}", r.responseCode_));
  } else if (r.kind_ == HttpRequest::Kind::Picture) {
    std::string error;
    r.picture_ = Picture::Decode(r.body_, error);
    if (r.picture_) r.Finish(Status::Succeeded, "");
    else r.Finish(Status::BadData, error);
  } else {
    r.Finish(Status::Succeeded, "");
  }
  if (!r.succeeded()) Log::Warning("net: " + r.url_ + ": " + r.error_);
}

void HttpClient::Poll() {
  if (!multi_ || active_.empty()) return;
  for (auto& r : active_) {
    if (r->isDone() || !r->OwnerGone()) continue;
    Detach(*r);
    r->Finish(HttpRequest::Status::Cancelled, "cancelled: its owner is gone");
  }
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    HttpRequest* r = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
    if (r) Complete(*r, msg->data.result);
  }
  for (auto& r : active_) {
    if (r->isDone() || !r->easy_) continue;
    curl_off_t total = 0, now = 0;
    curl_easy_getinfo(Easy(r->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    curl_easy_getinfo(Easy(r->easy_), CURLINFO_SIZE_DOWNLOAD_T, &now);
    r->progress_ = total > 0 ? std::min(0.99f, static_cast<float>(now) / static_cast<float>(total)) : 0.0f;
  }
  std::erase_if(active_, [](const std::shared_ptr<HttpRequest>& r) { return r->isDone(); });
}

// --- Http ------------------------------------------------------------------------------------

std::shared_ptr<HttpRequest> Http::Start(const std::string& url, HttpRequest::Kind kind, Component* owner, HttpOptions options) {
  if (HttpClient* client = HttpClient::Current()) return client->Get(url, kind, owner, options);
  auto request = std::make_shared<HttpRequest>(url, kind, owner, options);
  Log::Warning("net: " + url + ": no network client");
  request->Finish(HttpRequest::Status::NetworkError, "no network client");
  return request;
}

std::shared_ptr<HttpRequest> Http::GetText(const std::string& url, Component* owner, HttpOptions options) {
  return Start(url, HttpRequest::Kind::Text, owner, options);
}

std::shared_ptr<HttpRequest> Http::GetPicture(const std::string& url, Component* owner, HttpOptions options) {
  return Start(url, HttpRequest::Kind::Picture, owner, options);
}

NetworkReachability Http::reachability() { return gReachability.value_or(NetworkReachability::ViaLocalNetwork); }
void Http::SetReachability(std::optional<NetworkReachability> answer) { gReachability = answer; }

}  // namespace engine
