// The strip along the top: the projectiles left, the score and the stage's name. It slides down as
// the stage opens. The buttons beside them belong to the parts that they work.
#pragma once

#include "engine/display/Image.h"
#include "engine/scene/Scope.h"
#include "game/MainStage/ShadowedText.h"
#include "game/shell/Context.h"

namespace game {

// The view button of a clear takes the same spot.
inline constexpr Vec2 pauseBtnAt{20, 20};

class Hud {
 public:
  Hud(Scope& scope, const Context& context, Group& hudGroup, int stageNumber, int ballsLeft);

  // The stage's name, and whatever else stands where the result's panel comes to lie: all of it is
  // hidden for as long as that is up.
  Group& coveredByResult() const { return coveredByResult_; }

  void showBallsLeft(int ballsLeft);
  // The bare figure at its small size, wherever the result has put it.
  void showScore(Score score);
  // The HUD stands in place at once, without its band, and no banner comes.
  void hideAds();
  // Clears the strip for the result, and hands it the score's text.
  ShadowedText& makeWayForResult();

 private:
  Scope& scope_;
  const Context& context_;
  Group& hudGroup_;
  Image& admaskBG_;
  Group& ballCounter_;
  ShadowedText& ballNumber_;
  ShadowedText& scoreText_;
  Text& scoreNameText_;
  Group& coveredByResult_;
  Handle slide_;
};

}  // namespace game
