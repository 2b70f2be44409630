/*
 * Builds the strip in the HUD group and updates its texts during play. The constructor places the
 * band, counter, score and labels, then lifts the whole group by 50 and slides it down; the banner
 * follows when the slide ends. The counter and the stage label have groups of their own, so each
 * can be hidden in one call when the result takes over the score's text.
 */
#include "game/MainStage/Hud.h"

#include <algorithm>
#include <string>

#include "game/mechanics/Banners.h"
#include "game/mechanics/TextGradients.h"

namespace game {
namespace {

constexpr float rowY = 21;
constexpr Vec2 ballIconAt{91, 20};
constexpr float timesSignX = 105;
constexpr float ballNumberX = 110;
constexpr float scoreX = 182;  // between the label and the figure, which has room for seven digits
constexpr float stageLabelRight = 472;

constexpr int fewBalls = 10;
constexpr Color fewBallsColor{255, 110, 0};
constexpr Color lastBallColor{255, 0, 0};

// The counter and the score are shadowed copies, and the two labels are embossed: either edge sets the
// white letters off from a white sky.
Text::Def hudText(std::string_view text, float size, float x, Vec2 anchor) {
  return {.text = text, .font = Font::domBold, .size = size, .at = {x, rowY}, .anchor = anchor};
}
Text::Def hudLabel(std::string_view text, float size, float x, Vec2 anchor) {
  Text::Def label = hudText(text, size, x, anchor);
  label.embossed = true;
  return label;
}

std::string stageLabel(int stageNumber) {
  // A training stage is numbered by its place in the list, not by its stage number: the entry at
  // index 2 is labelled as training 3.
  const auto* training = std::ranges::find(trainingStages, stageNumber);
  if (training == trainingStages.end()) return "Stage" + twoDigits(stageNumber);
  return "Training" + twoDigits(static_cast<int>(training - trainingStages.begin()) + 1);
}

}  // namespace

Hud::Hud(Scope& scope, const Context& context, Group& hudGroup, int stageNumber, int ballsLeft)
    : scope_(scope),
      context_(context),
      hudGroup_(hudGroup),
      admaskBG_(hudGroup.add<Image>({.file = "glass.png",
                                     .size = {1000, 120},
                                     .at = {230, 35},
                                     .tint = scope.random.color(grey(240), white),
                                     .alpha = 0.5f})),
      ballCounter_(hudGroup.addGroup()),
      ballNumber_(
          ballCounter_.add<ShadowedText>(hudText(std::to_string(ballsLeft), 15, ballNumberX, Anchor::left))),
      scoreText_(hudGroup.add<ShadowedText>(hudText("", 30, scoreX, Anchor::left))),
      scoreNameText_(hudGroup.add<Text>(hudLabel("SCORE :", 15, scoreX - 3, Anchor::right))),
      coveredByResult_(hudGroup.addGroup()) {
  ballCounter_.add<Image>({.file = "Ball.png", .size = {20, 30}, .at = ballIconAt});
  ballCounter_.add<ShadowedText>(hudText("×", 9, timesSignX, Anchor::centre));
  coveredByResult_.add<Text>(hudLabel(stageLabel(stageNumber), 25, stageLabelRight, Anchor::right));
  showScore(0);

  hudGroup.setY(-50);
  slide_ = scope.tweens.to(hudGroup, {.y = 0}, 1500ms, Ease::linear, [&context] { adsShow(context); });
}

void Hud::showBallsLeft(int ballsLeft) {
  // Zero is tested first because it is also below fewBalls. Counts from 9 to 2 turn orange, 1
  // turns red and 0 takes the gradient; from 10 up the fill is left alone.
  ballNumber_.setText(std::to_string(ballsLeft));
  if (ballsLeft == 0) {
    ballNumber_.setFill(redGradient);
  } else if (ballsLeft < fewBalls) {
    ballNumber_.setFill(ballsLeft == 1 ? lastBallColor : fewBallsColor);
  }
}

void Hud::showScore(Score score) {
  scoreText_.setText(addCommas(score));
  // Size 30 at half scale shows as 15, the size of the SCORE label.
  scoreText_.setScale(0.5f);
}

void Hud::hideAds() {
  admaskBG_.setAlpha(0);
  // The slide must stop before the group is placed, or it would go on moving it and bring the
  // banner at its end.
  safeCancel(slide_);
  hudGroup_.setY(0);
  hideBanners(context_);
}

ShadowedText& Hud::makeWayForResult() {
  ballCounter_.setAlpha(0);
  scoreNameText_.hide();
  coveredByResult_.hide();
  scope_.tweens.to(admaskBG_, {.y = -100}, 1000ms);
  return scoreText_;
}

}  // namespace game
