/*
 * Tests CurlHttp over real loopback connections. A test starts a request with get, plays the
 * server's part itself step by step, and then plays game frames until the listener has noted its
 * outcome. The list of outcomes holds one flag for each answer, true for an error, so its length
 * shows how many answers came and its content how they ended. The server and the client share one
 * process, and the waits have a time limit so that a fault ends in a failure and not in a hang.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "PythonScript.h"
#include "platform/desktop/services/CurlHttp.h"
#include "support/Sandbox.h"

namespace test {
namespace {

using platform::CurlHttp;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Reached only when something is wrong.
constexpr std::chrono::milliseconds patience = 60s;

// A port on the loopback address. It refuses until it listens, and then says only what it is told to.
class Server {
 public:
  // Port 0 lets the system pick a free port, and getsockname then reads back which one it was, so
  // tests that run side by side do not collide.
  Server() {
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~Server() {
    ::close(socket_);
    if (client_ >= 0) ::close(client_);
  }

  std::string url(std::string_view scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}/probe", scheme, port_);
  }
  void listen() const { ::listen(socket_, 1); }
  // A connection that waits to be accepted makes the listening socket readable, so this sees a
  // caller without accepting it or waiting.
  bool hasCaller() const { return isReadable(socket_, 0ms); }

  std::string takeRequest() {
    // A bare accept would block for good if nobody connected, so the wait comes first and gives up
    // with an exception.
    if (!isReadable(socket_, patience)) throw std::runtime_error("nobody called");
    client_ = ::accept(socket_, nullptr, nullptr);
    // A GET ends with the blank line after its headers. If the client hangs up before that,
    // value() throws.
    std::string request;
    while (!request.ends_with("\r\n\r\n")) request += nextByte().value();
    return request;
  }
  // The connection stays open after the answer, so Content-Length is what tells the client where
  // the body ends. MSG_NOSIGNAL keeps a client that has already hung up from killing the test with
  // SIGPIPE.
  void answer(std::string_view status, std::string_view body) const {
    const std::string text =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    ::send(client_, text.data(), text.size(), MSG_NOSIGNAL);
  }
  // Nothing once the client has hung up.
  std::optional<char> nextByte() const {
    if (!isReadable(client_, patience)) throw std::runtime_error("the client neither speaks nor hangs up");
    char byte = 0;
    return ::read(client_, &byte, 1) == 1 ? std::optional(byte) : std::nullopt;
  }

 private:
  static bool isReadable(int socket, std::chrono::milliseconds wait) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    // A hang-up also makes poll return 1, which lets nextByte go on to its read and report the end
    // of the connection.
    return ::poll(&watched, 1, static_cast<int>(wait.count())) == 1;
  }

  int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int client_ = -1;
  int port_ = 0;
};

class CurlHttpTest : public testing::Test {
 protected:
  // Keeps a proxy that is set in the developer's environment from coming between the client and
  // the loopback server.
  CurlHttpTest() { ::setenv("no_proxy", "127.0.0.1", 1); }

  CurlHttp::Answered note() {
    return [this](bool isError) { errors.push_back(isError); };
  }
  // Returns quietly at the deadline, and the expectation that follows then fails. The short sleep
  // gives the network real time, since frames alone could run through faster than an answer
  // arrives.
  void playUntilAnswers(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (errors.size() < count && std::chrono::steady_clock::now() < deadline) {
      game.frames(1);
      std::this_thread::sleep_for(1ms);
    }
  }

  Sandbox game;
  Server server;
  std::vector<bool> errors;
  // Declared last so that it is destroyed first, while the list, the server and the engine still
  // exist. It is optional so that a test can end it early or build another, and a day's limit
  // keeps time-outs out of the other tests.
  std::optional<CurlHttp> http{std::in_place, game.engine().application(), 24h};
};

TEST_F(CurlHttpTest, AnyAnswerProvesTheConnectionAndItsBodyIsThrownAway) {
  server.listen();
  http->get(server.url(), note());
  EXPECT_THAT(server.takeRequest(), StartsWith("GET /probe HTTP/1.1\r\n"));
  game.frames(10);
  EXPECT_THAT(errors, IsEmpty());

  // Without a write function libcurl prints a body to standard output, which is why that is
  // captured here. A 404 still counts as no error.
  testing::internal::CaptureStdout();
  server.answer("404 Not Found", std::string(100'000, 'x'));
  playUntilAnswers(1);
  game.frames(10);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_THAT(errors, ElementsAre(false));
}

// The server does not listen, so both connections are refused. The second request starts inside
// the listener of the first, which must work while that answer is still being delivered.
TEST_F(CurlHttpTest, ARefusalIsAnErrorWhoseListenerMayAskAgain) {
  http->get(server.url(), [&](bool isError) {
    errors.push_back(isError);
    http->get(server.url(), note());
  });
  EXPECT_THAT(errors, IsEmpty());
  playUntilAnswers(2);
  EXPECT_THAT(errors, ElementsAre(true, true));
}

TEST_F(CurlHttpTest, ASilentServerTimesOut) {
  http.emplace(game.engine().application(), 50ms);
  // The system completes the connection although the test does not accept it, so the client waits
  // for an answer and is not refused.
  server.listen();
  http->get(server.url(), note());
  playUntilAnswers(1);
  EXPECT_THAT(errors, ElementsAre(true));
}

TEST_F(CurlHttpTest, QuittingHangsUpOnASilentServer) {
  server.listen();
  http->get(server.url(), note());
  // Taking the request first makes sure that it is under way when the client is destroyed.
  server.takeRequest();

  http.reset();
  EXPECT_EQ(server.nextByte(), std::nullopt);
  game.frames(1);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(CurlHttpTest, AnAnswerForASceneThatHasBeenLeftIsDropped) {
  bool reachedScene = false;
  const auto guarded = game.scope().guard([&](bool) { reachedScene = true; });
  http->get(server.url(), [&](bool isError) {
    // The inner call goes through the guard of the scene that has been left and must do nothing.
    // The push after it shows that the answer did arrive.
    guarded(isError);
    errors.push_back(isError);
  });
  game.engine().scenes().change(Sandbox::name);
  playUntilAnswers(1);
  EXPECT_THAT(errors, ElementsAre(true));
  EXPECT_FALSE(reachedScene);
}

// Three requests are made and two errors are expected. The file does exist, so a client that read
// it would report success, and the server listens, so an attempt at ftp would leave a caller
// waiting.
TEST_F(CurlHttpTest, OnlyWebAddressesAreAsked) {
  server.listen();
  http->get("", note());
  http->get("file://" KRUMHOLT_SOURCE_DIR "/CMakeLists.txt", note());
  http->get(server.url("ftp"), note());
  playUntilAnswers(2);
  EXPECT_THAT(errors, ElementsAre(true, true));
  EXPECT_FALSE(server.hasCaller());
}

TEST_F(CurlHttpTest, ACertificateThatNobodyVouchesForIsAnError) {
  // Declared before the script, so that the folder outlasts the process that uses it.
  const harness::TemporaryDirectory keys;
  PythonScript untrusted("untrusted_server.py", keys.path());
  http->get("https://127.0.0.1:" + untrusted.readLine(), note());
  playUntilAnswers(1);
  EXPECT_THAT(errors, ElementsAre(true));
  // The script prints its port first and later the alert that the client sent. The alert shows
  // that the certificate was the reason, and not a failed connection.
  EXPECT_EQ(untrusted.readLine(), "TLSV1_ALERT_UNKNOWN_CA");
}

}  // namespace
}  // namespace test
