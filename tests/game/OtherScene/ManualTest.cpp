/*
 * Swipes through the manual and checks its paging, the way out and the layout of its texts. A
 * horizontal swipe turns between two pages, and at either end it just prints a limit message. A
 * vertical swipe throws the page away and leads to the main menu half a second later.
 */
#include "support/TestGame.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts each test with the manual open and at rest. The 1500 ms outlast the arrival, and emptying
// the calls and the console leaves just what the test itself causes.
class ManualTest : public testing::Test {
 protected:
  ManualTest() {
    game.enter(game::LoadModule::loadManual);
    game.wait(1500ms);
    game.takeCalls();
    game.takeConsole();
  }
  // Drags 60 units from (240, 160) in one step; left, for example, ends at (180, 160).
  void swipe(Vec2 way) { game.drag({240, 160}, Vec2{240, 160} + way * 60, 1); }

  static constexpr Vec2 left{-1, 0}, right{1, 0}, up{0, -1}, down{0, 1};
  TestGame game;
};

TEST_F(ManualTest, SwipesTurnBetweenTheRulesAndOneEmptyPage) {
  swipe(right);
  EXPECT_EQ(game.takeConsole(), "左限界\n");
  EXPECT_THAT(game.takeSounds(), IsEmpty());
  swipe(left);
  game.wait(100ms);
  EXPECT_FALSE(game.sees("instruction manual"));
  swipe(left);
  EXPECT_EQ(game.takeConsole(), "右限界\n");
  // Three swipes but one sound: the two at the limits are silent.
  EXPECT_THAT(game.takeSounds(), ElementsAre("throw.wav"));
}

TEST_F(ManualTest, PagedWhileItMovesItStillComesToRestOnAPage) {
  const Box panel = game.find("bg.png").box;
  // Counted from the first page: on, stopped at the limit, back, on, back. The run ends where it
  // began, so the panel must stand exactly where it stood.
  for (const Vec2 way : {left, left, right, left, right}) swipe(way);
  game.wait(200ms);
  EXPECT_EQ(game.find("bg.png").box, panel);
}

TEST_F(ManualTest, AVerticalSwipeLeavesAfterHalfASecond) {
  swipe(down);
  // The checks at 450 and 550 ms enclose the half second; the panel is out of view before the
  // scene changes.
  game.wait(450ms);
  EXPECT_FALSE(game.sees("bg.png"));
  EXPECT_EQ(game.scene(), "OtherScene.Manual");
  game.wait(100ms);
  EXPECT_EQ(game.scene(), "MainMenu");
}

TEST_F(ManualTest, ASecondVerticalSwipeIsIgnored) {
  swipe(up);
  swipe(down);
  EXPECT_THAT(game.takeSounds(), ElementsAre("close.wav"));
}

TEST_F(ManualTest, ThrownAwayWhileItArrivesThePageStaysAway) {
  // Entered anew because the fixture's page is already at rest; at 1100 ms this one is still
  // arriving.
  game.enter(game::LoadModule::loadManual);
  game.wait(1100ms);
  swipe(up);
  game.wait(300ms);
  EXPECT_FALSE(game.sees("bg.png"));
}

TEST(Manual, TheRulesAreInThePlayersLanguageAndStayInViewOnTheirPanel) {
  for (const auto& [options, title, textCount] :
       {std::tuple{harness::Options{}, "instruction manual", 2u}, {japanese, "説明書", 9u}}) {
    TestGame game(options);
    game.enter(game::LoadModule::loadManual);
    game.wait(1500ms);
    const std::vector<Sight> texts = game.texts();
    ASSERT_EQ(texts.size(), textCount);
    EXPECT_EQ(texts.front().text, title);
    const std::vector<Sight> sights = harness::sightsOf(game.engine().display());
    const Sight panel = game.find("bg.png");
    // Finds a sight's place in the display's list, so that the text can be shown to come after the
    // panel.
    const auto placeOf = [&](const Sight& seen) {
      return std::ranges::find(sights, seen.node, &Sight::node);
    };
    // The bottom of the text before. Each text must start at or below it, so none overlap, and the
    // last must end above the pitcher.
    float taken = 0;
    for (const Sight& text : texts) {
      EXPECT_GE(text.box.top, taken) << text.text;
      EXPECT_LE(text.box.right(), 480) << text.text;
      EXPECT_TRUE(text.box.overlaps(panel.box)) << text.text;
      EXPECT_GT(placeOf(text), placeOf(panel)) << text.text;
      taken = text.box.bottom();
    }
    EXPECT_LE(taken, game.find("Pitcher1.png").box.top);
  }
}

}  // namespace
}  // namespace test
