/*
 * Checks the leaderboard that is kept in a file on this computer. Totals go in through the game's
 * service or are written straight into the file, and come out as the texts that the open board
 * shows, or as the file's content. The file holds one total on each line, with its date and time,
 * and the pretend computer's clock decides which day is today.
 */
#include <fmt/core.h>

#include "platform/desktop/services/LocalLeaderboard.h"
#include "support/Sandbox.h"

namespace test {
namespace {

using platform::Directory;
using platform::LocalLeaderboard;
using testing::ElementsAre;

constexpr std::string_view title = "Today's Best";
constexpr std::string_view footnote = "This list is this computer's. Nothing is sent online.";

class LocalLeaderboardTest : public testing::Test {
 protected:
  void submit(std::int64_t total) { game.context().services.leaderboard.setHighScore("HighScore", total); }
  // Replaces the whole file, past the leaderboard, to set up earlier days or damage.
  void store(std::string_view content) {
    game.context().files.write(Directory::caches, LocalLeaderboard::fileName, content);
  }

  // Opens the board, reads the texts between its title and its footnote, and closes it.
  std::string readBoard() {
    // The texts are joined in the order in which they are found, each followed by a space, so a
    // row reads as rank, total and time: "1 700 13:00 ".
    game.context().services.leaderboard.showLeaderboards("Today");
    const float top = game.find(title).box.bottom();
    const float bottom = game.find(footnote).box.top;
    std::string read;
    for (const Sight& sight : harness::sightsOf(game.engine().display())) {
      if (!sight.text.empty() && sight.box.top > top && sight.box.bottom() < bottom) read += sight.text + ' ';
    }
    game.press("Close");
    return read;
  }

  Sandbox game;
};

TEST_F(LocalLeaderboardTest, ShowsTodaysFiveBestTotalsOnceEach) {
  store("2024-03-31 23:59 999999\n2024-04-01 08:15 12500\n");
  // 300 is sent twice but listed once, and 12500 keeps its earlier time of 08:15. Yesterday's
  // 999999 does not count, and 0 does not make the list. Five thousand million does not fit in 32
  // bits.
  for (const std::int64_t total : {300L, 12500L, 0L, 5'000'000'000L, 300L, 40L, 900L}) submit(total);
  EXPECT_EQ(readBoard(), "1 5,000,000,000 12:00 2 12,500 08:15 3 900 12:00 4 300 12:00 5 40 12:00 ");
}

TEST_F(LocalLeaderboardTest, ANewDayStartsANewListAndKeepsTheOldTotalsOutsideTheDocuments) {
  submit(700);
  // 25 hours after noon on 1 April is 13:00 on 2 April, so both the day and the time shown change.
  game.outside().computer().launchTime += std::chrono::seconds(25h).count();
  EXPECT_EQ(readBoard(), "No total has been submitted today. ");

  submit(700);
  EXPECT_EQ(readBoard(), "1 700 13:00 ");
  EXPECT_EQ(game.context().files.read(Directory::caches, LocalLeaderboard::fileName),
            "2024-04-01 12:00 700\n2024-04-02 13:00 700\n");
  std::vector<std::string> documents;
  for (const auto& entry : std::filesystem::directory_iterator(game.document("")))
    documents.push_back(entry.path().filename());
  // The list must not turn up among the player's documents, where just the settings are expected.
  EXPECT_THAT(documents, ElementsAre("setting.json"));
}

// As after a reset of the game data, when the totals start again from nothing.
TEST_F(LocalLeaderboardTest, AFullFileMakesRoomForNewTotalsAndTheDaysBestOutlastsLowerOnes) {
  std::string earlier;
  // The old totals rise from 1 to 2000, so the first line is the oldest and the first that should
  // make way.
  for (int total = 1; total <= 2000; ++total) earlier += fmt::format("2024-03-01 09:00 {}\n", total);
  store(earlier);
  submit(5000);
  // 5000 is older than these sixty lower totals, so dropping by age alone could lose the day's
  // best.
  for (int total = 1; total <= 60; ++total) submit(total);
  EXPECT_EQ(readBoard(), "1 5,000 12:00 2 60 12:00 3 59 12:00 4 58 12:00 5 57 12:00 ");

  const std::string kept = game.context().files.read(Directory::caches, LocalLeaderboard::fileName).value();
  EXPECT_LT(kept.size(), earlier.size());
  EXPECT_THAT(kept, testing::Not(testing::StartsWith("2024-03-01 09:00 1\n")));
  // New totals are added at the end, in the order in which they were submitted.
  EXPECT_THAT(kept, testing::EndsWith("2024-04-01 12:00 59\n2024-04-01 12:00 60\n"));
}

TEST_F(LocalLeaderboardTest, ADamagedFileIsAnEmptyList) {
  const std::string sound = "2024-04-01 08:15 12500\n";
  // Each piece of damage follows a valid line, and the valid line is given up with it. The cases
  // are a last line without its line break, a total that is no number, an impossible time, a total
  // too large for 64 bits, and stray bytes, whose length is given because the first is a NUL.
  for (const std::string& damage :
       {std::string("2024-04-01 09:00 12"), std::string("2024-04-01 09:00 lots\n"),
        std::string("2024-04-01 25:61 5\n"), std::string("2024-04-01 09:00 99999999999999999999\n"),
        std::string("\0\xff\n", 3)}) {
    store(sound + damage);
    EXPECT_EQ(readBoard(), "No total has been submitted today. ") << damage;
    // The next total starts a sound list again.
    submit(80);
    EXPECT_EQ(readBoard(), "1 80 12:00 ") << damage;
  }
}

}  // namespace
}  // namespace test
