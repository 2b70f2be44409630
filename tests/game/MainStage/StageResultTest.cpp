/*
 * Plays stages through the simulated Player and checks what a win or a loss leaves on screen, in
 * the sounds, in the recorded calls and in the stage's score file. Apart from the first test, wins
 * are not aimed: a throw puts a ball in the world, the ball is set down on the mitt, and a few
 * frames let the contact count. The order matters, since a result once decided stays: later hits
 * neither change it nor store again. Settings are passed to play so that they hold from the start
 * of the stage.
 */
#include <algorithm>

#include "Player.h"

namespace test {
namespace {

TEST(Clear, ARealThrowClearsStageOneAndItsTotalIsStored) {
  Player player;
  player.play(1, [](SettingsRecord& settings) { settings.catcherVoiceFlag = true; });
  player.drag({160, 230}, {20, 240}, 10);
  player.wait(4000ms);

  EXPECT_EQ(player.status()->result, Outcome::cleared);
  // A superset is enough because the catcher's voice is on and may add sounds of its own.
  EXPECT_THAT(player.takeSounds(), testing::IsSupersetOf({"strike.wav", "start.wav", "resize.wav"}));
  EXPECT_TRUE(player.sees("YOU WIN") && player.sees("Score : 9,900") && player.sees(": Ball x 49 = 4900"));
  EXPECT_EQ(player.readDocument("Stage01.data"), "9900");
  EXPECT_NEAR(player.find("catcher.png").box.centre().x, 450, 0.1);
  // The counter's bare "49" has to be gone although "Ball x 49" is on show, so sees cannot be
  // matching mere parts of a text.
  EXPECT_FALSE(player.physicsRuns() || player.sees("PauseButton") || player.sees("49"));
}

TEST(Clear, TheDifficultySetsTheProjectilesAndWhatEachIsWorth) {
  struct Case {
    std::optional<std::string> difficulty;
    game::Score total;
  };
  // The usual total is 5,000 plus 49 balls at 100, which makes 9,900. Without those 5,000, EASY
  // leaves 99 and HARD 9,000 for the unused projectiles. An unknown word and an unset difficulty
  // both have to give the usual total.
  for (const Case& each : std::vector<Case>{{"EASY", 5099}, {"HARD", 14000}, {"odd", 9900}, {{}, 9900}}) {
    Player player;
    player.play(1, [&](SettingsRecord& settings) { settings.difficulty = each.difficulty; });
    player.clear();
    EXPECT_EQ(player.score(), each.total);
  }
}

TEST(Clear, OnlyATotalAboveTheBestIsNew) {
  // The three bests lie one below the total, level with it and above it. The level case shows that
  // the comparison is strict: equalling the best is not a new one.
  for (const auto& [best, isNew] : {std::pair{"9899", true}, {"9900", false}, {"20000", false}}) {
    Player player;
    player.writeDocument("Stage01.data", best);
    player.play(1);
    player.clear();
    // The badge comes in late, so its absence right after the clear holds for a new best as well.
    // The real check follows after 1100 ms.
    EXPECT_FALSE(player.sees("new.png"));
    player.wait(1100ms);
    EXPECT_EQ(player.sees("new.png"), isNew);
    EXPECT_EQ(player.readDocument("Stage01.data"), isNew ? "9900" : best);
    // This line keeps the best from before the stage, even where the file already holds the new
    // 9900.
    EXPECT_TRUE(player.sees("High score before this stage : " + game::addCommas(std::stoi(best))));
  }
}

TEST(Clear, EveryTwelfthStageHasItsOwnTitle) {
  for (const auto& [number, title] : {std::pair{12, "You are pro..."}, {24, "I'm noob..."}, {36, "lol"}}) {
    for (const bool inJapanese : {false, true}) {
      Player player(inJapanese ? japanese : harness::Options{});
      player.play(number);
      // The picture changes from Pitcher1 to Pitcher2 once the touch has begun, so the release has
      // to look up the second one. Looking up the pictures also saves assuming where the pitcher
      // stands on these stages.
      player.down(player.find("Pitcher1.png").box.centre());
      player.up(player.find("Pitcher2.png").box.centre());
      player.lastBall().setPosition(player.bodies("mitt").front()->position());
      player.frames(2);
      // In Japanese the three stages share one title, while in English each has its own.
      EXPECT_TRUE(player.sees(inJapanese ? "Congratulations!!" : title) && player.sees("tobrin.png"))
          << number;
    }
  }
}

TEST(Clear, NextGoesOnAndWrapsAfterTheLastStage) {
  // Stage 38 is the last, so its next stage is 1 again.
  for (const auto& [number, next] : {std::pair{1, "Stage02"}, {38, "Stage01"}}) {
    Player player;
    player.play(number);
    player.tap(player.find("Pitcher1.png").box.centre());
    player.lastBall().setPosition(player.bodies("mitt").front()->position());
    player.wait(600ms);
    player.press("NextButton");
    player.wait(1600ms);
    EXPECT_TRUE(player.sees(next));
  }
}

TEST(Clear, PlayingOnScoresOnButDecidesAndStoresNothingMore) {
  Player player;
  player.play(1);
  player.pick(BallKind::normalBall);
  player.touchMitt();
  player.frames(5);
  EXPECT_FALSE(player.sees("zoomBtn") || player.sees("Stage01"));  // the panel would cut across them
  player.playOn();                                                 // while the buttons still fade in
  player.wait(600ms);
  EXPECT_TRUE(player.physicsRuns() && player.sees("PauseButton") && player.sees("YOU WIN"));
  EXPECT_TRUE(player.sees("zoomBtn") && player.sees("Stage01"));
  EXPECT_FALSE(player.sees("BallBonus"));
  EXPECT_EQ(player.find("NextButton").alpha, 0.5f);

  // The coin adds 500 to the running score, from 9,900 to 10,400. The stored file and the shared
  // message below must still give the decided 9,900.
  player.lastBall().setPosition(player.bodies("coin").front()->position());
  player.frames(1);
  EXPECT_TRUE(player.sees("10,400"));
  // A second hit on the mitt must not stop the physics again, as the first one did.
  player.lastBall().setPosition(player.bodies("mitt").front()->position());
  player.frames(2);
  EXPECT_TRUE(player.physicsRuns());
  EXPECT_EQ(player.readDocument("Stage01.data"), "9900");

  player.press("twitterMetal.png");
  EXPECT_EQ(player.takeCalls("share").at(0)["message"], "9,900points were got on the stage01");
}

TEST(Clear, TheShareMessageFollowsTheLocaleAndCarriesBothAddresses) {
  // Only the locale is set to Japanese here; the interface language is left at its default. The
  // sibling's address has to come before the maker's in the shared list.
  Player player(
      {.system = {.localeLanguage = "ja"}, .build = {.siblingStoreUrl = "a:", .makerStoreUrl = "b:"}});
  player.play(1);
  player.clear();
  player.press("twitterMetal.png");
  const Json post = player.takeCalls("share").at(0);
  EXPECT_EQ(post["message"], "Zandrique２のステージ01で9,900点を取りました!");
  EXPECT_EQ(post["urls"], Json::array({"a:", "b:"}));
}

// Clears stage 1 until the prompt comes, and answers whether it did.
bool clearUntilPrompted(Player& player, std::optional<bool> backPackUnlock) {
  player.changeSettings([&](SettingsRecord& settings) { settings.backPackUnlock = backPackUnlock; });
  // The prompt need not come at the first clear, so the stage is entered afresh and cleared up to
  // 100 times. A false answer therefore means that no prompt came within that bound, which is what
  // the negative test relies on.
  for (int visit = 0; visit < 100; ++visit) {
    player.stage(1);
    player.flick();
    player.lastBall().setPosition(player.bodies("mitt").front()->position());
    player.frames(2);
    if (!player.takeCalls("alert").empty()) return true;
  }
  return false;
}

TEST(RatePrompt, YesAndNoUnlockThePickerAndOnlyYesOpensTheStore) {
  // Button 1 unlocks the picker and opens the store, 2 just unlocks it, and 3 does neither.
  for (const int button : {1, 2, 3}) {
    Player player({.build = {.storeUrl = "store:"}});
    ASSERT_TRUE(clearUntilPrompted(player, false));
    player.outside().answerAlert(button);
    EXPECT_EQ(player.storedSettings().backPackUnlock, button != 3);
    EXPECT_EQ(player.takeCalls("openUrl").size(), button == 1 ? 1 : 0);
  }
}

TEST(RatePrompt, NeverComesUnlessThePickerIsKnownToBeLocked) {
  Player player;
  EXPECT_FALSE(clearUntilPrompted(player, true));
  // An unset flag is not taken as locked, so it must hold the prompt back just as true does.
  EXPECT_FALSE(clearUntilPrompted(player, std::nullopt));
}

TEST(Loss, ShowsABannerInEitherModeAndPlayGoesOnWithoutAClear) {
  for (const bool simple : {false, true}) {
    Player player;
    player.play(1, [&](SettingsRecord& settings) { settings.simpleModeFlag = simple; });
    // Taking off the current height puts the catcher at exactly y = 1590, still short of a loss.
    // The 30 frames further down let it fall the rest of the way.
    player.moveCatcherBy({0, 1590 - player.catcher().y()});
    player.frames(2);
    EXPECT_EQ(player.status()->result, Outcome::none);

    player.frames(30);
    EXPECT_TRUE(player.sees("Captain is fall out...") && player.sees("High score before this stage : 0"));
    // Reaching the mitt after the loss must not turn it into a win.
    player.clear();
    EXPECT_EQ(player.status()->result, Outcome::lost);
    EXPECT_TRUE(player.physicsRuns());
    EXPECT_FALSE(player.sees("NextButton"));
    EXPECT_EQ(player.readDocument("Stage01.data"), "0");
  }
}

TEST(Loss, TheCatcherStaysSilentAlsoAfterAGroanUnderWayHasEnded) {
  Player player;
  player.play(1, [](SettingsRecord& settings) { settings.catcherVoiceFlag = true; });
  player.wait(1000ms);
  // Drops the sounds so far, puts the catcher back at (300, 200) and knocks it upwards, y growing
  // downwards. It then tells whether a groan started within twelve frames.
  const auto groansWhenKnocked = [&] {
    player.takeSounds();
    player.moveCatcherBy(Vec2{300, 200} - player.catcher().position());
    player.catcher().body()->setLinearVelocity({0, -1500});
    player.frames(12);
    return std::ranges::any_of(player.takeSounds(),
                               [](const auto& file) { return file.starts_with("groaning"); });
  };
  // Proves that this knock does cause a groan before the loss; without it the silence checked at
  // the end would mean nothing.
  ASSERT_TRUE(groansWhenKnocked());

  player.moveCatcherBy({0, 2000});
  // Gives the groan from the first knock time to end, so that the second knock is not silent
  // merely because one is still playing.
  player.wait(1000ms);
  EXPECT_FALSE(groansWhenKnocked());
}

}  // namespace
}  // namespace test
