#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/picture.hpp"
#include "engine/object/handle.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class Component;

struct HttpOptions {
  double timeoutSeconds = 15;         ///< the whole request, real time
  double connectTimeoutSeconds = 0;   ///< reaching the server; 0 leaves it to the whole-request limit
  std::size_t maxBytes = 16u << 20;   ///< a longer body fails the request
};

/// One HTTP GET, sent by the HttpClient and advanced once a frame; a routine can co_await it. It ends
/// as a success (2xx), an HTTP error (status 400 and above), a network error (no answer, time-out,
/// body over the cap), bad data (a picture that does not decode) or cancelled (its owner is gone).
class HttpRequest final : public AsyncOperation {
public:
  enum class Kind { Text, Picture };
  enum class Status { Running, Succeeded, HttpError, NetworkError, BadData, Cancelled };

  HttpRequest(std::string url, Kind kind, Component* owner, HttpOptions options);
  ~HttpRequest() override;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool isDone() const override { return status_ != Status::Running; }
  float progress() const override { return isDone() ? 1.0f : progress_; }
  Status status() const { return status_; }
  bool succeeded() const { return status_ == Status::Succeeded; }
  bool isHttpError() const { return status_ == Status::HttpError; }
  bool isNetworkError() const { return status_ == Status::NetworkError; }
  /// "" on success; otherwise why, for the log.
  const std::string& error() const { return error_; }
  long responseCode() const { return responseCode_; }
  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }

  /// The body (text requests; a picture request's raw bytes).
  const std::string& text() const { return body_; }
  /// The decoded picture of a successful picture request, else nullptr.
  const Picture* picture() const { return picture_ ? &*picture_ : nullptr; }

  /// Ends the request now, as cancelled; nothing more arrives.
  void Cancel();

private:
  friend class HttpClient;
  friend class Http;
  void Finish(Status status, std::string error);
  /// curl's write callback: appends to the body, or stops the transfer at the cap.
  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);
  bool OwnerGone() const;

  std::string url_;
  Kind kind_;
  HttpOptions options_;
  Handle<Component> owner_;
  bool hadOwner_ = false;
  void* easy_ = nullptr;  // CURL*, while it runs
  Status status_ = Status::Running;
  std::string error_;
  long responseCode_ = 0;
  std::string body_;
  bool overCap_ = false;
  float progress_ = 0;
  std::optional<Picture> picture_;
};

}  // namespace engine
