// What a clear puts on the screen: a tinted panel with the title, the total and a row of buttons.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Scope.h"
#include "engine/widgets/PushButton.h"
#include "game/MainStage/NewBadge.h"
#include "game/MainStage/ScoreSheet.h"

namespace game {

class ClearScreen {
 public:
  struct Clear {
    int stageNumber = 0;
    Tally tally{};
    Score bestScore = 0;  // before this visit

    bool isNewBest() const { return tally.totalScore > bestScore; }
  };
  struct Actions {
    Action next{};
    Action share{};
    Action menu{};
    Action restartTouched{};
    Action restart{};
    Action playOn{};
  };

  // `scoreText` is the HUD's, and shows the total by now.
  ClearScreen(Scope& scope, Group& hudGroup, const platform::SystemInfo& system, ShadowedText& scoreText,
              const Clear& clear, const Actions& actions);
  ClearScreen(const ClearScreen&) = delete;
  ClearScreen& operator=(const ClearScreen&) = delete;

 private:
  void showTotal(const Clear& clear);
  void addButtons(const Actions& actions);
  PushButton& fadeIn(PushButton& button);
  // Uncovers the world. The title stays, and so do the buttons, faint but working.
  void stepAside();

  Scope& scope_;
  Group& hudGroup_;
  ShadowedText& scoreText_;
  std::vector<Ref<Node>> covering_;  // all that goes when the player plays on
  std::vector<Ref<Node>> buttonRow_;
  std::vector<Handle> fades_;
  std::optional<NewBadge> newBadge_;
};

}  // namespace game
