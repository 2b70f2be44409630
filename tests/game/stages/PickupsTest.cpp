/*
 * Follows a hidden ball from lying in its stage to being unlocked in the stored settings, and the
 * popup that announces it. Tests enter a stage with all unlock keys set to one value, put a pellet
 * on the item and wait for the popup, which holds the physics until it is closed. The later tests
 * set that hold against the two others that can overlap it, the pause panel and the result of a
 * finished stage.
 */
#include <ranges>

#include "StageGame.h"

namespace test {
namespace {

using game::SettingsRecord;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
namespace BodyName = game::BodyName;

constexpr std::string_view congratulations = "Congratulations !!";

// A tenth of a pixel allows for rounding in the physics, yet tells apart places that differ by one
// frame's movement.
MATCHER_P(IsNear, point, "") { return length(arg - point) < 0.1f; }

// A stage that hides a ball, the settings key it unlocks, the number of item bodies lying there
// and the popup's line for it.
struct Hidden {
  int stage;
  game::UnlockKey key;
  std::size_t items;
  const char* line;
};

// The lines are looked up exactly as written, down to the wide space (U+3000) in the last one.
constexpr auto hiddenBalls = std::to_array<Hidden>({
    {6, &SettingsRecord::ironBallUnlock, 1, "The Iron Ball has been unlocked."},
    {12, &SettingsRecord::grenadeBallUnlock, 1, "The Grenade has been unlocked."},
    {16, &SettingsRecord::bouncyBallUnlock, 1, "The Boncy Ball has been unlocked."},
    {18, &SettingsRecord::painShotUnlock, 3, "The Pain Shot has been unlocked."},
    {20, &SettingsRecord::bouncyShotGunBallUnlock, 3, "The bouncy ShotGun Ball has been unlocked."},
    {24, &SettingsRecord::ironShotGunBallUnlock, 3, "The Iron ShotGun Ball has been unlocked."},
    {27, &SettingsRecord::grenadeShotGunBallUnlock, 3, "The Demolisher has been unlocked."},
    {29, &SettingsRecord::lazerBallUnlock, 1, "The\u3000Particle Lance has been unlocked."},
});

// An empty optional stands for a key that has no stored value, which is not the same as a stored
// false. The settings are written first because the stage is laid out by them, and the calls made
// on entering are dropped so that a test hears only what follows.
void enterWithAll(StageGame& game, int stage, std::optional<bool> unlocked) {
  game.changeSettings([unlocked](SettingsRecord& settings) {
    for (const game::UnlockKey key : game::unlockKeys) settings.*key = unlocked;
  });
  game.stage(stage);
  game.takeCalls();
}

// Where three items lie, this is the first. With none there, at() throws and the test fails.
Vec2 itemPlace(const StageGame& game) { return game.bodies(BodyName::newItem).at(0)->position(); }

// The popup is open and its OK button has faded in.
void takeTheIronBall(StageGame& game) {
  enterWithAll(game, 6, false);
  game.pellet(itemPlace(game));
  game.wait(2s);
}

TEST(Pickups, EachLiesThereOnlyForAStoredFalseAndSavesItsOwnKeyOnce) {
  StageGame game;
  for (const Hidden& hidden : hiddenBalls) {
    SCOPED_TRACE(hidden.stage);
    for (const std::optional<bool> unlocked : {std::optional(true), std::optional<bool>()}) {
      enterWithAll(game, hidden.stage, unlocked);
      EXPECT_THAT(game.bodies(BodyName::newItem), IsEmpty());
    }
    enterWithAll(game, hidden.stage, false);
    ASSERT_THAT(game.bodies(BodyName::newItem), SizeIs(hidden.items));

    // Three pellets a pixel apart touch the item together, and still there must be one popup, one
    // sound and one saved key.
    for (const float x : {-1, 0, 1}) game.pellet(itemPlace(game) + Vec2{x, 0});
    game.wait(2s);
    EXPECT_THAT(game.seen(congratulations), SizeIs(1));
    EXPECT_TRUE(game.sees(hidden.line));
    EXPECT_EQ(std::ranges::count(game.takeSounds(), "start.wav"), 1);
    EXPECT_EQ(game.score(), 0);
    const SettingsRecord stored = game.storedSettings();
    // All keys were false before, so this also catches an item that unlocks a ball other than its
    // own.
    for (const game::UnlockKey key : game::unlockKeys) EXPECT_EQ(stored.*key, key == hidden.key);

    // Entered again with the settings as the pickup left them, the stage must no longer lay out
    // the item.
    game.stage(hidden.stage);
    EXPECT_THAT(game.bodies(BodyName::newItem), IsEmpty());
  }
}

TEST(Pickups, AStarTakesTheIronBallsPlace) {
  StageGame game;
  enterWithAll(game, 6, false);
  EXPECT_THAT(game.bodies(BodyName::star), IsEmpty());
  const Vec2 item = itemPlace(game);

  enterWithAll(game, 6, true);
  ASSERT_THAT(game.bodies(BodyName::star), SizeIs(1));
  EXPECT_THAT(game.bodies(BodyName::star).at(0)->position(), IsNear(item));
}

TEST(Pickups, OnlyAProjectileTakesOneAndItFliesOnAfterOk) {
  StageGame game;
  enterWithAll(game, 6, false);
  Node& plank = game.launch(BodyName::wood, itemPlace(game));
  game.wait(1s);
  EXPECT_FALSE(game.sees(congratulations));
  plank.remove();

  // It grazes the item's top, a pixel a frame, and nothing but the item stands in its way.
  const Vec2 start = itemPlace(game) - Vec2{0, 5};
  // At 60 pixels a second the ball moves one pixel in a frame, so the distances below can be read
  // as frames.
  const Vec2 speed{60, 0};
  const Node& ball = game.pellet(start, speed);
  game.wait(2s);
  // One frame of flight touches the item, and then the popup holds the ball still for the rest of
  // the two seconds.
  EXPECT_THAT(ball.position(), IsNear(start + Vec2{1, 0}));
  game.drag({150, 240}, {60, 260}, 10);
  // A throw tried under the popup must not cost a ball. The same drag after OK does, and leaves 9.
  EXPECT_EQ(game.status()->ballsLeft, 10);

  game.takeCalls();
  game.press("OK");
  EXPECT_THAT(game.takeSounds(), ElementsAre("click.wav"));
  EXPECT_FALSE(game.sees(congratulations) || game.sees("OK"));
  EXPECT_THAT(game.bodies(BodyName::newItem), IsEmpty());
  game.drag({150, 240}, {60, 260}, 10);
  // On along its line at its speed, as if the item had never been there.
  EXPECT_THAT(ball.position(), IsNear(start + Vec2{12, 0}));
  EXPECT_THAT(ball.body()->linearVelocity(), IsNear(speed));
  EXPECT_EQ(game.status()->ballsLeft, 9);
}

// Its shade covers the whole view, and dims the stage and the sparks of the celebration behind it.
TEST(Pickups, ThePopupShowsItsWordsAndPicturesOverItsShadeAndTheSparksUnderIt) {
  StageGame game;
  takeTheIronBall(game);
  // Without a spark on the display, the last check would pass and prove nothing.
  ASSERT_TRUE(game.sees("electric_spark.png"));
  const std::vector<Sight> sights = harness::sightsOf(game.engine().display());
  // The search runs from front to back, so it stops at the shade and not at the sky, which also
  // fills the view.
  const auto shade = std::ranges::find_if(std::views::reverse(sights), [](const Sight& sight) {
    return sight.box.contains({0, 0}) && sight.box.contains({480, 320});
  });
  ASSERT_NE(shade, std::views::reverse(sights).end());
  std::vector<std::string> inFront;
  // What comes before the shade in this reversed order is drawn in front of it.
  for (auto sight = std::views::reverse(sights).begin(); sight != shade; ++sight)
    inFront.push_back(sight->text.empty() ? sight->image : sight->text);
  EXPECT_THAT(inFront,
              testing::IsSupersetOf({"Congratulations !!", "The Iron Ball has been unlocked.",
                                     "If you want to use this item, go to Settings", "ironBall.png", "OK"}));
  EXPECT_THAT(inFront, testing::Not(testing::Contains("electric_spark.png")));
}

TEST(Pickups, ThePopupSpeaksJapanese) {
  StageGame game(japanese);
  takeTheIronBall(game);
  EXPECT_TRUE(game.sees("  アイアンボールをゲットしました!!  "));
  EXPECT_FALSE(game.sees(" and turn ON the backpack."));
}

TEST(Pickups, PhysicsRunsOnlyOnceBothThePopupAndThePausePanelAreClosed) {
  // Both orders are tried, because whichever is closed first must leave the other's hold on the
  // physics in place.
  for (const auto& [first, second] : {std::pair{"OK", "ResusmeButton"}, {"ResusmeButton", "OK"}}) {
    StageGame game;
    takeTheIronBall(game);
    game.press("PauseButton");
    game.wait(1s);
    game.press(first);
    game.wait(1s);
    EXPECT_FALSE(game.scope().physics.isRunning()) << first;
    game.press(second);
    EXPECT_TRUE(game.scope().physics.isRunning()) << first;
  }
}

TEST(Pickups, OkDoesNotStartThePhysicsUnderTheResult) {
  StageGame game;
  enterWithAll(game, 6, false);
  game.throwIntoTheMitt();
  // No frame runs between setting the ball on the mitt and this pellet on the item, so both are
  // touched before the result or the popup can stop the physics.
  game.pellet(itemPlace(game));
  game.wait(2s);
  ASSERT_EQ(game.status()->result, game::Outcome::cleared);

  // The result's buttons cover the middle of OK.
  game.tap({game.find("sg.png").box.left + 2, game.find("sg.png").box.bottom() - 2});
  // This makes sure that the tap did reach OK, without which the check below would say nothing
  // about closing the popup.
  ASSERT_FALSE(game.sees(congratulations));
  EXPECT_FALSE(game.scope().physics.isRunning());
}

}  // namespace
}  // namespace test
