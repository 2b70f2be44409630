/*
 * Opens the strips of stage pages from the menu and turns, swipes, picks from and closes them. A
 * helper built on the test game waits out the intro, opens a strip and clears the record, so that
 * a test sees the results of its own touches. Many tests touch the strip while it still moves,
 * since a turn or a close begun halfway must still end on a whole page or with everything gone.
 * Positions are judged by a page's title, which is centred at x 250 when its page is at rest.
 */
#include "support/TestGame.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace SceneName = game::SceneName;

constexpr Vec2 left{-100, 0};
constexpr Vec2 right{100, 0};
constexpr Vec2 up{0, -100};
constexpr Vec2 closeArrow{250, 270};

class Menu : public TestGame {
 public:
  Menu() { wait(3s); }

  void open(std::string_view button) {
    press(button);
    wait(1500ms);
    // Opening makes calls and console lines of its own, which must not count in the test.
    takeCalls();
    takeConsole();
  }
  // From the middle of the page, where there is usually a button. The strip is still moving afterwards.
  void swipe(Vec2 way) { drag({210, 130}, Vec2{210, 130} + way, 2); }
  // The presses follow one another without a pause, so turns are also asked for while the strip is
  // moving.
  void next(int times) {
    for (int i = 0; i < times; ++i) press("nextBtn");
    wait(200ms);
  }
  // Waits before looking, so it may be called straight after a swipe. A neighbouring page that is
  // merely in view fails the test of the centre.
  bool restsOn(std::string_view title) {
    wait(200ms);
    return sees(title) && std::abs(find(title).box.centre().x - 250) < 0.01f;
  }
};

TEST(StagePageStrip, APickSetsItsNumberAndLeadsToItsScene) {
  struct Pick {
    std::string_view strip;
    int pagesOn;
    std::string_view button;
    std::string_view scene;
    int number;
    bool clicks;
  };
  // An inning holds twelve stages, so two pages on the last button is 3 * 12 = 36. Training
  // numbers are counted in millions, so button 02 gives 2000000.
  for (const Pick& pick : {Pick{"PlayButton", 0, "07", SceneName::mainStage, 7, false},
                           {"PlayButton", 2, "36", SceneName::mainStage, 36, false},
                           {"Training", 0, "02", SceneName::mainStage, 2000000, true},
                           {"Stage Edit", 0, "07", SceneName::editStage, 7, true},
                           {"Stage Edit", 2, "60", SceneName::editStage, 60, true}}) {
    SCOPED_TRACE(pick.number);
    Menu game;
    game.open(pick.strip);
    game.next(pick.pagesOn);
    game.takeCalls();
    game.press(pick.button);
    EXPECT_EQ(game.takeSounds().size(), pick.clicks ? 1 : 0);
    game.frames(2);
    EXPECT_EQ(game.scene(), pick.scene);
    // Playing and editing keep their numbers in separate fields, and the scene decides which one
    // is read.
    const game::SharedState& shared = game.context().shared;
    EXPECT_EQ(pick.scene == SceneName::mainStage ? shared.MainStageNumber : shared.EditStageNumber.number(),
              pick.number);
  }
}

TEST(StagePageStrip, TheFourthInningIsTiledOverAndTheRestAreEmpty) {
  Menu game;
  game.open("PlayButton");
  game.next(3);
  EXPECT_EQ(game.seen("sgb.png").size(), 12);
  // The tiles must swallow this press: the menu is still there afterwards and the strip can be
  // turned on.
  game.press("37");
  game.next(1);
  EXPECT_EQ(game.scene(), SceneName::mainMenu);
  EXPECT_TRUE(game.restsOn("5th Inning"));
  EXPECT_FALSE(game.sees("sg.png"));
}

TEST(StagePageStrip, SwipesReachTheThirdPageAndOnlyTheArrowLeadsFarther) {
  Menu game;
  game.open("PlayButton");
  for (const auto& [way, title] :
       {std::pair{right, "1st Inning"}, {left, "2nd Inning"}, {left, "3rd Inning"}, {left, "3rd Inning"}}) {
    game.swipe(way);
    EXPECT_TRUE(game.restsOn(title)) << title;
  }
  // Two of the four swipes meet a limit: the first, to the right on page one, and the last, to the
  // left on page three.
  EXPECT_EQ(game.takeConsole(), "左限界\n右限界\n");
  game.next(2);
  // Beyond the third page a swipe onward still does nothing, but a swipe back works.
  game.swipe(left);
  EXPECT_TRUE(game.restsOn("5th Inning"));
  game.swipe(right);
  EXPECT_TRUE(game.restsOn("4th Inning"));
}

TEST(StagePageStrip, PagedWhileItStillMovesItComesToRestOnAPage) {
  Menu game;
  game.open("PlayButton");
  // Without rests the pages go 1, 2, 3, 2, so each swipe must count from the page aimed at, not
  // from where the strip happens to be.
  for (const Vec2 way : {left, left, right}) game.swipe(way);
  EXPECT_TRUE(game.restsOn("2nd Inning"));
  // The last of these fall into the bounce at the strip's end.
  for (int i = 0; i < 10; ++i) game.press("nextBtn");
  // Seven of the ten presses lead from page 2 to page 9 and three bounce. They must not be saved
  // up, or this swipe would not end on page 8.
  game.swipe(right);
  EXPECT_TRUE(game.restsOn("8th Inning"));
}

TEST(StagePageStrip, TheLastPageBouncesAndOnlyTheInningsAreHeardToDoSo) {
  for (const auto& [strip, turns, title] :
       {std::tuple{"PlayButton", 8, "9th Inning"}, {"Stage Edit", 2, "Stage Edit - 49~74"}}) {
    Menu game;
    game.open(strip);
    game.next(turns);
    game.takeCalls();
    game.press("nextBtn");
    game.frames(5);
    // Five frames into the bounce the title is 250 - 180 = 70, and then it has to come back to the
    // middle.
    EXPECT_FLOAT_EQ(game.find(title).box.centre().x, 70);
    EXPECT_TRUE(game.restsOn(title));
    EXPECT_EQ(game.takeSounds().size(), turns == 8 ? 1 : 0);
  }
}

TEST(StagePageStrip, TheTrainingStripIgnoresSwipesButClosesByItsArrow) {
  Menu game;
  game.open("Training");
  // Either of these would turn or close the other strips.
  for (const Vec2 way : {left, up}) game.swipe(way);
  EXPECT_TRUE(game.restsOn("Training"));
  EXPECT_FALSE(game.sees("nextBtn"));
  EXPECT_EQ(game.scene(), SceneName::mainMenu);
  game.takeCalls();
  game.tap(closeArrow);
  game.wait(300ms);
  EXPECT_THAT(game.takeSounds(), ElementsAre("close.wav"));
  EXPECT_FALSE(game.sees("bg.png"));
}

TEST(StagePageStrip, OpenedDuringTheIntroItKeepsTheButtonsAndTheDockAwayUntilItCloses) {
  TestGame game;
  game.frames(10);
  game.press("PlayButton");
  // Longer than the whole intro, so buttons that arrived on their own timing would be back in view
  // by now.
  game.wait(4s);
  const std::array menu{"PlayButton", "Training", "Stage Edit", "Scores", "Instructions", "settingBtn"};
  for (const char* button : menu) EXPECT_FALSE(game.sees(button)) << button;
  EXPECT_LT(game.find("logo.png").alpha, 0.2);
  game.tap(closeArrow);
  game.wait(1600ms);
  for (const char* button : menu) EXPECT_TRUE(game.sees(button)) << button;
  EXPECT_EQ(game.find("logo.png").alpha, 1);
}

// The strip dims the logo, but the dark of the first seconds lifts at its own pace all the same.
TEST(StagePageStrip, OpenedDuringTheIntroItLeavesTheDarkAlone) {
  const auto darkness = [](const TestGame& game) {
    // Once the dark is gone this gives 0, as if it were fully clear.
    for (const Sight& sight : harness::sightsOf(game.engine().display()))
      if (sight.fill == Paint(Gradient{.from = black, .to = {15, 15, 25}})) return sight.alpha;
    return 0.f;
  };
  TestGame plain;
  TestGame opened;
  for (TestGame* game : {&plain, &opened}) game->frames(10);
  opened.press("PlayButton");
  plain.frames(1);  // as long as the press took
  for (int step = 0; step < 2; ++step) {
    for (TestGame* game : {&plain, &opened}) game->wait(400ms);
    // Makes sure there is still dark to compare, as two zeros would agree whatever the strip did.
    EXPECT_GT(darkness(plain), 0.05f);
    EXPECT_FLOAT_EQ(darkness(opened), darkness(plain));
  }
  EXPECT_TRUE(opened.sees("1st Inning"));
}

TEST(StagePageStrip, ClosedByItsArrowOrASwipeItLeavesNothingBehind) {
  for (const bool bySwipe : {false, true}) {
    Menu game;
    game.open("Stage Edit");
    // These references turn false once their node is gone, so they show that the pieces are
    // destroyed and not just hidden. They have to be taken while the strip is open and its pieces
    // can be found.
    std::vector<Ref<const Node>> pieces;
    for (const char* piece : {"nextBtn", "CloseButton", "bg.png"})
      pieces.emplace_back(*game.find(piece).node);
    bySwipe ? game.swipe(up) : game.tap(closeArrow);
    game.wait(bySwipe ? 100ms : 300ms);
    EXPECT_THAT(game.takeSounds(), ElementsAre("close.wav"));
    for (const auto& piece : pieces) EXPECT_FALSE(piece);
  }
}

// The strip's top and the dimmer's both come down to y 400, so on the way each has gone as large a part
// of its way as the other.
TEST(StagePageStrip, ClosingItTakesTheDimmerDownWithThePages) {
  for (const bool bySwipe : {false, true}) {
    SCOPED_TRACE(bySwipe ? "swipe" : "arrow");
    Menu game;
    game.open("PlayButton");
    // Below the view too.
    const auto boxOf = [&](const std::function<bool(const Sight&)>& which) {
      for (const Sight& sight : harness::sightsOf(game.engine().display()))
        if (which(sight)) return sight.box;
      throw std::runtime_error("gone");
    };
    // The dimmer has no name, so its grey fill identifies it.
    const auto dimmer = [&] {
      return boxOf([](const Sight& sight) { return sight.fill == Paint(grey(0, 55)); });
    };
    const auto title = [&] { return boxOf([](const Sight& sight) { return sight.text == "1st Inning"; }); };
    const Box dimmed = dimmer();
    const float titleTop = title().top;
    bySwipe ? game.swipe(up) : game.tap(closeArrow);
    game.wait(bySwipe ? 0ms : 150ms);
    // The strip's top travels 450, from -50 to 400, so a title that has sunk by 180 gives 0.4.
    const float stripWay = (title().top - titleTop) / (400 - -50);
    // Rules out a comparison before anything has moved, when both parts would be 0 and agree.
    EXPECT_GT(stripWay, 0.3f);
    EXPECT_EQ(dimmer().size(), dimmed.size());
    EXPECT_NEAR((dimmer().top - dimmed.top) / (400 - dimmed.top), stripWay, 0.001f);
  }
}

TEST(StagePageStrip, AStripOpenedWhileAnotherFadesIsLeftWhole) {
  Menu game;
  game.open("Stage Edit");
  game.tap(closeArrow);
  game.tap(closeArrow);  // must not close anything a second time
  EXPECT_THAT(game.takeSounds(), ElementsAre("close.wav"));
  game.frames(11);
  game.press("PlayButton");
  // If the old strip were already removed, the two would not overlap and the test would check
  // nothing.
  ASSERT_THAT(game.takeConsole(), Not(HasSubstr("remove scollview")));
  game.wait(2s);
  // By now the old strip is gone. A single arrow means it took its own pieces along and left those
  // of the new one.
  EXPECT_EQ(game.seen("nextBtn").size(), 1);
  EXPECT_FALSE(game.sees("Training"));
  game.next(1);
  EXPECT_TRUE(game.restsOn("2nd Inning"));
  game.tap(closeArrow);
  game.wait(300ms);
  EXPECT_FALSE(game.sees("bg.png"));
}

}  // namespace
}  // namespace test
