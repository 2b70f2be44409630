// Each stage keeps its best total as decimal text in a file of its own.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/shell/twoDigits.h"
#include "platform/Files.h"

namespace game {

using Score = std::int64_t;

// Only stages 1 to 32 count for the ranking, show on the score board and are wiped by the reset.
inline constexpr int lastRankedStage = 32;
// The best scores of stages 1 to 32, in order.
using RankedBests = std::array<Score, lastRankedStage>;

// Their sum, which stops at the largest score rather than overflow.
Score totalOf(std::span<const Score> bests);

std::string scoreFileName(int stage);
// 1234567 gives "1,234,567".
std::string addCommas(Score score);

class ScoreFiles {
 public:
  explicit ScoreFiles(platform::Files& files) : files_(files) {}

  // An absent file is created holding "0". One that cannot be read gives "0" too, and is left alone.
  std::string readScoreFile(std::string_view name);
  void writeScoreFile(std::string_view name, std::string_view text);

  // A file that does not hold a whole number from 0 up counts as 0.
  Score bestScore(int stage);
  RankedBests rankedBests();
  Score rankingTotal() { return totalOf(rankedBests()); }

 private:
  platform::Files& files_;
};

}  // namespace game
