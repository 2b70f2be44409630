// The online leaderboard, as the title menu and the score board use it.
#pragma once

#include "game/shell/ScoreFiles.h"
#include "platform/services/Sheets.h"

namespace game {

inline void initLeaderboard(platform::Leaderboard& leaderboard) { leaderboard.init("gamecenter"); }

inline void submitRanking(platform::Leaderboard& leaderboard, Score rankingTotal) {
  initLeaderboard(leaderboard);
  leaderboard.setHighScore("HighScore", rankingTotal);
  leaderboard.showLeaderboards("Today");
}

}  // namespace game
