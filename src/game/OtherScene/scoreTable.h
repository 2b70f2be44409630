// The table of the score board: the ranked stages in three columns, and the trainings below them.
#pragma once

#include "engine/display/Group.h"
#include "game/shell/ScoreFiles.h"
#include "game/shell/config.h"

namespace game {

void addScoreTable(Group& board, ScoreFiles& scoreFiles, Score rankingTotal);

}  // namespace game
