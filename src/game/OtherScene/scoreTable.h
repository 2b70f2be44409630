// The table of the score board: the ranked stages in three columns, and the trainings below them.
#pragma once

#include "engine/display/Group.h"
#include "game/shell/ScoreFiles.h"
#include "game/shell/config.h"

namespace game {

// The ranked stages' lines show `bests`, read once for them and for the total alike.
void addScoreTable(Group& board, const RankedBests& bests, Score rankingTotal, ScoreFiles& scoreFiles);

}  // namespace game
