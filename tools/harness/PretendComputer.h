// A computer that opens nothing, reaches no network and tells the time by the game's own clock.
#pragma once

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/scene/Engine.h"
#include "platform/desktop/Computer.h"

namespace harness {

class PretendComputer : public platform::Computer, private platform::Http {
 public:
  explicit PretendComputer(const engine::Engine& engine) : engine_(engine) {}

  bool open(const std::string& url) override {
    if (works) opened.push_back(url);
    return works;
  }
  bool copyToClipboard(const std::string& text) override {
    if (works) clipboard = text;
    return works;
  }
  std::tm localTime() const override {
    const std::time_t now = launchTime + engine_.frame() / engine::framesPerSecond;
    std::tm time{};
    ::gmtime_r(&now, &time);
    return time;
  }
  Http& network() override { return *this; }

  void answerHttp(bool isError) {
    if (requests_.empty()) throw std::runtime_error("no request is waiting for an answer");
    const Answered oldest = std::move(requests_.front());
    requests_.pop_front();
    oldest(isError);
  }

  bool works = true;                    // whether it can open addresses and has a clipboard
  std::time_t launchTime = 1711972800;  // noon on 1 April 2024
  std::vector<std::string> opened;
  std::string clipboard;

 private:
  void get(std::string_view /*url*/, Answered answered) override { requests_.push_back(std::move(answered)); }

  const engine::Engine& engine_;
  std::deque<Answered> requests_;
};

}  // namespace harness
