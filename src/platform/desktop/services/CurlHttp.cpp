/*
 * Runs each GET on a worker thread and brings its result back to the game's thread. get() lists a
 * request and starts its worker, which reports by setting the request's atomic outcome.
 * deliverAnswers() runs in the frames, takes out the requests that are no longer open and calls
 * their listeners. The workers never touch the list itself, so it needs no lock.
 */
#include "platform/desktop/services/CurlHttp.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/desktop/services/Libcurl.h"

namespace platform {
namespace {

enum class Outcome { open, answered, failed };

constexpr int longestPollMs = 1000;

// Without a write function libcurl would print the body to standard output. Returning less than it
// was given would abort the transfer as an error.
std::size_t discard(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) {
  return size * count;
}

// Certificates are checked and redirects are not followed, as libcurl has it by default.
void configure(const Libcurl& curl, CURL* transfer, const std::string& url,
               std::chrono::milliseconds timeout) {
  curl.easySetopt(transfer, CURLOPT_URL, url.c_str());
  curl.easySetopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easySetopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl.easySetopt(transfer, CURLOPT_WRITEFUNCTION, discard);
  // Signals are for the whole process, so libcurl must not use them for timeouts in a worker
  // thread.
  curl.easySetopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl.easySetopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name look-up that hangs
}

// Through the multi interface, which alone can be woken from its wait.
Outcome fetch(const Libcurl& curl, const std::string& url, std::chrono::milliseconds timeout,
              const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(curl.multiCleanup)> driver(curl.multiInit(), curl.multiCleanup);
  const std::unique_ptr<CURL, decltype(curl.easyCleanup)> transfer(curl.easyInit(), curl.easyCleanup);
  if (!driver || !transfer) return Outcome::failed;
  configure(curl, transfer.get(), url, timeout);
  curl.multiAddHandle(driver.get(), transfer.get());

  // Declared last, so it is unregistered before the handle that it wakes is cleaned up. If the
  // stop has come already, it runs at once.
  const std::stop_callback wake(stop, [&] { curl.multiWakeup(driver.get()); });
  int running = 0;
  while (curl.multiPerform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl.multiPoll(driver.get(), nullptr, 0, longestPollMs, nullptr);
  }

  int unread = 0;
  // A transfer that was stopped midway has no report and counts as failed.
  const CURLMsg* report = curl.multiInfoRead(driver.get(), &unread);
  const Outcome outcome = report && report->data.result == CURLE_OK ? Outcome::answered : Outcome::failed;
  curl.multiRemoveHandle(driver.get(), transfer.get());
  return outcome;
}

}  // namespace

struct CurlHttp::Request {
  Answered answered;
  std::atomic<Outcome> outcome = Outcome::open;
  std::jthread worker;  // last, so that it is stopped and joined first
};

CurlHttp::CurlHttp(engine::Scope& scope, std::chrono::milliseconds timeout)
    : timeout_(timeout), delivery_(scope.onFrame([this] { deliverAnswers(); })) {}

CurlHttp::~CurlHttp() { delivery_.cancel(); }

void CurlHttp::get(std::string_view url, Answered answered) {
  if (url.empty()) return;
  // The worker holds a reference to this element. A list never moves its elements, so later
  // requests leave it valid.
  Request& request = requests_.emplace_back();
  request.answered = std::move(answered);
  request.worker =
      std::jthread([&request, url = std::string(url), timeout = timeout_](const std::stop_token& stop) {
        const Libcurl* curl = Libcurl::load();
        request.outcome = curl ? fetch(*curl, url, timeout, stop) : Outcome::failed;
      });
}

void CurlHttp::deliverAnswers() {
  // Set aside first, since an answer may lead to a new request.
  std::list<Request> finished;
  for (auto next = requests_.begin(); next != requests_.end();) {
    const auto request = next++;
    // Splicing moves the node without moving the request, and `next` has already stepped past it.
    if (request->outcome != Outcome::open) finished.splice(finished.end(), requests_, request);
  }
  for (const Request& request : finished) request.answered(request.outcome == Outcome::failed);
}

}  // namespace platform
