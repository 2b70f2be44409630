#include "platform/desktop/services/CurlHttp.h"

#include <curl/curl.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/core/Owned.h"

namespace platform {
namespace {

using engine::Owned;

enum class Outcome { open, answered, failed };

constexpr int longestPollMs = 1000;

std::size_t discard(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) {
  return size * count;
}

// Certificates are checked and redirects are not followed, as libcurl has it by default.
void configure(CURL* transfer, const std::string& url, std::chrono::milliseconds timeout) {
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, discard);
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name look-up that hangs
}

// Through the multi interface, which alone can be woken from its wait.
Outcome fetch(const std::string& url, std::chrono::milliseconds timeout, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
  const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
  if (!driver || !transfer) return Outcome::failed;
  configure(transfer.get(), url, timeout);
  curl_multi_add_handle(driver.get(), transfer.get());

  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
  int running = 0;
  while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(driver.get(), nullptr, 0, longestPollMs, nullptr);
  }

  int unread = 0;
  const CURLMsg* report = curl_multi_info_read(driver.get(), &unread);
  const Outcome outcome = report && report->data.result == CURLE_OK ? Outcome::answered : Outcome::failed;
  curl_multi_remove_handle(driver.get(), transfer.get());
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

CurlHttp::~CurlHttp() {
  delivery_.cancel();
  requests_.clear();
  if (curlStarted_) curl_global_cleanup();
}

void CurlHttp::get(std::string_view url, Answered answered) {
  if (url.empty()) return;
  if (!curlStarted_) curlStarted_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  Request& request = requests_.emplace_back();
  request.answered = std::move(answered);
  request.worker =
      std::jthread([&request, url = std::string(url), timeout = timeout_](const std::stop_token& stop) {
        request.outcome = fetch(url, timeout, stop);
      });
}

void CurlHttp::deliverAnswers() {
  // Set aside first, since an answer may lead to a new request.
  std::list<Request> finished;
  for (auto next = requests_.begin(); next != requests_.end();) {
    const auto request = next++;
    if (request->outcome != Outcome::open) finished.splice(finished.end(), requests_, request);
  }
  for (const Request& request : finished) request.answered(request.outcome == Outcome::failed);
}

}  // namespace platform
