// HTTP GET through libcurl. Each request has a thread of its own, since even a polled transfer stalls
// while it loads the certificates; the answers come in the frames of a scope, on the game's thread.
#pragma once

#include <chrono>
#include <list>

#include "engine/scene/Scope.h"
#include "platform/services/Web.h"

namespace platform {

class CurlHttp : public Http {
 public:
  explicit CurlHttp(engine::Scope& scope, std::chrono::milliseconds timeout = std::chrono::seconds(15));
  // Abandons the open requests without waiting for their servers.
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  // Whatever a server says, even "not found", is no error: the network works. An address that the
  // build leaves empty is not asked and gives no answer.
  void get(std::string_view url, Answered answered) override;

 private:
  struct Request;

  void deliverAnswers();

  std::chrono::milliseconds timeout_;
  std::list<Request> requests_;
  engine::Handle delivery_;
};

}  // namespace platform
