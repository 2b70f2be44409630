// The real browser, mail program, clipboard, clock and network.
#pragma once

#include "platform/desktop/Computer.h"
#include "platform/desktop/services/CurlHttp.h"

namespace platform {

class ThisComputer : public Computer {
 public:
  // The network's answers come in the frames of `application`.
  explicit ThisComputer(engine::Scope& application) : network_(application) {}

  bool open(const std::string& url) override;
  bool copyToClipboard(const std::string& text) override;
  std::tm localTime() const override;
  Http& network() override { return network_; }

 private:
  CurlHttp network_;
};

}  // namespace platform
