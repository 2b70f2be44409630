/*
 * Lays the result of a cleared stage over the HUD, and clears most of it away again when the
 * player wants to look at the stage. The constructor builds everything, reusing the HUD's own
 * score text as the total, and files the nodes in two lists. `stepAside` hides those in
 * `covering_` and dims those in `buttonRow_`, while the score and its badge shrink into a corner.
 */
#include "game/MainStage/ClearScreen.h"

#include "game/MainStage/ResultTexts.h"
#include "game/mechanics/Shade.h"
#include "game/mechanics/TextGradients.h"

namespace game {
namespace {

constexpr Duration fadeTime = 500ms;
constexpr Duration stepAsideTime = 60ms;

constexpr Vec2 bestScoreRight{415, 45};
constexpr Vec2 totalLeft{72, 153};
constexpr Vec2 totalLeftAside{48, 21};
constexpr Vec2 tallyTopLeft{73, 173};
constexpr Vec2 badgeOffset{26, -4};  // from the end of the total
constexpr Gradient totalGradient{.from = {255, 255, 220}, .to = {255, 190, 20}};

constexpr float rowY = 271;
constexpr Vec2 nextSize{141.5f, 125};
// Dividing by less than 1 makes the pressed size larger, about 157 by 132, so this button swells
// under the finger.
constexpr PushButton::Def nextBtn{.id = "NextButton",
                                  .file = "next.png",
                                  .size = nextSize,
                                  .pressedSize = {nextSize.x / 0.9f, nextSize.y / 0.95f},
                                  .at = {126, rowY}};
constexpr PushButton::Def twitterBtn{
    .file = "twitterMetal.png", .size = {50, 50}, .pressedSize = {53, 53}, .at = {225, rowY}, .alpha = 0.9f};
constexpr PushButton::Def menuBtn{
    .id = "MenuButton", .file = "backMenu.png", .size = {60, 60}, .pressedSize = {62, 62}, .at = {290, rowY}};
constexpr PushButton::Def restartBtn{.id = "RestartButton",
                                     .file = "restart.png",
                                     .size = {60, 60},
                                     .pressedSize = {62, 62},
                                     .at = {355, rowY}};
constexpr PushButton::Def viewBtn{
    .id = "RestartButton", .file = "resume.png", .size = {40, 40}, .at = pauseBtnAt};

}  // namespace

ClearScreen::ClearScreen(Scope& scope, Group& hudGroup, const platform::SystemInfo& system,
                         ShadowedText& scoreText, const Clear& clear, const Actions& actions)
    : scope_(scope), hudGroup_(hudGroup), scoreText_(scoreText) {
  Rect& resultShade = addShade(hudGroup, 0);
  fades_.push_back(scope.tweens.to(resultShade, {.alpha = 0.4f}, fadeTime));
  auto& resultPanel = hudGroup.add<Image>({.file = "glass.png",
                                           .size = {370, 300},
                                           .at = screenCentre,
                                           .tint = scope.random.color(grey(110), white),
                                           .alpha = 0.5f});
  // What `stepAside` will hide; the tally and the view button join the list later.
  covering_ = {resultShade, resultPanel};

  addClearTitle(hudGroup, clear.stageNumber, system);
  addButtons(actions);
  showTotal(clear);
  addBestScoreLine(hudGroup, clear.bestScore, bestScoreRight, Anchor::right);
}

void ClearScreen::showTotal(const Clear& clear) {
  // Puts the label before the text already there, so this must run only once per screen.
  scoreText_.setText("Score : " + scoreText_.text());
  scoreText_.setFill(totalGradient);
  scoreText_.setScale(1);
  scoreText_.setPosition(totalLeft);
  // The score text is older than the shade and the panel, and would otherwise lie behind them.
  scoreText_.toFront();
  covering_.emplace_back(addResultTally(hudGroup_, clear.tally, tallyTopLeft));
  // The width is read after the new text and scale are set, so that the badge stands at the end of
  // the full line.
  if (clear.isNewBest())
    newBadge_.emplace(scope_, hudGroup_, totalLeft + Vec2{scoreText_.width(), 0} + badgeOffset);
}

void ClearScreen::addButtons(const Actions& actions) {
  auto& next = fadeIn(hudGroup_.add<PushButton>(nextBtn, actions.next));
  // Does not fade in: `fadeIn` would end at an alpha of 1 rather than this button's 0.9.
  auto& share = hudGroup_.add<PushButton>(twitterBtn, actions.share);
  auto& menu = fadeIn(hudGroup_.add<PushButton>(menuBtn, actions.menu));
  auto& restart = fadeIn(hudGroup_.add<PushButton>(restartBtn, actions.restart));
  restart.onPress(actions.restartTouched);
  buttonRow_ = {next, share, menu, restart};

  auto& view = hudGroup_.add<PushButton>(viewBtn);
  // `playOn` is copied because `actions` is only a reference, while the button may be pressed long
  // after the constructor returns.
  view.onPress([this, playOn = actions.playOn] {
    stepAside();
    playOn();
  });
  // The view button is itself hidden by `stepAside`, so it serves once.
  covering_.emplace_back(view);
}

// Keeps the tween's handle in `fades_`, so that an early `stepAside` can stop it.
PushButton& ClearScreen::fadeIn(PushButton& button) {
  button.setAlpha(0);
  fades_.push_back(scope_.tweens.to(button, {.alpha = 1}, fadeTime));
  return button;
}

void ClearScreen::stepAside() {
  // Fades stop first; one still running would lift a button back to full strength after it was
  // dimmed.
  for (const Handle& fade : fades_) safeCancel(fade);
  for (const Ref<Node>& node : covering_) {
    if (node) node->hide();
  }
  for (const Ref<Node>& button : buttonRow_) {
    if (button) button->setAlpha(0.5f);
  }

  scoreText_.setFill(redGradient);
  scope_.tweens.to(scoreText_, {.position = totalLeftAside, .scale = 0.5f}, stepAsideTime);
  // The offset is halved along with the score. For a width of 200 it goes from (226, -4) to (113,
  // -2), which puts the badge at (161, 19).
  if (newBadge_)
    newBadge_->shrinkTo(totalLeftAside + (Vec2{scoreText_.width(), 0} + badgeOffset) / 2, stepAsideTime);
}

}  // namespace game
