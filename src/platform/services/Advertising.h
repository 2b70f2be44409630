// The platform's own ads, the library that rotates banner networks, and the web popup.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace platform {

struct AdEvent {
  bool isError = false;
  std::string response{};
};

class Ads {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  virtual ~Ads() = default;

  virtual void init(std::string_view network, std::string_view applicationId, Listener listener) = 0;
  // The type is "banner" or "interstitial".
  virtual void show(std::string_view type, engine::Vec2 at) = 0;
  virtual void hide() = 0;
};

struct AdNetwork {
  std::string name{};
  int weight = 0;
  int backfillPriority = 0;
  bool enabled = true;
  bool testMode = false;
  std::string publisherId{};
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void init(engine::Vec2 bannerAt, int secondsPerAd) = 0;
  virtual void useAutoScalingForIPad() = 0;
  virtual void addNetwork(const AdNetwork& network) = 0;
  virtual void start() = 0;
  virtual void show(engine::Vec2 at) = 0;
  virtual void hide() = 0;
};

struct WebPage {
  std::string resource{};  // an HTML file among the resources
  engine::Box frame{};
  bool hasBackground = true;
  bool autoCancel = true;
};

class WebPopup {
 public:
  virtual ~WebPopup() = default;

  virtual void show(const WebPage& page) = 0;
};

}  // namespace platform
