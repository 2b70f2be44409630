// A leaderboard of the totals submitted on this computer. Its file lies outside the documents, as an
// online board would, so a data reset leaves it alone.
#pragma once

#include "platform/desktop/services/Desk.h"
#include "platform/services/Sheets.h"

namespace platform {

// The game has one category and asks only for today's scores, so this is one list of one day.
class LocalLeaderboard : public Leaderboard {
 public:
  // Among the caches. A line reads "2024-04-01 18:30 12500".
  static constexpr std::string_view fileName = "leaderboard.txt";

  explicit LocalLeaderboard(const Desk& desk) : desk_(desk) {}

  void init(std::string_view /*provider*/) override {}  // there is nothing to log in to
  void setHighScore(std::string_view category, std::int64_t value) override;
  void showLeaderboards(std::string_view timeScope) override;

 private:
  const Desk& desk_;
};

}  // namespace platform
