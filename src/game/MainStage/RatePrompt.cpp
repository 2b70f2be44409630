/*
 * Shows a rating alert on about one call in twenty for as long as backPackUnlock is false. YES and
 * NO both set and save that flag, which stops further prompts, and YES opens the store page as
 * well; "later" leaves it unset, so another call may ask again.
 */
#include "game/MainStage/RatePrompt.h"

#include <string>

namespace game {
namespace {

constexpr int clearsPerPrompt = 20;
constexpr platform::LocalizedText title{"Rate this app", "このゲームを評価して頂けませんか？"};
constexpr platform::LocalizedText message{
    "If you enjoy this game,would you mind taking a moment to rate it? It won't take more than a minute. "
    "Thanks for your support!",
    "このアプリで遊んでくれてありがとうございます！このゲームが気に入ったならレビューを書いて頂けませんか？"};

// The values follow the order of the alert's button list, so the two must change together.
enum Answer { yes = 1, no, later };

void ratePopUp(Scope& scope, const Context& context, Settings& settings) {
  const auto answered = [&scope, &context, &settings](int answer) {
    if (answer == yes || answer == no) {  // on purpose: the reward is for answering, not for rating
      settings.backPackUnlock = true;
      settings.saveSettings();
    }
    scope.sounds.play("click.wav");
    if (answer == yes) context.services.browser.openUrl(context.build.storeUrl);
  };
  context.services.alerts.show({.title = std::string(context.system.localizedText(title)),
                                .message = std::string(context.system.localizedText(message)),
                                .buttons = {"YES", "NO", "later"}},
                               scope.guard(answered));
}

}  // namespace

void offerRatePrompt(Scope& scope, const Context& context, Settings& settings) {
  // The flag is tested first, so no number is drawn once it is set.
  if (settings.backPackUnlock == false && scope.random.between(1, clearsPerPrompt) == 1)
    ratePopUp(scope, context, settings);
}

}  // namespace game
