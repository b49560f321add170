/*
 * Checks fetching over HTTP and picture decoding against a real server on the loopback address,
 * with no outside network. Small encoders build PNG, JPEG and BMP bytes in memory, which feed the
 * decoder directly or are served by the fixture. The server answers on its own thread, while
 * requests advance on the test thread as frames run, so a test starts a request, pumps frames
 * until it ends and then reads its status, text or picture. Shared between the two threads are the
 * picture bytes, set before the server starts, and an atomic flag that lets a slow handler finish
 * early.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <SDL.h>
#include <SDL_image.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/http_client.hpp"
#include "engine/object/game_object.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// A 3 x 2 PNG with a known top-left pixel, made with SDL2_image.
std::string MakePng() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  // Only the first byte, the red of the top-left pixel, differs from the fill. RGBA32 names the
  // byte order in memory, so this holds on any endianness.
  static_cast<Uint8*>(s->pixels)[0] = 200;
  std::vector<char> buffer(4096);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The last argument 0 keeps the stream open, because its position is read next to learn how many
  // bytes were written.
  IMG_SavePNG_RW(s, rw, 0);
  auto size = static_cast<std::size_t>(SDL_RWtell(rw));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buffer.data(), size);
}

/// A w x h picture saved by SDL2_image as "png", "jpg" or "bmp".
std::string Encode(const char* format, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  std::vector<char> buffer(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  std::string f = format;
  // An unknown format name falls through to BMP.
  if (f == "png") IMG_SavePNG_RW(s, rw, 0);
  else if (f == "jpg") IMG_SaveJPG_RW(s, rw, 0, 90);
  else SDL_SaveBMP_RW(s, rw, 0);
  auto size = static_cast<std::size_t>(SDL_RWtell(rw));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buffer.data(), size);
}

// Writes v at offset at with the highest byte first, as PNG stores its integers. For 30000, which
// is 0x7530, the bytes are 00 00 75 30.
void SetBe32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
}

// Each refusal is matched against its reason, so an input rejected on other grounds than the
// intended one still fails the test.
TEST(PictureDecode, OnlyPngAndJpegOfASaneSizeAreDecoded) {
  std::string error;
  // Only the dimensions are compared, since JPEG is lossy and the colours may shift.
  auto jpg = Picture::Decode(Encode("jpg", 5, 4), error);
  ASSERT_TRUE(jpg) << error;
  EXPECT_EQ(jpg->width, 5);
  EXPECT_EQ(jpg->height, 4);

  // A flat picture compresses to almost nothing: the size is judged from the header, before decoding.
  std::string bomb = Encode("png", 4, 4);
  // In a PNG the width sits at byte 16 and the height at byte 20: 8 bytes of signature, 4 of chunk
  // length and 4 of chunk type come first. The checksum of the chunk is left as it was, so the
  // expected text has to name the pixel size and not just any failure.
  SetBe32(bomb, 16, 30000);
  SetBe32(bomb, 20, 30000);
  std::string empty = Encode("png", 4, 4);
  SetBe32(empty, 16, 0);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"huge", bomb, "30000 x 30000 pixels refused"},
      {"no pixels", empty, "refused"},
      {"bmp", Encode("bmp", 4, 4), "neither PNG nor JPEG"},
      {"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='99999' height='99999'/>", "neither PNG nor JPEG"},
      {"jpeg cut before its size", Encode("jpg", 4, 4).substr(0, 30), "neither PNG nor JPEG"},
      {"nothing", "", "neither PNG nor JPEG"},
  };
  for (const Case& c : cases) {
    // Without this, a reason left by the previous case could satisfy the search below.
    error.clear();
    EXPECT_FALSE(Picture::Decode(c.bytes, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

/// Serves the fixtures on 127.0.0.1 at a free port, on a thread of the test only.
class NetTest : public testing_support::EngineTest {
protected:
  // The order matters: the routes and the picture are ready before the server listens, and binding
  // comes before the thread starts so that the port is known here. The wait at the end keeps a
  // test from sending requests before the server runs.
  void SetUp() override {
    EngineTest::SetUp();
    png_ = MakePng();
    server_.Get("/hello.txt", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello, dino", "text/plain"); });
    // The body is set as a whole, so its length goes out in the headers and a client can refuse it
    // before reading it.
    server_.Get("/big.txt", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(5000, 'x'), "text/plain"); });
    // Sends 5 parts of 1000 bytes without announcing a length, so a size cap can only be noticed
    // while the body arrives.
    server_.Get("/big-chunked.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        std::string part(1000, 'y');
        for (int i = 0; i < 5; ++i) sink.write(part.data(), part.size());
        sink.done();
        return true;
      });
    });
    server_.Get("/icon.png", [this](const httplib::Request&, httplib::Response& res) { res.set_content(png_, "image/png"); });
    server_.Get("/not-a-picture.png", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>", "image/png"); });
    // Holds the answer for up to 200 x 10 ms = 2 s, or until teardown sets the flag.
    server_.Get("/slow.txt", [this](const httplib::Request&, httplib::Response& res) {
      for (int i = 0; i < 200 && !release_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    server_.set_keep_alive_max_count(1);  // so stop() does not wait on idle connections
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The flag goes first so that a handler still sleeping returns soon. The thread must be joined
  // before the fixture is destroyed, because destroying a joinable std::thread ends the program
  // and the handlers use this object.
  void TearDown() override {
    release_ = true;
    server_.stop();
    thread_.join();
    EngineTest::TearDown();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  /// Frames, with real time between them, until the request ends (at most 5 s).
  void Wait(const std::shared_ptr<HttpRequest>& r) {
    // Running out of tries is not reported here, so the caller has to check how the request ended.
    for (int i = 0; i < 2500 && !r->isDone(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::string png_;
  // Written by the test thread and read by a server thread, hence atomic.
  std::atomic<bool> release_{false};
};

TEST_F(NetTest, TextAndErrors) {
  struct Case {
    const char* name;
    std::string path;
    HttpOptions options;
    HttpRequest::Status status;
    std::string text, error;
  };
  HttpOptions capped;
  capped.maxBytes = 1000;
  const Case cases[] = {
      {"200 text", "/hello.txt", {}, HttpRequest::Status::Succeeded, "hello, dino", ""},
      {"404", "/missing.txt", {}, HttpRequest::Status::HttpError, "", "HTTP 404"},
      {"body over the cap (length known)", "/big.txt", capped, HttpRequest::Status::NetworkError, "", "larger than 1000 bytes"},
      {"body over the cap (chunked)", "/big-chunked.txt", capped, HttpRequest::Status::NetworkError, "", "larger than 1000 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Http::GetText(Url(c.path), nullptr, c.options);
    EXPECT_FALSE(r->isDone());  // nothing happens before the frame polls
    Wait(r);
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->status(), c.status);
    if (c.status == HttpRequest::Status::Succeeded) {
      EXPECT_EQ(r->text(), c.text);
      EXPECT_EQ(r->responseCode(), 200);
    } else {
      // The message need only contain the expected text, and the same text must also reach the
      // log.
      EXPECT_NE(r->error().find(c.error), std::string::npos) << r->error();
      EXPECT_TRUE(log_->Contains(c.error));
    }
  }
  // Finished requests, failed ones included, must have left the client's active list.
  EXPECT_EQ(eng().GetSystem<HttpClient>()->activeCount(), 0u);
}

TEST_F(NetTest, ServerThatNeverAnswersTimesOut) {
  // A socket that listens but never accepts: the connection opens, no answer comes.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves the port at 0, which asks the system for a free one. getsockname
  // then fills in the port it chose, in network byte order.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
  ASSERT_EQ(listen(fd, 4), 0);
  socklen_t len = sizeof(addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  HttpOptions quick;
  // Far below the 5 s limit of Wait, so the request's own timeout is what ends it.
  quick.timeoutSeconds = 0.3;
  auto r = Http::GetText("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", nullptr, quick);
  Wait(r);
  // The socket stays open until the request has ended, as closing it earlier could give a
  // different network error.
  close(fd);
  EXPECT_TRUE(r->isNetworkError());
  EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
}

TEST_F(NetTest, RequestEndsWhenItsOwnerIsDestroyed) {
  auto* owner = GameObject::Create("panel")->AddComponent<Component>();
  // The second argument ties the request to the component, and the slow route keeps it in flight
  // while the owner is destroyed.
  auto r = Http::GetText(Url("/slow.txt"), owner);
  Frames(3);
  EXPECT_FALSE(r->isDone());
  Destroy(&owner->gameObject());
  Frames(2);
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->status(), HttpRequest::Status::Cancelled);
  EXPECT_TRUE(r->text().empty());
  EXPECT_EQ(eng().GetSystem<HttpClient>()->activeCount(), 0u);
}

TEST_F(NetTest, PictureIsDecodedToRgba) {
  auto r = Http::GetPicture(Url("/icon.png"));
  Wait(r);
  ASSERT_TRUE(r->succeeded()) << r->error();
  const Picture* p = r->picture();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->width, 3);
  EXPECT_EQ(p->height, 2);
  // 3 x 2 pixels of 4 bytes make 24. Index 4 + 1 is the green of the second pixel, which still has
  // the fill value 20.
  ASSERT_EQ(p->rgba.size(), 24u);
  EXPECT_EQ(p->rgba[0], 200);
  EXPECT_EQ(p->rgba[4 + 1], 20);
  SDL_Surface* s = p->CreateSurface();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 3);
  // The surface belongs to the caller and has to be freed.
  SDL_FreeSurface(s);

  // The server answers 200 with an image type, so the failure comes from the bytes and is BadData,
  // not an HTTP error.
  auto bad = Http::GetPicture(Url("/not-a-picture.png"));
  Wait(bad);
  EXPECT_EQ(bad->status(), HttpRequest::Status::BadData);
  EXPECT_EQ(bad->picture(), nullptr);
}

/// Awaits a request in a routine, as the game's loaders do.
class Fetcher : public Component {
public:
  std::string got;
  // The url is taken by value so that the coroutine frame holds its own copy across the
  // suspension. Passing this makes the component the owner of the request.
  Routine Fetch(std::string url) {
    auto r = Http::GetText(url, this);
    co_await r;
    got = r->succeeded() ? r->text() : "error: " + r->error();
  }
};

TEST_F(NetTest, RoutineAwaitsARequest) {
  auto* f = GameObject::Create("fetcher")->AddComponent<Fetcher>();
  f->StartRoutine(f->Fetch(Url("/hello.txt")));
  // A failure also fills the string, with an "error: " prefix, so the loop ends early either way
  // and the check below shows the reason.
  for (int i = 0; i < 2500 && f->got.empty(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(f->got, "hello, dino");
}

TEST_F(NetTest, OnlyHttpIsFetchedAndReachabilityCanBeSet) {
  auto r = Http::GetText("file:///etc/hostname");
  Wait(r);
  EXPECT_TRUE(r->isNetworkError());
  EXPECT_EQ(Http::reachability(), NetworkReachability::ViaLocalNetwork);
  Http::SetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Http::reachability(), NetworkReachability::NotReachable);
  // Ends the test with no forced value in place, as the setting is reached through a static call
  // and not through this fixture.
  Http::SetReachability(std::nullopt);
}

}  // namespace
