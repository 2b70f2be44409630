// The points of one visit.
#pragma once

#include "game/MainStage/Hud.h"
#include "game/shell/ScoreFiles.h"

namespace game {

// How a clear's total came about.
struct Tally {
  int ballsLeft = 0;
  Score ballBonus = 0;
  Score strikeBonus = 0;
  Score bonusTotal = 0;
  int blockHitCount = 0;
  Score totalScore = 0;
};

class ScoreSheet {
 public:
  ScoreSheet(Hud& hud, int bonusPerBall) : hud_(hud), bonusPerBall_(bonusPerBall) {}

  Score runningScore() const { return runningScore_; }

  void addBonus(Score points) {
    bonusTotal_ += points;
    setScore(runningScore_ + points);
  }

  // The score may go below 0.
  void chargeBlockHit() {
    ++blockHitCount_;
    setScore(runningScore_ - blockHitCost);
  }

  // Adds the clear's bonuses. Whoever plays on scores on top of the total.
  Tally settle(int ballsLeft) {
    const Score ballBonus = Score{ballsLeft} * bonusPerBall_;
    setScore(strikeBonus + ballBonus + runningScore_);
    return {.ballsLeft = ballsLeft,
            .ballBonus = ballBonus,
            .strikeBonus = strikeBonus,
            .bonusTotal = bonusTotal_,
            .blockHitCount = blockHitCount_,
            .totalScore = runningScore_};
  }

 private:
  static constexpr Score strikeBonus = 5000;
  static constexpr Score blockHitCost = 10;

  void setScore(Score score) {
    runningScore_ = score;
    hud_.showScore(score);
  }

  Hud& hud_;
  int bonusPerBall_;
  Score runningScore_ = 0;
  Score bonusTotal_ = 0;
  int blockHitCount_ = 0;
};

}  // namespace game
