#include "Player.h"

namespace test {
namespace {

TEST(Throw, TheAimGrowsWithTheDragUpToItsCapAndPointsAgainstIt) {
  Player player;
  player.play(1);
  EXPECT_FALSE(player.sees("arrow.png"));

  player.down(onPitcher);
  const Node& orb = *player.find("orb.png").node;
  const Node& arrow = *player.find("arrow.png").node;
  player.move(onPitcher + Vec2{-100, 0});
  EXPECT_FLOAT_EQ(orb.scale().x, -1.5f);
  EXPECT_FLOAT_EQ(arrow.scale().y, 1.05f);
  EXPECT_EQ(arrow.rotation(), 90);

  player.move(onPitcher + Vec2{300, 0});
  EXPECT_FLOAT_EQ(orb.scale().x, -2.5f);
  EXPECT_EQ(arrow.rotation(), -90);
  EXPECT_EQ(player.find("Pitcher2.png").node->scale().x, -1);

  player.up(onPitcher);
  EXPECT_FALSE(player.sees("arrow.png") || player.sees("orb.png"));
  EXPECT_TRUE(player.sees("Pitcher3.png"));
  player.wait(300ms);
  EXPECT_TRUE(player.sees("Pitcher4.png"));
}

// The sideways force that the ball's first step has shown, from its speed and its mass.
float forceOn(const Node& ball) {
  const Fixture& fixture = ball.body()->fixtures().front();
  const float area = fixture.radius > 0 ? std::numbers::pi_v<float> * fixture.radius * fixture.radius : 76;
  const float mass = fixture.material.density * area / (30 * 30);
  return ball.body()->linearVelocity().x / 30 * mass * framesPerSecond;
}

TEST(Throw, EachKindLeavesWithItsOwnPelletsAndForce) {
  struct Case {
    BallKind kind;
    std::vector<float> forces;  // for a pull of 60
  };
  for (const auto& [kind, forces] : std::vector<Case>{
           {BallKind::hammer, {600}},
           {BallKind::normalBall, {60}},
           {BallKind::ironBall, {1200}},
           {BallKind::grenadeBall, {50}},
           {BallKind::painShot, {40, 50, 30}},
           {BallKind::grenadeShotGunBall, {60, 70, 50}},
           {BallKind::bouncyBall, {50}},
           {BallKind::bouncyShotGunBall, {60, 70, 50}},
           {BallKind::ironShotGunBall, {1200, 1300, 1100}},
           {BallKind::lazerBall, {180}},
       }) {
    SCOPED_TRACE(static_cast<int>(kind));
    Player player;
    player.play(1);
    if (kind != BallKind::hammer) player.pick(kind);
    player.flick({-60, 0});
    player.frames(1);

    std::vector<float> found;
    for (const Node* ball : player.balls()) found.push_back(forceOn(*ball));
    EXPECT_THAT(found, testing::Pointwise(testing::FloatNear(0.5f), forces));
    EXPECT_EQ(player.ballsLeft(), 49);
  }
}

TEST(Throw, TheForceIsCappedOnOneSideOnly) {
  for (const auto& [pull, force] : {std::pair{-400.0f, 300.0f}, {400.0f, -400.0f}}) {
    Player player;
    player.play(1);
    player.pick(BallKind::normalBall);
    player.flick({pull, 0});
    player.frames(1);
    EXPECT_NEAR(forceOn(player.lastBall()), force, 0.5);
  }
}

TEST(Throw, NoProjectileIsSpentWhilePlayStandsStill) {
  struct Overlay {
    void (*open)(Player&);
    Vec2 onCircle;  // and beside the overlay's buttons
  };
  for (const auto& [open, onCircle] : std::initializer_list<Overlay>{
           {[](Player& player) { player.pause(); }, onPitcher},
           {[](Player& player) { player.press("backPackBtn"); }, {60, 230}},
           {[](Player& player) { player.clear(); }, {60, 170}},
       }) {
    Player player;
    player.play(1);
    player.pick(BallKind::normalBall);
    open(player);
    const int before = player.ballsLeft();
    const Vec2 camera = player.world().position();
    player.drag(onCircle, onCircle + Vec2{12, 0}, 2);
    EXPECT_EQ(player.ballsLeft(), before);
    EXPECT_EQ(player.world().position(), camera) << "the drag has missed the circle";
  }
}

TEST(Throw, ACameraDragThatEndsOnThePitcherThrowsNothing) {
  Player player;
  player.play(1);
  player.down(onSky);
  player.up(onPitcher);
  EXPECT_EQ(player.ballsLeft(), 50);
}

TEST(Throw, AReleaseOnThePitcherFreesTheCameraEvenWhilePaused) {
  Player player;
  player.play(1);
  player.pause();
  const Vec2 camera = player.world().position();
  player.drag(onSky, onSky + Vec2{-40, 0}, 2);
  ASSERT_EQ(player.world().position(), camera);

  player.tap(onPitcher);
  EXPECT_EQ(player.ballsLeft(), 50);
  player.drag(onSky, onSky + Vec2{-40, 0}, 2);
  EXPECT_NE(player.world().position(), camera);
}

// A suspend drops an aim that stands, so that the first touch on Resume is not taken for a throw. Letting
// go during the hammer's recall leaves the aim standing, with the focus; the finger of a held aim may
// also let go during the pause, and throws nothing then. A pause button that another finger pressed
// before the aim began pauses when it lets go, and leaves the aim standing: only the pause holds the
// throw back.
TEST(Throw, NothingIsThrownUnderThePauseAndASuspendLeavesResumeWithinReach) {
  struct Case {
    std::string_view aim;
    void (*standUp)(Player&);
    void (*pause)(Player&);
    void (*whilePaused)(Player&);
    int thrown;
  };
  const auto suspend = [](Player& player) { player.suspend(); };
  const auto letGo = [](Player& player) { player.up(onPitcher); };
  for (const auto& [aim, standUp, pause, whilePaused, thrown] : std::initializer_list<Case>{
           {"left standing through a suspend",
            [](Player& player) {
              player.flick();
              player.frames(30);
              player.flick();
            },
            suspend, [](Player&) {}, 1},
           {"held through a suspend", [](Player& player) { player.down(onPitcher); }, suspend, letGo, 0},
           {"held, while another finger on the pause button lets go",
            [](Player& player) {
              player.down(player.find("PauseButton").box.centre(), 1);
              player.down(onPitcher);
            },
            [](Player& player) { player.up(player.find("PauseButton").box.centre(), 1); }, letGo, 0},
       }) {
    SCOPED_TRACE(aim);
    Player player;
    player.play(1);
    standUp(player);
    ASSERT_TRUE(player.sees("arrow.png"));
    pause(player);
    ASSERT_FALSE(player.status()->isRunning);
    whilePaused(player);
    player.wait(50ms);
    EXPECT_FALSE(player.sees("arrow.png"));
    EXPECT_EQ(player.ballsLeft(), 50 - thrown) << "while paused";

    player.resume();
    EXPECT_TRUE(player.physicsRuns());
    EXPECT_EQ(player.ballsLeft(), 50 - thrown);
  }
}

// Each finger that comes down on the circle aims, and the first to let go throws with its own pull. The
// other throws too when the circle hears it let go with a projectile in hand. Either way nothing of its
// aim is left to hold the focus later.
TEST(Throw, WithTwoFingersOnThePitcherEachThatLetsGoOnItThrows) {
  struct Case {
    BallKind kind;
    Vec2 secondLetsGoAt;
    int leftAtTheEnd;
  };
  for (const auto& [kind, secondLetsGoAt, leftAtTheEnd] : {
           Case{BallKind::hammer, onPitcher + Vec2{-30, 10}, 49},  // still in flight
           {BallKind::normalBall, onPitcher + Vec2{-30, 10}, 48},
           {BallKind::normalBall, onSky, 49},  // unheard, since the first throw freed the focus
       }) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " "
                                    << testing::PrintToString(secondLetsGoAt));
    Player player;
    player.engine().input().enableMultitouch();
    player.play(1);
    if (kind != BallKind::hammer) player.pick(kind);
    player.down(onPitcher, 0);
    player.down(onPitcher + Vec2{5, 5}, 1);
    player.move(onPitcher + Vec2{-40, 0}, 0);
    player.up(onPitcher + Vec2{-40, 0}, 0);
    ASSERT_EQ(player.ballsLeft(), 49);
    const float thrownFrom = player.lastBall().x();
    player.frames(5);
    EXPECT_GT(player.lastBall().x(), thrownFrom + 5) << "by the first finger's pull";

    player.move(secondLetsGoAt, 1);
    player.up(secondLetsGoAt, 1);
    EXPECT_EQ(player.ballsLeft(), leftAtTheEnd);
    player.frames(40);

    // A finger that holds the pause button while another touches the pitcher leaves Resume to answer.
    player.down({20, 20}, 2);
    player.down(onPitcher, 3);
    player.up({20, 20}, 2);
    player.up(onPitcher, 3);
    player.wait(50ms);
    ASSERT_FALSE(player.physicsRuns());
    player.resume();
    EXPECT_TRUE(player.physicsRuns());
  }
}

// A camera drag that ends through the aim's focus throws nothing, and puts the aim away as any release
// does; the aiming finger still throws when it lets go on the circle.
TEST(Throw, AnotherFingersDragEndingMeanwhileThrowsNothingAndLeavesTheAimsFingerToThrow) {
  Player player;
  player.engine().input().enableMultitouch();
  player.play(1);
  player.down(onSky, 1);
  player.down(onPitcher, 0);
  player.move(onPitcher + Vec2{-30, 0}, 0);
  player.up(onSky + Vec2{-20, 0}, 1);
  EXPECT_EQ(player.ballsLeft(), 50);
  EXPECT_FALSE(player.sees("arrow.png"));

  player.up(onPitcher + Vec2{-30, 0}, 0);
  EXPECT_EQ(player.ballsLeft(), 49);
}

TEST(Throw, ARefusedReleaseStillEndsTheAim) {
  Player player;
  player.play(1);
  player.pick(BallKind::normalBall);
  player.flick();
  player.down(onPitcher);
  player.lastBall().setPosition(player.bodies("mitt").front()->position());
  player.frames(1);
  player.up(onPitcher);
  EXPECT_EQ(player.ballsLeft(), 49);
  EXPECT_FALSE(player.sees("arrow.png"));
}

TEST(Hammer, MustComeBackBeforeItFliesAgain) {
  Player player;
  player.play(1);
  player.flick();
  player.frames(30);
  player.takeSounds();

  player.flick();  // let go too early
  EXPECT_EQ(player.ballsLeft(), 49);
  EXPECT_TRUE(player.sees("Pitcher5.png") && player.sees("arrow.png"));
  player.wait(500ms);
  EXPECT_THAT(player.balls(), IsEmpty());
  EXPECT_THAT(player.takeSounds(), ElementsAre("hammer.wav", "hammer_reset.wav"));

  player.drag(onSky, onSky + Vec2{-30, 0}, 1);  // the aim has kept the focus
  EXPECT_EQ(player.ballsLeft(), 48);
}

TEST(Hammer, ASecondTouchDuringTheRecallStartsNoOther) {
  Player player;
  player.play(1);
  player.flick();
  player.flick();
  player.frames(20);
  player.drag(onPitcher, onPitcher, 11);
  ASSERT_EQ(player.ballsLeft(), 48);

  player.frames(40);
  EXPECT_EQ(player.balls().size(), 1);
  EXPECT_THAT(player.takeSounds(), ElementsAre("throw.wav", "hammer.wav", "hammer_reset.wav", "throw.wav"));
}

TEST(Hammer, IsRecalledAnewAfterAResultCutTheRecallShort) {
  Player player;
  player.play(1);
  player.flick();
  player.flick();
  player.moveCatcherBy({0, 2000});
  player.frames(60);
  ASSERT_EQ(player.balls().size(), 1);

  player.throwSlowly();
  EXPECT_EQ(player.ballsLeft(), 48);
}

TEST(Hammer, StaysWhereItCameIfTheLastProjectileWentDuringItsRecall) {
  Player player;
  player.play(1, [](SettingsRecord& settings) { settings.difficulty = "HARD"; });
  while (player.ballsLeft() > 1) player.throwSlowly();
  player.pick(BallKind::normalBall);
  Node& hammer = player.lastBall();
  player.flick();  // calls the hammer back, and throws the other kind at once
  ASSERT_EQ(player.ballsLeft(), 0);
  player.wait(500ms);
  EXPECT_THAT(player.balls(), Contains(&hammer));
  EXPECT_THAT(player.takeSounds(), Contains("hammer_reset.wav"));
}

TEST(Hammer, CaughtDuringAnotherKindsThrowLeavesThePitcherInItsFollowThrough) {
  Player player;
  player.play(1);
  player.flick();
  player.pick(BallKind::normalBall);
  player.flick();  // calls the hammer back, and throws the other kind at once
  player.wait(500ms);
  EXPECT_THAT(player.takeSounds(), Contains("hammer_reset.wav"));
  EXPECT_TRUE(player.sees("Pitcher4.png"));
  EXPECT_FALSE(player.sees("Pitcher2.png"));
}

TEST(Hammer, LyingOutDoesNotHoldBackAnotherKind) {
  Player player;
  player.play(1);
  player.flick();
  player.pick(BallKind::ironBall);
  player.flick();
  EXPECT_EQ(player.ballsLeft(), 48);
}

TEST(Ammo, TheCounterWarnsAndAnEmptyHandOnlyShowsANotice) {
  Player player;
  player.play(1);
  while (player.ballsLeft() > 10) player.throwSlowly();
  EXPECT_EQ(player.find("10").fill, Paint(white)) << "ten is not yet few";
  player.throwSlowly();
  EXPECT_EQ(player.find("9").fill, Paint(255, 110, 0));
  while (player.ballsLeft() > 1) player.throwSlowly();
  EXPECT_EQ(player.find("1").fill, Paint(255, 0, 0));
  player.throwSlowly();

  player.flick();
  player.flick();
  EXPECT_EQ(player.seen("No Ammo...").size(), 1);
  player.wait(500ms);
  EXPECT_FALSE(player.sees("No Ammo..."));
  EXPECT_LT(length(player.lastBall().position() - Vec2{104, 228}), 1) << "the hammer ends at his feet";
  EXPECT_EQ(player.ballsLeft(), 0);
  EXPECT_EQ(player.status()->result, Outcome::none);
}

TEST(Ammo, AResultLeavesNoNoticeStuck) {
  Player player;
  player.play(1, [](SettingsRecord& settings) { settings.difficulty = "HARD"; });
  while (player.ballsLeft() > 0) player.throwSlowly();
  player.flick();
  player.moveCatcherBy({0, 2000});
  player.frames(2);
  EXPECT_FALSE(player.sees("No Ammo..."));

  player.flick();
  EXPECT_TRUE(player.sees("No Ammo..."));
}

int nodesIn(const Group& group) {
  int count = 1;
  for (const auto& child : group.children()) count += child->asGroup() ? nodesIn(*child->asGroup()) : 1;
  return count;
}

TEST(Throw, AHundredThrowsLeaveNothingButTheHammer) {
  Player player;
  player.play(1, [](SettingsRecord& settings) { settings.difficulty = "EASY"; });
  player.wait(1500ms);
  const int fresh = nodesIn(player.scope().view);

  for (int touch = 0; touch < 110; ++touch) player.throwSlowly({0, 0});
  EXPECT_EQ(player.ballsLeft(), 0);
  EXPECT_EQ(nodesIn(player.scope().view), fresh + 1);
}

TEST(Laser, OldTrailsDoNotPileUp) {
  Player player;
  player.play(1);
  player.pick(BallKind::lazerBall);
  player.flick({0, 2});
  player.frames(120);
  const int oneTrail = nodesIn(player.world());

  for (int shot = 0; shot < 5; ++shot) player.throwSlowly({2, 0});
  player.frames(120);
  EXPECT_EQ(nodesIn(player.world()), oneTrail + 5);
}

}  // namespace
}  // namespace test
