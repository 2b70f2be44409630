/*
 * Throws balls from the pitcher and checks what comes of it: the speed and number of pellets of
 * each kind, the pictures of the aim, the hundred balls and the gauge that counts them down. A
 * throw is one touch that presses on the pitcher, pulls away and lets go, and it comes to nothing
 * if the press was refused or play was suspended in between. The gauge is also tested alone,
 * without an editor around it.
 */
#include "game/EditStage/BallGauge.h"
#include "support/Sandbox.h"
#include "support/TestEditor.h"

namespace test {
namespace {

using game::BallKind;
using testing::ElementsAre;
using testing::IsEmpty;

// Out of every ball's reach, so that no clear stops the throwing.
const Json catcherAway{{"catcherX", 5000}, {"catcherB", "static"}};

TEST(TestThrow, EachKindLeavesWithItsOwnSpeed) {
  struct Case {
    BallKind kind;
    std::size_t pellets;
    float speed;  // the pellets' mean, in pixels a second: the force over the mass, for one step
  };
  const std::vector<Case> cases{
      {BallKind::hammer, 1, 296.1f},          {BallKind::normalBall, 1, 198.9f},
      {BallKind::ironBall, 1, 176.8f},        {BallKind::grenadeBall, 1, 179.0f},
      {BallKind::painShot, 3, 298.4f},        {BallKind::grenadeShotGunBall, 3, 198.9f},
      {BallKind::bouncyBall, 1, 179.0f},      {BallKind::bouncyShotGunBall, 3, 198.9f},
      {BallKind::ironShotGunBall, 3, 106.1f}, {BallKind::lazerBall, 1, 292.3f},
  };
  TestEditor game;
  for (const auto& [kind, pellets, speed] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    game.slot(TestEditor::slotNumber);
    // A fresh visit starts with the hammer in hand, so that kind needs no pick.
    if (kind != BallKind::hammer) game.pick(kind);
    game.throwBall({-50, 0});
    // A single frame, so the speed is read after one step, before gravity and collisions have had
    // time to change it.
    game.frames(1);
    ASSERT_EQ(game.bodies("ball").size(), pellets);
    float total = 0;
    for (const Node* pellet : game.bodies("ball")) total += pellet->body()->linearVelocity().x;
    EXPECT_NEAR(total / static_cast<float>(pellets), speed, 0.1f);
  }
}

// The half-clear orb grows about the pitcher as the drag grows, under the arrow, which it never dims.
TEST(TestThrow, TheAimsArrowStandsOverItsOrb) {
  TestEditor game;
  game.down(TestEditor::pitcher);
  game.move(TestEditor::pitcher + Vec2{-100, 0});
  // Without an overlap the order checked below would make no difference to what is seen.
  const Box covered = intersection(game.find("orb.png").box, game.find("arrow.png").box);
  EXPECT_GT(covered.width * covered.height, 0) << "they overlap";
  EXPECT_GT(game.placeOf("arrow.png"), game.placeOf("orb.png"));
}

TEST(TestThrow, OnlyAnAcceptedPressThrows) {
  const std::vector<std::pair<const char*, std::function<void(TestEditor&)>>> cases{
      {"paused",
       [](TestEditor& game) {
         game.pressCorner();
         game.drag({135, 275}, {130, 290}, 2);
       }},
      {"under the picker",
       [](TestEditor& game) {
         game.press("backpack.png");
         game.throwBall({-20, 0});
       }},
      {"suspended while aiming",
       [](TestEditor& game) {
         game.down(TestEditor::pitcher);
         game.suspend();
         game.up({80, 280});
       }},
      {"pressed under the picker, released after it",
       [](TestEditor& game) {
         // The second finger presses while the picker is open, and the first then closes it. The
         // release comes in free play, but the press it belongs to was refused.
         game.engine().input().enableMultitouch();
         game.press("backpack.png");
         game.down(TestEditor::pitcher, 1);
         game.press("backpack.png");
         game.up({80, 280}, 1);
       }},
      {"a camera drag that ends on the pitcher",
       [](TestEditor& game) {
         game.drag({30, 180}, TestEditor::pitcher, 1);
       }},
  };
  for (const auto& [name, play] : cases) {
    TestEditor game;
    play(game);
    EXPECT_THAT(game.bodies("ball"), IsEmpty()) << name;
    // The count is checked as well as the bodies, so a ball spent without being thrown is also
    // caught.
    EXPECT_EQ(game.status()->ballsLeft, 100) << name;
  }
}

TEST(TestThrow, TheGaugeEmptiesFromTheRightUntilThereIsNoAmmo) {
  TestEditor game;
  game.load(catcherAway);
  const auto gauge = [&] {
    std::vector<float> alphas;
    for (const Sight& icon : game.seen("Ball.png")) {
      // Keeps only the icons in the gauge's row, as the same picture may be shown elsewhere.
      if (icon.box.centre().y == 18) alphas.push_back(icon.alpha);
    }
    return alphas;
  };
  for (int i = 0; i < 68; ++i) game.throwBall();
  // After 68 throws 32 balls are left: three full icons, a fourth that is partly lit, and six at
  // 0.2, which is how an empty one looks.
  EXPECT_THAT(gauge(), ElementsAre(1, 1, 1, 0.25f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f));
  // These are 33 throws for the last 32 balls. The one too many adds no body and brings up the
  // message.
  for (int i = 68; i < 101; ++i) game.throwBall({-20, 10});
  EXPECT_EQ(gauge(), std::vector(10, 0.2f));
  EXPECT_EQ(game.bodies("ball").size(), 100);
  EXPECT_TRUE(game.sees("No Ammo..."));
}

TEST(BallGauge, FollowsAnyCountAlone) {
  Sandbox game;
  game::BallGauge gauge(game.view());
  const auto alphas = [&game] {
    std::vector<float> shown;
    for (const Sight& icon : game.seen("Ball.png")) shown.push_back(icon.alpha);
    return shown;
  };
  gauge.show(68);
  // Six full tens light six icons, and the 8 left over light the seventh to 0.8.
  EXPECT_THAT(alphas(), ElementsAre(1, 1, 1, 1, 1, 1, 0.8f, 0.2f, 0.2f, 0.2f));
  gauge.show(game::BallGauge::capacity);
  EXPECT_EQ(alphas(), std::vector(10, 1.0f));
  gauge.show(0);
  EXPECT_EQ(alphas(), std::vector(10, 0.2f));
}

TEST(TestThrow, AHundredThrowsOfThreeGrenadesWreckTheFrame) {
  TestEditor game;
  game.load(catcherAway);
  game.pick(BallKind::grenadeShotGunBall);
  for (int i = 0; i < 100; ++i) {
    // The pull varies from 30 to 90 pixels across and from 0 to 40 down, so the grenades do not
    // all take the same path.
    game.throwBall({-static_cast<float>(30 + i % 7 * 10), static_cast<float>(i % 5 * 10)});
    game.frames(i < 20 ? 30 : 3);
  }
  const auto explosions = std::ranges::count(game.takeSounds(), "EXP.wav");
  EXPECT_GT(explosions, 0);
  EXPECT_EQ(game.status()->ballsLeft, 0);
  // A hundred throws of three make 300 grenades, and each explosion takes its own grenade out of
  // the world.
  EXPECT_EQ(std::ssize(game.bodies("ball")), 300 - explosions);
  EXPECT_GT(length(game.bodies("wood")[8]->position() - Vec2{324, 82}), 50);

  game.slot(TestEditor::slotNumber);
  game.frames(30);
  EXPECT_THAT(game.takeSounds(), IsEmpty()) << "the fuse ends with the visit";
}

TEST(TestThrow, TheLaserTrailFadesBehindItsBall) {
  TestEditor game;
  game.pick(BallKind::lazerBall);
  game.throwBall({-5, 0});
  // Taken right after the throw, so the ball itself is already counted and only the trail adds to
  // the number.
  const std::size_t withoutTrail = game.world().children().size();
  game.frames(150);
  EXPECT_NEAR(game.world().children().size() - withoutTrail, 67, 1);
  // Old pieces go while new ones come, which keeps the trail near 67. Choosing another kind ends
  // the supply, and 70 frames are enough for the rest to disappear.
  game.pick(BallKind::normalBall);
  game.frames(70);
  EXPECT_EQ(game.world().children().size(), withoutTrail);
}

TEST(TestThrow, ALockedKindIsRefusedAndALockedPickerHasNoButton) {
  TestEditor game;
  game.changeSettings([](game::SettingsRecord& settings) { settings.painShotUnlock = false; });
  // The slot is entered again so that the visit starts under the changed settings.
  game.slot(TestEditor::slotNumber);
  game.pick(BallKind::painShot);
  EXPECT_TRUE(game.sees("This item is locked…"));
  game.throwBall();
  // The refused choice leaves the earlier kind in hand, so one ball flies where painShot would
  // send three.
  EXPECT_EQ(game.bodies("ball").size(), 1);

  game.changeSettings([](game::SettingsRecord& settings) { settings.backPackUnlock = false; });
  game.slot(TestEditor::slotNumber);
  EXPECT_FALSE(game.sees("backpack.png"));
}

}  // namespace
}  // namespace test
