#include "game/MainStage/StageResult.h"

#include <string>

#include "game/MainStage/RatePrompt.h"
#include "game/MainStage/ResultTexts.h"
#include "game/MainStage/ShareClear.h"
#include "game/mechanics/Banners.h"

namespace game {
namespace {

constexpr float fallenBelowY = 1600;
constexpr Vec2 bannerAtClear{80, 263};
constexpr Vec2 bestScoreLeftAtLoss{10, 305};
constexpr float clearZoom = 1.5f;

}  // namespace

StageResult::StageResult(const Parts& parts, int stageNumber)
    : parts_(parts), stageNumber_(stageNumber), bestScore_(parts.context.scoreFiles.bestScore(stageNumber)) {}

void StageResult::mittTouched() {
  if (parts_.state.resultDecided()) return;
  strike_ = parts_.state.freeze();
  parts_.state.throwEnabled = false;
  if (parts_.settings.catcherVoiceFlag == true) parts_.scope.sounds.play("strike.wav");
  decide(Outcome::cleared);
}

void StageResult::checkForFall() {
  const Ref<Node>& catcher = parts_.stage.currentCatcher;
  if (!parts_.state.resultDecided() && catcher && catcher->y() > fallenBelowY) decide(Outcome::lost);
}

// The result waits for the next frame, so that the other contacts of this step still count: 0 ms after a
// clear, 1 ms after a fall, which on the game's clock of whole frames comes to the same.
void StageResult::decide(Outcome outcome) {
  parts_.state.result = outcome;
  parts_.scope.timers.after(outcome == Outcome::lost ? 1ms : 0ms, [this] { showStageResult(); });
}

void StageResult::showStageResult() {
  parts_.throwing.interrupt();  // first, so that the aim's touch ends without a throw
  parts_.state.panEnabled = true;
  parts_.scope.input.endSceneTouches();  // a drag that went on would pull the view off the catcher
  if (parts_.state.result == Outcome::cleared) return showClear();
  showLoss();
}

void StageResult::showClear() {
  const Context& context = parts_.context;
  offerRatePrompt(parts_.scope, context, parts_.settings);
  parts_.scope.sounds.play("start.wav");
  context.services.ads.hide();
  moveMediatedBanner(context, bannerAtClear);

  halt_ = parts_.state.halt();
  strike_.reset();
  parts_.balls.defuse();
  parts_.picker.close();
  // Kept on purpose: with the backpack still locked, a clear leaves the double tap as a zoom button left it.
  if (parts_.settings.backPackUnlock == true) parts_.state.panZoomFlag = false;
  parts_.pausePanel.withdrawButtons();
  zoomOntoCatcher();
  ShadowedText& scoreText = parts_.hud.makeWayForResult();

  const ClearScreen::Clear clear{.stageNumber = stageNumber_,
                                 .tally = parts_.score.settle(parts_.state.ballsLeft),
                                 .bestScore = bestScore_};
  const Score totalScore = clear.tally.totalScore;
  if (clear.isNewBest())
    context.scoreFiles.writeScoreFile(scoreFileName(stageNumber_), std::to_string(totalScore));
  clearScreen_.emplace(parts_.scope, parts_.hudGroup, context.system, scoreText, clear,
                       clearActions(totalScore));
}

// On purpose there are no buttons: play goes on, and the pause panel is the way out.
void StageResult::showLoss() {
  parts_.stage.silenceCatcher();
  addLossBanner(parts_.hudGroup);
  addBestScoreLine(parts_.hudGroup, bestScore_, bestScoreLeftAtLoss, Anchor::left);
}

// He ends near the right edge. The height takes no account of the zoom, and is meant not to.
void StageResult::zoomOntoCatcher() {
  const Vec2 catcher = parts_.stage.currentCatcher->position();
  parts_.camera.glide({.position = Vec2{(300 - catcher.x) * clearZoom, 80 - catcher.y},
                       .scale = clearZoom,
                       .layerScales = distantLayers,
                       .layersFollow = true});
}

ClearScreen::Actions StageResult::clearActions(Score totalScore) {
  return {
      .next = parts_.exits.toStageAfter(stageNumber_),
      .share =
          [this, totalScore] {
            parts_.scope.sounds.play("click.wav");
            shareClear(parts_.context, stageNumber_, totalScore);
          },
      .menu = parts_.exits.toMenu(),
      .restartTouched = [this] { parts_.state.throwEnabled = false; },
      .restart = parts_.exits.restart(),
      .playOn = [this] { playOn(); },
  };
}

void StageResult::playOn() {
  parts_.context.services.ads.hide();
  parts_.throwing.cancelFollowThrough();
  parts_.pausePanel.offerPause();
  parts_.hud.coveredByResult().show();
  parts_.camera.endDrag();
  parts_.state.throwEnabled = true;
  parts_.state.panEnabled = true;
  halt_.reset();
}

}  // namespace game
