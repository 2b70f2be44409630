/*
 * Checks the play scene as a whole: its gravity, scenery, drawing order and HUD, the server probe,
 * and what is left when the scene is left early. Tests that need a standing HUD enter through
 * play(), while those that watch the entry itself, or need the settings left alone, call stage().
 * Drawing order is compared through placeOf() and placeWhere(), where a greater place lies further
 * in front. Answers from outside, such as HTTP and alert results, arrive when a test calls
 * outside().
 */
#include <filesystem>

#include "Player.h"

namespace test {
namespace {

TEST(MainStage, TheTitleMenusTrickSetsTheGravity) {
  Player player;
  // Mode 99 and an unset mode both fall back to {0, 6}. The mode is set before each entry to the
  // stage, since the scene takes its gravity from it on the way in.
  for (const auto& [mode, gravity] : std::vector<std::pair<std::optional<int>, Vec2>>{
           {0, {0, 0}}, {1, {0, 1}}, {2, {1, 6}}, {3, {-1, 6}}, {99, {0, 6}}, {{}, {0, 6}}}) {
    player.context().shared.gravity0 = mode;
    player.stage(1);
    EXPECT_EQ(player.scope().physics.gravity(), gravity);
  }
}

TEST(MainStage, PlaysWithoutASettingsRecordButShowsNoScenery) {
  Player player;
  std::filesystem::remove(player.document("setting.json"));
  // play() would go through changeSettings() first, so the stage is entered directly to keep the
  // record missing.
  player.stage(1);
  EXPECT_EQ(player.ballsLeft(), 50);
  EXPECT_FALSE(player.sees("clouds.png"));
  player.clear();
  EXPECT_TRUE(player.sees("YOU WIN"));
}

TEST(MainStage, CloudsDriftOnlyWhilePlayRuns) {
  Player player;
  player.play(1);
  const Node& cloud = *player.seen("clouds.png").front().node;
  const float before = cloud.x();
  player.frames(100);
  player.pause();
  player.frames(100);
  // The cloud moves 0.05 to the left per frame, which makes 5 in the 100 frames of play. Had it
  // drifted on through the pause, it would be about 10 away.
  EXPECT_NEAR(cloud.x(), before - 5, 0.01);
}

// Back to front: the sky; the far mountains, the near ones and the high cloud; the stage's veil and then
// the world; the HUD; the pause panel over the HUD's counters; and the open picker over all of the HUD.
TEST(MainStage, TheSkyTheSceneryTheWorldTheHudAndItsPanelsLieInThatOrder) {
  Player player;
  player.play(2);
  const auto sky = player.placeWhere([](const Sight& sight) {
    return sight.fill == Paint(Gradient{.from = {120, 210, 25}, .to = {0, 120, 220}});
  });
  const std::vector<Sight> clouds = player.seen("clouds.png");
  // Several clouds share one picture, so the high one is told apart by its top edge and later
  // found again by its node.
  const auto highCloud =
      std::ranges::find_if(clouds, [](const Sight& cloud) { return cloud.box.top < -200; });
  ASSERT_NE(highCloud, clouds.end());
  const auto veil = player.placeWhere([](const Sight& sight) {
    return sight.fill == Paint(Color{140, 140, 120, 60});
  });
  const std::vector<std::ptrdiff_t> backToFront{
      sky,
      player.placeOf("mountainBack.png"),
      player.placeOf("mountainFront.png"),
      player.placeWhere([&](const Sight& sight) { return sight.node == highCloud->node; }),
      veil,
      player.placeOf("Pitcher1.png"),
      player.placeOf("SCORE :"),
  };
  EXPECT_TRUE(std::ranges::is_sorted(backToFront)) << testing::PrintToString(backToFront);

  player.pause();
  EXPECT_GT(player.placeOf("bg.png"), player.placeOf("SCORE :"));
  player.resume();
  player.press("backPackBtn");
  for (const char* hud : {"SCORE :", "PauseButton", "Stage02"})
    EXPECT_GT(player.placeOf("Normal Ball"), player.placeOf(hud)) << hud;
}

TEST(Hud, NamesTheStageAndShowsTheBannerAfterItsSlideUnlessTheStageHidesAds) {
  struct Case {
    int number;
    std::string label;
    bool banner;
  };
  // The label is there at once when the stage has no banner. Otherwise it comes with the banner in
  // the 90th frame, after 1.5 seconds, which is the time that play() waits.
  for (const auto& [number, label, banner] :
       std::vector<Case>{{1, "Stage01", true}, {12, "Stage12", true}, {2'000'000, "Training02", false}}) {
    Player player;
    player.stage(number);
    EXPECT_EQ(player.sees(label), !banner);
    player.takeCalls();
    player.frames(89);
    EXPECT_THAT(player.takeBannerCalls(), IsEmpty());
    player.frames(1);
    // The flag serves as a count: true gives a list with one call, false an empty list.
    EXPECT_EQ(player.takeBannerCalls(), std::vector<std::string>(banner, "platform show 0 70"));
    EXPECT_TRUE(player.sees(label));
  }
}

// Each figure of the HUD is three copies of one text: a grey and a black one a fraction of a pixel off
// to either side, and the face on top, so that white figures still read against a white sky.
TEST(Hud, ItsFiguresStandOnAGreyAndABlackCopyAFractionOfAPixelOff) {
  Player player;
  player.play(1);
  for (const char* figure : {"50", "0", "×"}) {
    SCOPED_TRACE(figure);
    const std::vector<Sight> copies = player.seen(figure);
    // seen() lists the copies from back to front: grey, black, then the face.
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0].fill, Paint(grey(155)));
    EXPECT_EQ(copies[1].fill, Paint(black));
    const Vec2 face = copies[2].box.centre();
    std::vector<Vec2> offsets;
    for (const Sight& shadow : {copies[0], copies[1]}) {
      const Vec2 off = shadow.box.centre() - face;
      offsets.push_back(off);
      for (const float along : {off.x, off.y}) {
        EXPECT_GT(std::abs(along), 0.1f) << "hidden under the face";
        EXPECT_LT(std::abs(along), 1.0f) << "a blurred double";
      }
    }
    // Offsets of -0.5 and 0.5 give a product of -0.25; two shadows on the same side would give a
    // positive one.
    EXPECT_LT(offsets[0].x * offsets[1].x, 0) << "both shadows on one side";
  }
}

TEST(Probe, AFailureShowsAnAlertThatYesOnlyRepeats) {
  Player player({.build = {.probeUrl = "probe:"}});
  player.play(1);
  // The argument says whether the request failed, so true is the failure.
  player.outside().answerHttp(true);
  EXPECT_EQ(player.takeCalls("alert").at(0)["title"], "can't connect to server error.");
  EXPECT_TRUE(player.physicsRuns());

  player.outside().answerAlert(1);
  const std::vector<Json> calls = player.takeCalls();
  // A single call, and that an alert, shows that the first answer does not send a new request.
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls[0]["call"], "alert");
  player.outside().answerAlert(2);
  EXPECT_THAT(player.takeCalls(), IsEmpty());
}

TEST(Probe, StaysSilentOnSuccessAfterLeavingAndWithoutAnAddress) {
  Player player({.build = {.probeUrl = "probe:"}});
  player.stage(1);
  // Leaves while the first visit's request is still unanswered. The answers go out in the order of
  // the requests, so the failure reaches a scene that is gone and the success the one on show.
  player.stage(2);
  player.outside().answerHttp(true);  // the first visit's
  player.outside().answerHttp(false);
  EXPECT_THAT(player.takeCalls("alert"), IsEmpty());

  Player offline;
  offline.stage(1);
  EXPECT_THAT(offline.takeCalls("http"), IsEmpty());
}

// Under the sanitizers, this is also where a callback that outlives its scene would show.
TEST(MainStage, LeavingInTheMiddleOfAnythingLeavesNothingBehind) {
  using Moment = void (*)(Player&);
  // Each entry brings stage 12 into some unfinished state: a held finger, balls in flight, a
  // blast, a laser trail, an open panel or a result on its way. The loop then switches to stage 1
  // and looks for leftovers.
  for (const Moment moment : std::initializer_list<Moment>{
           [](Player& player) { player.down(onPitcher); },
           [](Player& player) {
             player.flick();
             player.flick();
           },
           [](Player& player) {
             player.pick(BallKind::grenadeBall);
             player.throwOnto({200, 261});
             // With a touch in the first frame, the blast comes in the 13th and its circles last
             // until the 19th, so the stage is left while they fly.
             player.frames(15);
           },
           [](Player& player) {
             player.pick(BallKind::lazerBall);
             player.flick();
             player.throwSlowly();
           },
           [](Player& player) { player.pause(); },
           [](Player& player) { player.press("backPackBtn"); },
           [](Player& player) { player.touchMitt(); },
           [](Player& player) { player.clear(); },
           [](Player& player) {
             player.moveCatcherBy({0, 2000});
             player.frames(2);
           },
       }) {
    Player player;
    player.play(12);
    moment(player);
    player.stage(1);
    // Ends the touch that the first entry began in the old stage; the new stage must not take it
    // for a throw.
    player.up(onPitcher);
    // Sounds made before or during the switch are allowed. What is heard in the next 2500 ms could
    // come only from something the old stage left running.
    player.takeSounds();
    player.wait(2500ms);
    EXPECT_THAT(player.takeSounds(), IsEmpty());

    player.flick();
    // One throw from a full 50 leaves 49, so nothing from the old stage has used up a ball here.
    EXPECT_EQ(player.ballsLeft(), 49);
    EXPECT_TRUE(player.physicsRuns());
  }
}

}  // namespace
}  // namespace test
