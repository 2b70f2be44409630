/*
 * Keeps one text file per stage and turns the texts into scores and a capped total. `rankedBests`
 * goes through `bestScore` to `readScoreFile`, so reading the ranking also creates the files that
 * are absent.
 */
#include "game/shell/ScoreFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

using platform::Directory;

std::string scoreFileName(int stage) { return "Stage" + twoDigits(stage) + ".data"; }

std::string addCommas(Score score) {
  std::string text = std::to_string(score);
  const std::size_t firstDigit = score < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come: "1234567" gets
  // commas at 4 and then 1. The sign is not counted as a digit, so -123 stays whole.
  for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
  return text;
}

std::string ScoreFiles::readScoreFile(std::string_view name) {
  if (files_.isAbsent(Directory::documents, name)) writeScoreFile(name, "0");
  return files_.read(Directory::documents, name).value_or("0");
}

void ScoreFiles::writeScoreFile(std::string_view name, std::string_view text) {
  files_.write(Directory::documents, name, text);
}

Score ScoreFiles::bestScore(int stage) {
  std::string text = readScoreFile(scoreFileName(stage));
  // For blank text the search gives `npos`, and `npos + 1` is 0, so everything is erased and the
  // parse below fails to 0.
  text.erase(text.find_last_not_of(" \r\n") + 1);  // a text editor's line end is no damage
  const char* end = text.data() + text.size();
  Score score = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, score);
  // `stop == end` turns down a number with something after it, such as "12x".
  return error == std::errc() && stop == end ? std::max<Score>(score, 0) : 0;
}

Score totalOf(std::span<const Score> bests) {
  Score total = 0;
  // Each best is cut to the room left before it is added, so the sum cannot overflow as long as no
  // best is negative.
  for (const Score best : bests) total += std::min(best, std::numeric_limits<Score>::max() - total);
  return total;
}

RankedBests ScoreFiles::rankedBests() {
  RankedBests bests{};
  for (int stage = 1; stage <= lastRankedStage; ++stage) bests.at(stage - 1) = bestScore(stage);
  return bests;
}

}  // namespace game
