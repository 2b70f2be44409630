/*
 * Tries the things a stage is built from, one kind at a time, on small stages laid out by a lambda
 * or on a catalogue stage that has them. Small weightless circles are put on or near a target, a
 * few frames are run, and then score, sounds, pictures and bodies are read. The name given to a
 * circle decides whether it counts as a projectile, so the same blow can be tried with a ball and
 * with wood. Sounds are taken from a record that builds up, so a test must take or drop the
 * earlier ones before it listens for new ones.
 */
#include "StageGame.h"
#include "game/stages/contraptions/glass.h"

namespace test {
namespace {

using game::Stage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
namespace BodyName = game::BodyName;

TEST(Prizes, ACoinHangsUntilAProjectileTakesItAndAStarFalls) {
  StageGame game;
  game.play([](Stage& stage) {
    stage.makeCoin(300, 100);
    stage.makeStar(400, 100, {20, 20});
    // The wall's top, at 200, catches the star, while nothing lies under the coin.
    stage.makeWall(350, 200, 100, 20);
  });
  // Wood lying on the coin for four seconds must not take it, which shows that touch alone is not
  // enough.
  game.launch(BodyName::wood, {300, 100});
  game.wait(4s);
  EXPECT_EQ(game.score(), 0);
  EXPECT_EQ(game.find("coin.png").box.centre(), (Vec2{300, 100}));
  EXPECT_NEAR(game.find("star.png").box.bottom(), 200, 1);

  game.pellet({300, 100});
  game.frames(2);
  EXPECT_EQ(game.score(), 500);
  EXPECT_TRUE(game.sees("+ 500 Bonus!!"));
  // The star rests with its upper edge at about 180. A pellet of radius 3 at 178 reaches down to
  // 181 and so just touches it.
  game.pellet({400, 178});
  game.frames(2);
  EXPECT_EQ(game.score(), 1500);
  EXPECT_THAT(game.takeSounds(), ElementsAre("coin.wav", "star.wav"));
  for (const char* bonus : {"+ 500 Bonus!!", "+ 1000 Bonus!!"}) {
    const Text& text = game.text(bonus);
    EXPECT_EQ(text.format().font, game::Font::domBold) << bonus;
    EXPECT_EQ(text.format().size, 30) << bonus;
    EXPECT_EQ(text.position(), game::screenCentre) << bonus;
  }

  // The count includes hidden nodes, so a drop of exactly two shows that coin and star were
  // removed and not merely made invisible, and that both bonus texts are still there.
  const std::size_t withTexts = game.nodeCount();
  game.wait(500ms);
  EXPECT_FALSE(game.sees("coin.png") || game.sees("star.png"));
  EXPECT_EQ(game.nodeCount(), withTexts - 2);
}

TEST(Prizes, TwoPelletsTogetherScoreACoinTwiceButALateOneScoresNothing) {
  StageGame game;
  game.play([](Stage& stage) { stage.makeCoin(300, 100); });
  game.pellet({295, 100});
  game.pellet({305, 100});
  // A single frame lets the first two pellets touch the coin in the same step. The third is made
  // after that, when the coin is already taken, so the score stays at 2 x 500.
  game.frames(1);
  game.pellet({300, 106});
  game.frames(5);
  EXPECT_EQ(game.score(), 1000);
}

TEST(Prizes, CoinsAndStarsBlinkEachAtTheirOwnPace) {
  struct Moment {
    // Counted from the check before, not from the start of the stage: the coin is looked at after
    // 300, 800, 1200 and 1700 ms, the star after 500, 2700 and 3700 ms.
    Duration after;
    const char* picture;
    float alpha;
  };
  StageGame game;
  game.stage(26);
  for (const auto& [after, picture, alpha] : {Moment{300ms, "coin.png", 0.5f},
                                              {200ms, "star.png", 0.5f},
                                              {300ms, "coin.png", 0.8f},
                                              {400ms, "coin.png", 0.2f},
                                              {500ms, "coin.png", 0.8f},
                                              {1000ms, "star.png", 0.8f},
                                              {1000ms, "star.png", 0.2f}}) {
    game.wait(after);
    EXPECT_NEAR(game.find(picture).alpha, alpha, 0.001f) << picture;
  }
}

TEST(DrumCans, ACanThatTwoPelletsTouchTogetherGoesOffOnceWithItsOwnSpread) {
  struct Kind {
    game::StageBuilder builder;
    float spread;
  };
  for (const auto& [builder, spread] : {Kind{[](Stage& stage) {
                                               stage.makeDramkan1(300, 100, {27, 42});
                                             },
                                             5},
                                        Kind{[](Stage& stage) {
                                               stage.makeDramkan2(300, 100, {25, 40});
                                             },
                                             50}}) {
    StageGame game;
    game.play(builder);
    // Thirteen pixels to either side of the middle, the pellets overlap both edges of a can 27 or
    // 25 wide, so both touch it in the same frame.
    game.pellet({287, 100});
    game.pellet({313, 100});
    game.frames(1);
    EXPECT_EQ(game.score(), 100);
    EXPECT_THAT(game.takeSounds(), ElementsAre("EXP.wav"));
    EXPECT_THAT(game.bodies(BodyName::dramKan), IsEmpty());

    // While this hold lives the physics stands still, so the circles are measured where the blast
    // puts them, before they fly apart.
    const PhysicsHold freeze = game.scope().physics.hold();
    game.frames(1);
    const std::vector<const Body*> circles = game.blastCircles();
    ASSERT_EQ(circles.size(), 8);
    // With a spread of 5 these two lie at (305, 105) and (295, 95), with 50 at (350, 150) and
    // (250, 50). The last circle's place does not depend on the spread.
    EXPECT_LT(length(circles[0]->node().position() - Vec2{300 + spread, 100 + spread}), 1);
    EXPECT_LT(length(circles[3]->node().position() - Vec2{300 - spread, 100 - spread}), 1);
    EXPECT_LT(length(circles[7]->node().position() - Vec2{295, 25}), 1);
  }
}

// A stage may renew the circles; the blast then fires the new ones, and the old stay where they lie.
TEST(DrumCans, ABlastThrowsTheNextCanAboutWithoutSettingItOff) {
  StageGame game;
  game.play([](Stage& stage) {
    stage.makeWall(0, 120, 1000, 20);
    // This adds a second set of eight to the first, which makes sixteen.
    stage.host.renewBlastCircles();
    // Cans 27 wide at 300 and 330 stand three pixels apart, so the blast reaches the second at
    // once.
    for (const float x : {300, 330}) stage.makeDramkan1(x, 100, {27, 42});
  });
  const std::vector<const Body*> circles = game.blastCircles();
  ASSERT_EQ(circles.size(), 16);
  std::vector<Vec2> parked;
  std::ranges::transform(circles, std::back_inserter(parked),
                         [](const Body* circle) { return circle->node().position(); });

  game.pellet({287, 100});
  game.frames(2);
  for (std::size_t i = 0; i < circles.size(); ++i) {
    // The circles are listed in the order of their making, so the renewed ones are the last eight.
    const bool renewed = i >= 8;
    EXPECT_EQ(circles[i]->isActive(), renewed) << i;
    EXPECT_EQ(circles[i]->node().position() == parked[i], !renewed) << i;
  }

  game.wait(1s);
  EXPECT_EQ(game.score(), 100);
  EXPECT_THAT(game.takeSounds(), ElementsAre("EXP.wav"));
  ASSERT_EQ(game.bodies(BodyName::dramKan).size(), 1);
  // It was built at 330, so it has been pushed away from the blast. The score of 100 shows that it
  // did not go off itself.
  EXPECT_GT(game.bodies(BodyName::dramKan).at(0)->x(), 340);
}

TEST(Glass, APaneBearsASoftKnockAndBreaksOnceHoweverManyHardOnesComeTogether) {
  StageGame game;
  game.play([](Stage& stage) {
    stage.makeWall(200, 109, 200, 20);
    glass(stage, {300, 100}, 17);
  });
  game.pellet({280, 100}, {100, 0});
  game.wait(4s);
  EXPECT_EQ(game.score(), 0);

  // The two come from both sides at the same distance, so that they strike in the same step. They
  // are a hundred times as dense as the pellet before them and twice as fast.
  game.launch(BodyName::wood, {287, 100}, {200, 0}, 100);
  game.launch(BodyName::wood, {313, 100}, {-200, 0}, 100);
  game.frames(5);
  EXPECT_EQ(game.score(), 100);
  EXPECT_THAT(game.takeSounds(), ElementsAre("crash.wav"));
  EXPECT_FALSE(game.sees("crash.png"));
  // The broken pane's node is still found by its name; only its body is switched off.
  EXPECT_FALSE(game.bodies(BodyName::crash).at(0)->body()->isActive());

  // The reference turns false when its node is gone, which shows that the shard is removed and not
  // just faded out. It has to be taken while the shard is still there.
  const Ref shard(*game.find("crash_B.png").node);
  game.wait(1s);
  EXPECT_FALSE(shard);
}

// The stages' tables give the standing batter a horizontal scale of 0; he is drawn at 1 all the same.
TEST(Batters, EachSwingsWithHisOwnSoundAndReturnsAThrowFasterThanItCame) {
  struct Kind {
    game::StageBuilder builder;
    // How far from his middle a throw is met. The ball starts ten pixels further out, at 240 for a
    // reach of 50, and at 200 pixels a second covers that in three of the five frames.
    float reach;
    const char* waiting;
    const char* swinging;
    const char* sound;
    float width;
  };
  for (const Kind& kind : {Kind{[](Stage& stage) { stage.makeBatter(300, 100, 0, 0); }, 50, "batter1.png",
                                "batter2.png", "hulk.wav", 110},
                           Kind{[](Stage& stage) { stage.makeSkeetBatter(300, 100, 1, 0); }, 20,
                                "batter1sRED.png", "batter2sRED.png", "hit.wav", 70}}) {
    StageGame game;
    game.play(kind.builder);
    EXPECT_NEAR(game.find(kind.waiting).box.width, kind.width, 0.01f);
    const Node& ball = game.pellet({290 - kind.reach, 100}, {200, 0});
    game.frames(5);
    EXPECT_TRUE(game.sees(kind.swinging));
    EXPECT_THAT(game.takeSounds(), ElementsAre(kind.sound));
    // It came at 200 to the right, so it must go back to the left at more than 300.
    EXPECT_LT(ball.body()->linearVelocity().x, -300);
    game.wait(200ms);
    EXPECT_TRUE(game.sees(kind.waiting));
  }
}

// His picture, unmirrored, holds the mitt out to the left.
TEST(Catchers, EachFacesTheSideOnWhichHeHoldsHisMitt) {
  // The plus turns each lambda into a plain function pointer, which gives the list a single
  // element type.
  for (const game::StageBuilder builder : {+[](Stage& stage) { stage.makeCatcher(300, 100); },
                                           +[](Stage& stage) { stage.makeCatcherR(300, 100); }}) {
    StageGame game;
    const Node& catcher = *game.play(builder);
    const Node& mitt = *game.bodies(BodyName::mitt).at(0);
    EXPECT_GT(std::abs(mitt.x() - catcher.x()), 5);
    // Unmirrored, his scale is positive and the mitt lies to the left, a negative distance.
    // Mirrored, both signs change, so the product is negative either way.
    EXPECT_LT(catcher.scale().x * (mitt.x() - catcher.x()), 0);
  }
}

// Knocks the catcher of stage 7 on the head and listens. A test calls start first, which sets the
// voice, enters the stage and takes gravity away, and may then call knock repeatedly.
class Groans : public testing::Test {
 protected:
  void start(bool voice) {
    game.changeSettings([voice](game::SettingsRecord& settings) { settings.catcherVoiceFlag = voice; });
    game.stage(7);  // where he hangs in the air, so that no floor knocks him too
    // Without gravity he stays where he hangs, and only the dropped weight can move him.
    game.scope().physics.start({0, 0}, Sleep::never);
    game.takeCalls();
  }
  // Drops something heavy on the catcher's head, and answers what was heard.
  std::vector<std::string> knock(std::string_view with) {
    Node& weight = game.launch(with, catcher().position() - Vec2{0, 22}, {0, 200}, 100);
    game.frames(4);
    weight.remove();
    // With no gravity or floor to stop them, bodies set moving by the blow would drift on, and the
    // next knock would not meet a resting catcher.
    for (const Body* body : game.scope().physics.bodies()) body->node().body()->stop();
    return game.takeSounds();
  }
  Node& catcher() {
    const auto bodies = game.scope().physics.bodies();
    // The catcher's body is found as the one made just before his mitt. This breaks if a stage's
    // catcher gets another body between the two.
    return (*std::prev(std::ranges::find(bodies, game.bodies(BodyName::mitt).at(0)->body())))->node();
  }

  StageGame game;
  const testing::Matcher<std::vector<std::string>> oneGroan = ElementsAre(MatchesRegex("groaning[1-4].wav"));
};

TEST_F(Groans, AHardKnockStartsOneAtATimeButAProjectileNone) {
  start(true);
  // The ball is as heavy and as fast as the wood that follows, so only its name can account for
  // the silence.
  EXPECT_THAT(knock(BodyName::ball), IsEmpty());
  EXPECT_THAT(knock(BodyName::wood), oneGroan);
  EXPECT_THAT(knock(BodyName::wood), IsEmpty());
  game.wait(2s);
  EXPECT_THAT(knock(BodyName::wood), oneGroan);
}

TEST_F(Groans, WithoutTheVoiceThereAreNone) {
  start(false);
  EXPECT_THAT(knock(BodyName::wood), IsEmpty());
}

TEST_F(Groans, AfterALossTheCatcherStaysSilentThoughAGroanWasUnderWay) {
  start(true);
  ASSERT_THAT(knock(BodyName::wood), oneGroan);
  for (const Body* body : game.scope().physics.bodies()) body->node().moveBy({0, 2000});
  // In two seconds an earlier groan is over, as the first test shows, so the silence below comes
  // from the loss.
  game.wait(2s);
  ASSERT_EQ(game.status()->result, game::Outcome::lost);
  game.takeCalls();
  EXPECT_THAT(knock(BodyName::wood), IsEmpty());
}

}  // namespace
}  // namespace test
