// The pause button, the small restart button beside it, and the panel that slides in from the left.
#pragma once

#include <vector>

#include "engine/widgets/PushButton.h"
#include "game/MainStage/BallPicker.h"
#include "game/MainStage/Exits.h"
#include "game/mechanics/Throw.h"
#include "game/shell/Settings.h"

namespace game {

class PausePanel {
 public:
  struct Parts {
    Scope& scope;
    const Context& context;
    Settings& settings;
    PlayState& state;
    Group& hudGroup;
    Group& pauseGroup;
    Throw& throwing;
    const BallPicker& picker;
    const Exits& exits;
  };

  explicit PausePanel(const Parts& parts);
  PausePanel(const PausePanel&) = delete;
  PausePanel& operator=(const PausePanel&) = delete;

  // A clear takes both buttons off the HUD. Only the pause button comes back for playing on.
  void withdrawButtons();
  void offerPause();

 private:
  void buildPanel();
  void pauseGame();
  void pauseOnSuspend();
  void resumeGame();
  void open(Group& shadeParent);
  void showPauseBtnIfOffered() { pauseBtn_.setVisible(pauseOffered_ && !halt_); }

  Parts parts_;
  PushButton& pauseBtn_;
  PushButton& miniRestartBtn_;
  std::vector<Ref<Node>> panelButtons_;  // in front of the panel's background, and of a suspend's shade
  Ref<Rect> shadeRect_;
  Halt halt_;  // while the panel is open
  bool pauseOffered_ = true;
};

}  // namespace game
