#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_request.hpp"
#include "engine/scene/engine.hpp"

namespace engine {

/// How the device reaches the network, as the game asks before it fetches.
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// HTTP GET over curl's multi interface: every request advances when the frame polls (BeginFrame),
/// never on a thread of ours. A request with an owner is cancelled once that component is destroyed.
class HttpClient final : public EngineSystem {
public:
  HttpClient();
  ~HttpClient() override;

  /// The engine's client, or nullptr.
  static HttpClient* Current();

  std::shared_ptr<HttpRequest> Get(const std::string& url, HttpRequest::Kind kind, Component* owner = nullptr,
                                   HttpOptions options = {});
  void BeginFrame() override { Poll(); }
  /// Advances every request; finished ones leave the client.
  void Poll();
  std::size_t activeCount() const { return active_.size(); }

private:
  friend class HttpRequest;
  void Complete(HttpRequest& request, int curlCode);
  void Detach(HttpRequest& request);

  void* multi_ = nullptr;  // CURLM*
  std::vector<std::shared_ptr<HttpRequest>> active_;
};

/// What game code calls.
class Http {
public:
  /// A text GET; with no client running it fails at once.
  static std::shared_ptr<HttpRequest> GetText(const std::string& url, Component* owner = nullptr, HttpOptions options = {});
  /// A picture GET, decoded (PNG, JPG) when it arrives.
  static std::shared_ptr<HttpRequest> GetPicture(const std::string& url, Component* owner = nullptr, HttpOptions options = {});

  /// ViaLocalNetwork unless set (tests, a settings switch); nothing asks the system.
  static NetworkReachability reachability();
  static void SetReachability(std::optional<NetworkReachability> answer);

private:
  static std::shared_ptr<HttpRequest> Start(const std::string& url, HttpRequest::Kind kind, Component* owner,
                                            HttpOptions options);
};

}  // namespace engine
