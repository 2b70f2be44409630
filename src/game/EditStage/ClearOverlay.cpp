/*
 * Puts the cleared-stage screen over the running editor and can take it off again. The first hit
 * decides the result, halts play and queues the display, which then ends touches, dims the HUD,
 * zooms in on the catcher and adds the buttons. Parts that Resume must remove go into
 * goneOnResume_ and tweens it must cut short into transitions_, so a new part has to be entered
 * there as it is made.
 */
#include "game/EditStage/ClearOverlay.h"

#include "game/EditStage/EditorPicker.h"
#include "game/mechanics/Banners.h"
#include "game/mechanics/Shade.h"
#include "game/shell/LoadModule/transitNames.h"

namespace game {
namespace {

constexpr Duration openingTime = 500ms;
constexpr float shadeAlpha = 0.4f;
constexpr float closeUp = 2;
constexpr float catcherScreenX = 220;  // at scale 1

constexpr Text::Def title{.text = "Nice Pitching!!", .size = 30, .at = {240, 130}, .embossed = true};
constexpr PushButton::Def menuButton{.file = "backMenu.png", .size = {60, 60}, .at = {130, 205}};
constexpr PushButton::Def resumeButton{.file = "resume.png", .size = {40, 40}, .at = {20, 20}};
constexpr PushButton::Def restartButton{.file = "restart.png", .size = {60, 60}, .at = {202, 205}};
constexpr PushButton::Def nextButton{
    .file = "next.png", .size = {151, 125}, .pressedSize = {151, 110}, .at = {312, 205}};

}  // namespace

// Resume leaves the result as it is, so later hits stop at the first line and the screen is not
// built twice.
void ClearOverlay::catcherHit() {
  if (bench_.state.resultDecided()) return;
  bench_.state.result = Outcome::cleared;
  bench_.state.throwEnabled = false;  // an aim in progress stops following the finger
  halt_ = bench_.state.halt();
  bench_.scope.timers.after(0ms, [this] { showStageResult(); });
}

void ClearOverlay::showStageResult() {
  bench_.scope.input.endSceneTouches();  // a drag that went on would pull the view off the catcher
  moveMediatedBanner(context_, {80, 230});
  hud_.withdrawAdBand();
  context_.services.ads.hide();
  bench_.panels.hideEditPanels();
  bench_.scope.sounds.play("start.wav");
  hud_.pauseButton().hide();

  Rect& shade = addShade(hudGroup_, 0);
  holdBackTouches(shade);
  // The side panel's tools, the picker button and the toolbar, are drawn in front of the shade, so they
  // need a cover of their own.
  const Box tools = enclosure(Box::around(backPackBtn.at, backPackBtn.size), toolbar_.area());
  holdBackTouches(sidePanel_.add<Rect>({.box = tools, .fill = transparent}));

  Tweens& tweens = bench_.scope.tweens;
  const Vec2 catcher = catcher_.position();
  // At scale 2 a catcher at (1000, 200) gives the world the position (-1560, -200). The catcher is
  // then drawn at 2 * 1000 - 1560 = 440 across and 2 * 200 - 200 = 200 down, its own height.
  const Vec2 onCatcher{closeUp * (catcherScreenX - catcher.x), -catcher.y};
  tweens.to(shade, {.alpha = shadeAlpha}, openingTime);
  transitions_.push_back(
      tweens.to(bench_.worldGroup, {.position = onCatcher, .scale = closeUp}, openingTime));

  hudGroup_.add<Text>(title);
  PushButton& menu = addWayOut(menuButton, [this] {
    context_.scenes.change(LoadModule::loadMainMenu);
    context_.services.ads.hide();
  });
  goneOnResume_.emplace_back(menu);
  goneOnResume_.emplace_back(hudGroup_.add<PushButton>(resumeButton, [this] { resume(); }));
  PushButton& restart = addWayOut(restartButton, [this] { context_.scenes.change(LoadModule::loadEdit); });
  goneOnResume_.emplace_back(restart);
  for (PushButton* wayOut : {&menu, &restart})
    wayOut->onPress([&state = bench_.state] { state.throwEnabled = false; });
  // The slot is captured when the screen opens, so pressing Next twice on slot 5 still gives 6,
  // not 7.
  next_ = addWayOut(nextButton, [this, slot = context_.shared.EditStageNumber.number()] {
    context_.shared.EditStageNumber = slot + 1;
    context_.scenes.change(LoadModule::loadEdit);
  });
}

void ClearOverlay::holdBackTouches(Node& cover) {
  cover.onTouch([](const Touch&) { return Reply::keep; });
  goneOnResume_.emplace_back(cover);
}

// Takes the look by value so that it can start invisible and fade in. The caller decides whether
// the button goes into goneOnResume_, since Next does not.
PushButton& ClearOverlay::addWayOut(PushButton::Def look, Action leave) {
  look.alpha = 0;
  auto& button = hudGroup_.add<PushButton>(look, [this, leave = std::move(leave)] {
    bench_.scope.sounds.play("click.wav");
    leave();
  });
  transitions_.push_back(bench_.scope.tweens.to(button, {.alpha = 1}, openingTime));
  return button;
}

// The title and a faint Next stay on purpose: the stage remains cleared.
void ClearOverlay::resume() {
  moveMediatedBanner(context_, {160, -270});
  hud_.pauseButton().show();
  // Cancelled before the values below are set, or an unfinished zoom or fade would go on
  // overwriting them.
  for (const Handle& transition : transitions_) safeCancel(transition);
  for (const Ref<Node>& part : std::exchange(goneOnResume_, {})) safeRemove(part);
  if (next_) next_->setAlpha(0.5f);

  bench_.worldGroup.setScale(1);
  // The view returns to the catcher, not to where it was before the hit: a catcher at x 1000 gives
  // -780, which draws it at 220.
  bench_.worldGroup.setPosition({catcherScreenX - catcher_.position().x, 0});
  bench_.state.throwEnabled = true;
  bench_.state.panEnabled = true;
  halt_.reset();
}

}  // namespace game
