// The sample advertising server: serves the catalogue and top lists with our own pictures, so a
// fresh checkout shows the promotion panels. scripts/play starts it beside the game.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "ad_server.hpp"

namespace {
// A signal handler receives only the signal number, so it reaches the server through this pointer.
adserver::AdServer* gServer = nullptr;
void OnSignal(int) {
  if (gServer) gServer->Stop();
}
}  // namespace

// Exits with 2 for an unknown fault name, 1 when it cannot listen, and 0 once a signal has stopped
// the server.
int main(int argc, char** argv) {
  CLI::App cli{"Serves the sample advertising lists and pictures."};
  std::string host = "127.0.0.1";
  int port = 8765;
  std::string content = DC_AD_CONTENT_DIR;
  std::string faultName = "none";
  std::string match;
  int delayMs = 3000;
  cli.add_option("--host", host, "address to listen on");
  cli.add_option("--port", port, "port to listen on");
  cli.add_option("--content", content, "folder with ad2/, adtop/ and Texture/");
  cli.add_option("--fault", faultName,
                 "misbehave: none, delay, 404, garbage-json, wrong-types, oversized, not-a-picture, cut-mid-body");
  cli.add_option("--match", match, "only requests whose path contains this text misbehave");
  cli.add_option("--delay-ms", delayMs, "how long the delay fault waits");
  // This macro returns from main by itself on bad options or --help.
  CLI11_PARSE(cli, argc, argv);

  auto fault = adserver::ParseFault(faultName);
  if (!fault) {
    std::fprintf(stderr, "ad_server: unknown fault %s\n", faultName.c_str());
    return 2;
  }
  adserver::AdServer server(content);
  // An empty match applies the fault to every request.
  if (*fault != adserver::Fault::None) server.SetFault(*fault, match, delayMs);
  // Set before the handlers are installed, so a signal finds the server.
  gServer = &server;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("ad_server: serving %s on http://%s:%d\n", content.c_str(), host.c_str(), port);
  // Listen blocks, and piped output is buffered, so without the flush the address line could stay
  // unseen while the server runs.
  std::fflush(stdout);
  if (!server.Listen(host, port)) {
    std::fprintf(stderr, "ad_server: cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  return 0;
}
