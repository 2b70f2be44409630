/*
 * Puts balls against the floor, wood and drum cans of a running stage and checks what follows:
 * sounds, score, blasts and laser trails. Each test enters a stage through play(), throws, often
 * sets the ball by hand where it has to touch, and then runs an exact number of frames.
 * flyingBlastCircles() and trailOf() read the outcome from the physics bodies and from the
 * display. takeSounds() hands over the sounds since its last call, so a bare call drops the older
 * ones before the step under test.
 */
#include <algorithm>

#include "Player.h"
#include "engine/display/Shapes.h"

namespace test {
namespace {

constexpr Vec2 onFloor{250, 260};  // of stage 1

// The places keep the order of the physics world's bodies, which the tests that index single
// circles rely on. The activity test comes first, so front() needs a fixture on active bodies but
// not on resting ones.
std::vector<Vec2> flyingBlastCircles(const Player& player) {
  std::vector<Vec2> places;
  for (const Body* body : player.scope().physics.bodies()) {
    if (body->isActive() && body->fixtures().front().material.filter.category == 4)
      places.push_back(body->node().position());
  }
  return places;
}

// Finds the trail by node type, so a Line drawn for anything else on the display would be counted
// too.
std::vector<Color> trailOf(const Player& player) {
  std::vector<Color> segments;
  for (const Sight& sight : harness::sightsOf(player.engine().display())) {
    if (const auto* line = dynamic_cast<const Line*>(sight.node)) segments.push_back(line->stroke().color);
  }
  return segments;
}

TEST(Wood, CostsTenPointsATouchUntilTheStageIsDecided) {
  Player player;
  player.play(2);
  player.throwOnto(player.bodies("wood").back()->position());
  player.frames(1);
  const auto touches = std::ranges::count(player.takeSounds(), "impact.wav");
  // Without a touch the score check would pass as 0 == 0. With three touches it expects -30.
  ASSERT_GT(touches, 0);
  EXPECT_EQ(player.score(), -10 * touches);

  // Dropping the catcher far below decides the stage. The score is read after that, so whatever
  // the decision itself does to it is already included.
  player.moveCatcherBy({0, 2000});
  player.frames(2);
  const game::Score decided = player.score();
  player.throwOnto(player.bodies("wood").front()->position());
  player.takeSounds();
  player.frames(1);
  EXPECT_THAT(player.takeSounds(), Contains("impact.wav"));
  EXPECT_EQ(player.score(), decided);
}

TEST(Grenade, ExplodesAFifthOfASecondAfterItsTouchAndTheCirclesFlyForATenth) {
  Player player;
  player.play(1);
  player.pick(BallKind::grenadeBall);
  player.throwOnto(onFloor + Vec2{0, 1});
  // The fuse is lit by the touch in the first frame and lasts 12 frames, at 60 a second. After 12
  // frames the ball is therefore still there, and the 13th sets it off.
  player.frames(12);
  ASSERT_EQ(player.balls().size(), 1);
  // Copied now, because the blast removes the ball and its position with it.
  const Vec2 at = player.lastBall().position();
  player.takeSounds();

  player.frames(1);
  EXPECT_THAT(player.balls(), IsEmpty());
  EXPECT_THAT(player.takeSounds(), ElementsAre("EXP.wav"));
  const std::vector<Vec2> circles = flyingBlastCircles(player);
  ASSERT_EQ(circles.size(), 8);
  // y grows downwards: circle 0 is already below the ball's place, circle 3 above it, and circle 4
  // between 60 and 90 below.
  EXPECT_GT(circles[0].y, at.y + 5);
  EXPECT_LT(circles[3].y, at.y - 5);
  EXPECT_NEAR(circles[4].y, at.y + 75, 15);

  // The circles start in frame 13 and last 100 ms, or 6 frames: they are still there after frame
  // 18 and gone after frame 19.
  player.frames(5);
  EXPECT_EQ(flyingBlastCircles(player).size(), 8);
  EXPECT_TRUE(player.sees("smoke1_light_dark.png") && player.sees("fireball_medium.png"));
  player.frames(1);
  EXPECT_THAT(flyingBlastCircles(player), IsEmpty());
}

// The circles fly for 100 ms of the game's clock, which runs on while physics stands still.
TEST(Grenade, ABlastJustBeforeOrDuringAPauseIsOverBeforePlayGoesOn) {
  // After 13 frames the circles are in flight when the pause comes. After 1 the fuse has just been
  // lit and burns down during the pause. The wait of 1000 ms outlasts both the fuse's 200 ms and
  // the circles' 100 ms.
  for (const int framesBeforeThePause : {13, 1}) {
    SCOPED_TRACE(framesBeforeThePause);
    Player player;
    player.play(1);
    player.pick(BallKind::grenadeBall);
    player.throwOnto(onFloor + Vec2{0, 1});
    player.frames(framesBeforeThePause);
    player.pause();
    player.wait(1000ms);
    EXPECT_THAT(player.balls(), IsEmpty());
    EXPECT_THAT(flyingBlastCircles(player), IsEmpty());

    player.resume();
    player.frames(2);
    EXPECT_THAT(flyingBlastCircles(player), IsEmpty());
  }
}

TEST(Grenade, ThePelletsShareOneFuse) {
  Player player;
  player.play(1);
  player.pick(BallKind::grenadeShotGunBall);
  player.flick({0, 0});
  float x = 150;
  // x grows before it is used, so the pellets stand at 210, 270 and so on, and all touch the floor
  // in the same step. A fuse for each would leave none after 13 frames.
  for (Node* pellet : player.balls()) pellet->setPosition({x += 60, onFloor.y + 1});
  player.frames(13);
  EXPECT_EQ(player.balls().size(), 2);
}

TEST(Grenade, ThePitcherThrowsOnAfterTheFuseHasTakenHisHammer) {
  Player player;
  player.play(1);
  player.flick();
  // The grenade is picked after the throw, and the ball in flight still goes off: the kind picked
  // at the touch counts, not the kind thrown.
  player.pick(BallKind::grenadeBall);
  player.wait(2000ms);
  ASSERT_THAT(player.balls(), IsEmpty());
  player.takeSounds();

  player.flick();
  EXPECT_THAT(player.takeSounds(), ElementsAre("throw.wav"));
}

TEST(Grenade, TheTrailStopsWhenTheFuseHasTakenTheLaserBall) {
  Player player;
  player.play(1);
  player.pick(BallKind::lazerBall);
  player.flick({0, 0});
  player.frames(5);
  player.pick(BallKind::grenadeBall);
  player.lastBall().setPosition(onFloor + Vec2{0, 1});
  player.frames(13);
  ASSERT_THAT(player.balls(), IsEmpty());
  const std::size_t drawn = trailOf(player).size();

  // With the laser picked again, a trail that was still being drawn would add segments during
  // these 10 frames.
  player.pick(BallKind::lazerBall);
  player.frames(10);
  EXPECT_EQ(trailOf(player).size(), drawn);
}

TEST(Laser, TheFirstSegmentRunsFromTheSpawnPointToWhereTheBallIsAfterOneFrame) {
  Player player;
  player.play(1);
  player.pick(BallKind::lazerBall);
  player.flick({-60, -20});
  const Vec2 spawn = player.lastBall().position();
  player.frames(1);
  const Vec2 afterOneFrame = player.lastBall().position();
  // The two points must lie well apart, or IsNear, with its tolerance of 0.05, could not tell them
  // from each other.
  ASSERT_GT(length(afterOneFrame - spawn), 1);
  EXPECT_THAT(trailOf(player), IsEmpty());

  // A segment appears one frame after the movement it shows, so the second frame draws the first
  // one.
  player.frames(1);
  std::vector<Vec2> ends;
  for (const Sight& sight : harness::sightsOf(player.engine().display())) {
    if (const auto* line = dynamic_cast<const Line*>(sight.node)) {
      // A line's position is its middle and reach() leads from there to one end. Which end comes
      // first is left open, hence the unordered match below.
      ends.push_back(line->position() - line->reach());
      ends.push_back(line->position() + line->reach());
    }
  }
  EXPECT_THAT(ends, testing::UnorderedElementsAre(IsNear(spawn), IsNear(afterOneFrame)));
}

TEST(Laser, LeavesItsNewestSixtySegmentsAndARedTrailWhenItIsTheLast) {
  Player player;
  player.play(1, [](SettingsRecord& settings) { settings.difficulty = "HARD"; });
  player.pick(BallKind::lazerBall);
  player.flick({-2, 0});
  EXPECT_THAT(player.takeSounds(), Contains("lazer.wav"));
  // 100 frames make more segments than the trail keeps, so the comparison checks the limit of 60
  // as well as the colour.
  player.frames(100);
  EXPECT_EQ(trailOf(player), std::vector(60, Color{0, 255, 125, 70}));

  while (player.ballsLeft() > 0) player.flick({0, 0});
  player.wait(1110ms);
  EXPECT_EQ(trailOf(player), std::vector(60, Color{255, 50, 0, 70}));
}

// Another may remove pieces of the trail first, as the removal of a group around them would.
TEST(Laser, GoesOnPastPiecesThatWereRemovedElsewhere) {
  Player player;
  player.play(1);
  player.pick(BallKind::lazerBall);
  player.flick({-2, 0});
  player.frames(30);
  for (const Sight& sight : harness::sightsOf(player.engine().display())) {
    if (dynamic_cast<const Line*>(sight.node) != nullptr) sight.node->parent()->remove();
  }
  ASSERT_THAT(trailOf(player), IsEmpty());

  // 30 frames drew 29 segments, and these 40 bring the total to 69. That passes the limit of 60
  // while the oldest pieces are already gone, and all 40 new ones must still show.
  player.frames(40);
  EXPECT_EQ(trailOf(player).size(), 40);
  player.flick({-2, 0});
  player.wait(1110ms);
  EXPECT_EQ(trailOf(player).size(), 60);
}

TEST(DrumCan, GoesOffOnceThoughTwoPelletsTouchItInOneStep) {
  Player player;
  player.play(13);
  player.pick(BallKind::painShot);
  const std::vector<Node*> drums = player.bodies("dramKan");
  player.flick({0, 0});
  for (Node* pellet : player.balls()) pellet->setPosition(drums.front()->position());
  player.frames(1);

  EXPECT_EQ(std::ranges::count(player.takeSounds(), "EXP.wav"), 1);
  // The touched drum is gone by now, so its pointer in drums must not be followed; the size is all
  // that is used.
  EXPECT_EQ(player.bodies("dramKan").size(), drums.size() - 1);
  EXPECT_EQ(player.score(), 100);
  player.frames(1);
  EXPECT_EQ(flyingBlastCircles(player).size(), 8);
}

}  // namespace
}  // namespace test
