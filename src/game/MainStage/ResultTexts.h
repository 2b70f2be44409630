// The words of a stage's result, each in its place.
#pragma once

#include "engine/display/Group.h"
#include "game/MainStage/ScoreSheet.h"
#include "platform/SystemInfo.h"

namespace game {

// "YOU WIN", or on every twelfth stage a remark from the umpire beside his portrait.
void addClearTitle(Group& hudGroup, int stageNumber, const platform::SystemInfo& system);
// Three lines that explain the total.
Group& addResultTally(Group& hudGroup, const Tally& tally, Vec2 topLeft);
void addLossBanner(Group& hudGroup);
void addBestScoreLine(Group& hudGroup, Score bestScore, Vec2 at, Vec2 anchor);

}  // namespace game
