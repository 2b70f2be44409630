/*
 * Builds the rules page between two layers, the wall behind and the back button in front, and lets
 * all of them enter together. Sideways swipes go to the pager, while a swipe up or down sends
 * everything off and changes to the main menu.
 */
#include "game/OtherScene/Manual.h"

#include "game/OtherScene/rulesPage.h"
#include "game/mechanics/sideScene/backButton.h"
#include "game/mechanics/sideScene/opening.h"
#include "game/mechanics/sideScene/slides.h"
#include "game/mechanics/sideScene/wall.h"
#include "game/mechanics/urawaza.h"
#include "game/shell/LoadModule/transitNames.h"

namespace game {
namespace {

constexpr Gradient backdrop{.from = white, .to = grey(120)};
// The page waits at y 1010 until the entrance tween brings it to 50.
constexpr Box frameBeforeEntrance{80, 1010, 4800, 220};
constexpr int pageCount = 2;  // the second is empty, and kept on purpose

}  // namespace

// Members are initialised in the order the header declares them, which here is also the order from
// back to front. Moving buttonLayer_ before scrollView_ would put the button behind the page.
Manual::Manual(Scope& scope, const Context& context)
    : scope_(scope),
      scenes_(context.scenes),
      layer_(sideScene::open(scope, context, backdrop)),
      scrollView_(scope.view.add<ScrollView>({.frame = frameBeforeEntrance, .scrollsDown = true})),
      buttonLayer_(scope.view.addGroup()),
      pager_(scope, context.console, scrollView_, pageCount) {
  Image& logo = sideScene::addWall(layer_, 40);
  sideScene::addBackButton(buttonLayer_, scope, context);
  addRulesPage(scrollView_.content(), context.system);
  scrollView_.onSwipe([this](Swipe direction) {
    direction == Swipe::up || direction == Swipe::down ? throwAway() : pager_.swipe(direction);
  });

  for (Group* layer : {&layer_, &buttonLayer_}) sideScene::slideIn(scope, *layer);
  entrance_ = scope.tweens.to(scrollView_, {.y = 50, .alpha = 0.8f}, 1500ms, Ease::inOutExpo);
  addUrawaza(scope, context, logo);
}

void Manual::throwAway() {
  scrollView_.onSwipe({});  // the scene is left once
  entrance_.cancel();       // or it would fetch the page back
  scope_.sounds.play("close.wav");
  // The page needs 100 ms to drop, so it is gone well before the scene changes.
  scope_.timers.after(500ms, [this] { scenes_.change(LoadModule::loadMainMenu); });
  scope_.tweens.to(scrollView_, {.y = 7000}, 100ms, Ease::inOutExpo);
  for (Group* layer : {&layer_, &buttonLayer_}) sideScene::slideOut(scope_, *layer);
}

}  // namespace game
