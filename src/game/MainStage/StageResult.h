// A stage is decided once in a visit: cleared when a projectile touches the mitt, lost when the
// catcher falls out of the world. This is what follows from either.
#pragma once

#include <optional>

#include "game/MainStage/ClearScreen.h"
#include "game/MainStage/PausePanel.h"
#include "game/mechanics/Camera.h"
#include "game/stages/stageCatalogue.h"

namespace game {

class StageResult {
 public:
  struct Parts {
    Scope& scope;
    const Context& context;
    Settings& settings;
    PlayState& state;
    Camera& camera;
    Group& hudGroup;
    Hud& hud;
    ScoreSheet& score;
    Balls& balls;
    Throw& throwing;
    BallPicker& picker;
    PausePanel& pausePanel;
    const Exits& exits;
    const BuiltStage& stage;
  };

  StageResult(const Parts& parts, int stageNumber);
  StageResult(const StageResult&) = delete;
  StageResult& operator=(const StageResult&) = delete;

  void mittTouched();
  // Once a frame while play runs.
  void checkForFall();

 private:
  void decide(Outcome outcome);
  void showStageResult();
  void showClear();
  void showLoss();
  void zoomOntoCatcher();
  ClearScreen::Actions clearActions(Score totalScore);
  void playOn();

  Parts parts_;
  int stageNumber_;
  Score bestScore_;
  Halt strike_;  // from the touch of the mitt
  Halt halt_;    // while the clear is on screen
  std::optional<ClearScreen> clearScreen_;
};

}  // namespace game
