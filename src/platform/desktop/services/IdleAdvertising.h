// The desktop has no ad network. These keep what the game has asked for, draw nothing and report
// nothing: no ad has come, and none has failed.
#pragma once

#include <optional>
#include <vector>

#include "platform/Files.h"
#include "platform/services/Advertising.h"

namespace platform {

struct AdPlacement {
  bool isShown = false;
  engine::Vec2 at{};
};

class IdleAds : public Ads {
 public:
  struct State {
    std::string network{};
    std::string type{};
    AdPlacement placement{};
  };

  void init(std::string_view network, std::string_view /*applicationId*/, Listener /*listener*/) override {
    state_.network = network;
  }
  void show(std::string_view type, engine::Vec2 at) override {
    state_.type = type;
    state_.placement = {.isShown = true, .at = at};
  }
  void hide() override { state_.placement.isShown = false; }

  const State& state() const { return state_; }

 private:
  State state_;
};

class IdleMediation : public AdMediation {
 public:
  struct State {
    std::vector<AdNetwork> networks{};
    AdPlacement banner{};
  };

  void init(engine::Vec2 bannerAt, int /*secondsPerAd*/) override { state_.banner.at = bannerAt; }
  void useAutoScalingForIPad() override {}
  void addNetwork(const AdNetwork& network) override { state_.networks.push_back(network); }
  void start() override { state_.banner.isShown = true; }
  void show(engine::Vec2 at) override { state_.banner = {.isShown = true, .at = at}; }
  void hide() override { state_.banner.isShown = false; }

  const State& state() const { return state_; }

 private:
  State state_;
};

class IdleWebPopup : public WebPopup {
 public:
  struct State {
    WebPage page{};
    std::optional<std::string> html{};  // nothing until a page that exists is shown
  };

  explicit IdleWebPopup(const Files& files) : files_(files) {}

  void show(const WebPage& page) override {
    state_ = {.page = page, .html = files_.read(Directory::resources, page.resource)};
  }

  const State& state() const { return state_; }

 private:
  const Files& files_;
  State state_;
};

}  // namespace platform
