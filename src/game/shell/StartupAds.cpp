/*
 * Launches the ads by one of two paths, chosen by device: an iPhone gets a banner, any other
 * device an off-screen web page and an interstitial. Mediation is then started on both paths. Only
 * the interstitial's path has a listener, and an error reported to it leads to a new request
 * through the timer in `retry_`, which the destructor cancels.
 */
#include "game/shell/StartupAds.h"

namespace game {
namespace {

constexpr Duration retryDelay = 1s;

void startMediation(platform::AdMediation& mediation, std::string_view publisherId) {
  mediation.init({80, 450}, 60);
  mediation.useAutoScalingForIPad();
  mediation.addNetwork({.name = "admob",
                        .weight = 20,
                        .backfillPriority = 1,
                        .enabled = true,
                        .testMode = false,
                        .publisherId = std::string(publisherId)});
  mediation.start();
}

}  // namespace

StartupAds::StartupAds(Scope& application, const Context& context)
    : timers_(application.timers), ads_(context.services.ads), console_(context.console) {
  if (context.system.isIPhone()) {
    ads_.init("iads", "KrumholtVS.Pobbler", {});
    ads_.show("banner", {0, 70});
  } else {
    // The page lies outside the screen on purpose.
    context.services.webPopup.show({.resource = "adNend.html",
                                    .frame = {1125, 1125, 320, 60},
                                    .hasBackground = false,
                                    .autoCancel = false});
    ads_.init("admob", context.build.startupPublisherId,
              [this](const platform::AdEvent& event) { adListener(event); });
    showStartupAd("interstitial");
  }
  startMediation(context.services.mediation, context.build.mediationPublisherId);
}

void StartupAds::showStartupAd(std::string_view type) { ads_.show(type, {0, 288}); }

// Asks again without limit, but from a timer: a network that fails at once would otherwise recurse.
void StartupAds::adListener(const platform::AdEvent& event) {
  console_.print("Message received from the ads library: " + event.response);
  // An error that arrives while a request is already waiting is only printed, so a burst of errors
  // within the one second still leads to a single new request.
  if (event.isError && !retry_.isPending()) {
    retry_ = timers_.after(retryDelay, [this] { showStartupAd("interstitial"); });
  }
}

}  // namespace game
