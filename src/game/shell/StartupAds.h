// Sets up the platform's ads and the mediated banner at launch.
#pragma once

#include "game/shell/Context.h"

namespace game {

class StartupAds {
 public:
  StartupAds(Scope& application, const Context& context);
  ~StartupAds() { safeCancel(retry_); }
  StartupAds(const StartupAds&) = delete;
  StartupAds& operator=(const StartupAds&) = delete;

 private:
  void showStartupAd(std::string_view type);
  void adListener(const platform::AdEvent& event);

  Timers& timers_;
  platform::Ads& ads_;
  platform::Console& console_;
  Handle retry_;
};

}  // namespace game
