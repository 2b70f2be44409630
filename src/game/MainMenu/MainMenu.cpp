#include "game/MainMenu/MainMenu.h"

#include "game/MainMenu/Background.h"
#include "game/MainMenu/FirstRun.h"
#include "game/MainMenu/HiddenTricks.h"
#include "game/MainMenu/Intro.h"
#include "game/MainMenu/StagePageStrip.h"
#include "game/mechanics/Banners.h"
#include "game/mechanics/GravityMode.h"
#include "game/shell/LoadModule/transitNames.h"

namespace game {
namespace {

// A strip's pages are translucent: at full strength the logo and the hint would read through them.
constexpr Dimming underStrip{.dimmest = 0.12f, .time = 300ms};

}  // namespace

MainMenu::MainMenu(Scope& scope, const Context& context)
    : scope_(scope),
      context_(context),
      settings_(takeOverSettings(scope, context, hintGroup_)),
      buttons_(scope.tweens, menuGroup_, context.system, lookOf(settings_),
               {.play = opening(stageStrip),
                .training = opening(trainingStrip),
                .stageEdit = opening(editStrip),
                .scores = leadingTo(LoadModule::loadhighScore),
                .instructions = leadingTo(LoadModule::loadManual)}),
      dock_(scope, context, dockGroup_, settings_),
      demo_(scope, demoGroup_, settings_),
      lettering_(scope.tweens, underStrip, {logoGroup_, hintGroup_}) {
  hideBanners(context);
  // A game scene entered from here falls as usual, unless the batter trick says otherwise meanwhile.
  context.shared.gravity0 = normalGravityMode;
  scope.sounds.loop("bgm.wav");
  buildBackground(scope, backgroundGroup_, lookOf(settings_));
  Node& logo = startIntro(scope, coverGroup_, logoGroup_, lookOf(settings_));
  stackLayers();
  hideCatcherTrick(demo_.catcher(), context.scenes);
  hideBatterTrick(scope, demo_.batter(), logo, context.shared);
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of an Action inside a temporary

// Back to front, whatever order the members are made in. An open strip's pages come in front of them
// all, and its dimmer and arrows in front of the logo.
void MainMenu::stackLayers() {
  for (Group* layer : {&backgroundGroup_, &demoGroup_, &menuGroup_, &hintGroup_, &dockGroup_})
    layer->toFront();
  // The intro's dark covers the buttons, but not the logo.
  coverGroup_.toFront();
  logoGroup_.toFront();
}

// The buttons that open a strip are out of reach until it closes, so at most one is ever open.
Action MainMenu::opening(const StripLayout& layout) {
  return [this, &layout] {
    scope_.sounds.play("click.wav");
    dock_.leave();
    buttons_.leave();
    lettering_.coveredBy(1);
    scope_.view.emplace<StagePageStrip>(scope_, context_, menuGroup_, layout, [this] {
      dock_.enter();
      buttons_.enter();
      lettering_.coveredBy(0);
    });
  };
}

// Once pressed, the button stays inactive for the rest of the visit: a second release before the
// scene changes is not heard.
Action MainMenu::leadingTo(std::string_view transitScene) {
  return [this, transitScene, isActive = true]() mutable {
    if (!isActive) return;
    isActive = false;
    scope_.sounds.play("click.wav");
    context_.scenes.change(transitScene);
  };
}

}  // namespace game
