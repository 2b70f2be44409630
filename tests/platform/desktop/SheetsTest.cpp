/*
 * Exercises the sheets, notices and status bar that the desktop services draw over the game. Tests
 * open them through the services and press their buttons, while a floor beneath notes each touch
 * that gets past them and the pretend computer notes what was copied or opened. The last test
 * looks at the idle advertising services, which keep the state that they were given.
 */
#include "platform/desktop/services/IdleAdvertising.h"
#include "support/Sandbox.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = Touch::Phase;

// A scene that hears every touch and tap that gets through to it.
class SheetsTest : public testing::Test {
 protected:
  SheetsTest() {
    // The floor covers the whole view of 480 by 320, so a touch that a sheet lets through lands on
    // it wherever it falls.
    Rect& floor = game.rect({0, 0, 480, 320});
    floor.onTouch([this](const Touch& touch) {
      touches.push_back(touch.phase);
      return Reply::take;
    });
    // Counts the tap and returns true in one step, as the count is above zero once raised.
    floor.onTap([this](const Tap&) { return ++taps > 0; });
  }

  void ask(const std::string& title) {
    services.alerts.show({.title = title, .message = "Well?", .buttons = {"YES", "NO", "later"}},
                         [this](int button) { answers.push_back(button); });
  }

  Sandbox game;
  // Refers into the game, so it has to be declared after it.
  const platform::Services& services = game.context().services;
  harness::PretendComputer& computer = game.outside().computer();
  std::vector<Phase> touches;
  int taps = 0;
  std::vector<int> answers;
};

TEST_F(SheetsTest, AlertsQueueAndReportTheirButtons) {
  ask("First");
  ask("Second");
  EXPECT_FALSE(game.sees("Second"));

  game.press("later");
  EXPECT_FALSE(game.sees("First"));
  EXPECT_TRUE(game.sees("Second"));
  game.press("YES");
  // Buttons are numbered from one in the order given, so "later" is 3 and YES is 1.
  EXPECT_THAT(answers, ElementsAre(3, 1));
  EXPECT_FALSE(game.sees("Second"));
}

TEST_F(SheetsTest, AnAnswerMayAskAgainBehindThoseThatWait) {
  // The listener opens another alert while its own is closing. That one has to queue behind the
  // alert already waiting, which has no buttons of its own and so gets an OK, and no listener to
  // call.
  services.alerts.show({.title = "First", .buttons = {"YES"}}, [this](int) { ask("Again"); });
  services.alerts.show({.title = "Without buttons"}, {});
  game.press("YES");
  game.press("OK");
  EXPECT_EQ(game.seen("Again").size(), 1U);
}

TEST_F(SheetsTest, AButtonAnswersOnlyATouchThatBeginsAndEndsOnIt) {
  ask("Title");
  const Vec2 yes = game.find("YES").box.centre();
  // None of the three is a press: the first slides off the button, the second slides onto it from
  // outside, and the third is cancelled before it ends.
  game.drag(yes, game.find("NO").box.centre(), 3);
  game.drag({5, 5}, yes, 3);
  game.down(yes);
  game.cancel(yes);
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(SheetsTest, AnOpenSheetTakesAllTouchesWhileTheClockRunsOn) {
  bool rang = false;
  game.scope().timers.after(100ms, [&] { rang = true; });
  ask("Title");
  // Two taps are at opposite corners of the view and one is on the sheet itself, away from its
  // buttons. None may reach the floor.
  for (const Vec2 at : {Vec2{5, 5}, Vec2{475, 315}, game.find("Title").box.centre()}) game.tap(at);
  game.wait(100ms);
  EXPECT_TRUE(rang);

  game.press("NO");
  EXPECT_THAT(touches, IsEmpty());
  EXPECT_EQ(taps, 0);
  // The same spot that was blocked above reaches the floor once the sheet is gone.
  game.tap({5, 5});
  EXPECT_EQ(taps, 1);
}

// The floor hears the cancellation when the sheet opens, and nothing of the move and release that
// follow, so it is not left with a drag that has no end.
TEST_F(SheetsTest, ASheetCancelsTheDragThatItInterrupts) {
  game.down({100, 100});
  ask("Title");
  game.frames(1);
  game.move({50, 100});
  game.up({50, 100});
  EXPECT_THAT(touches, ElementsAre(Phase::began, Phase::cancelled));
}

TEST_F(SheetsTest, AVeryLongMessageStillLeavesItsButtonInView) {
  // One unbroken word, so the text cannot be made to fit by wrapping at spaces alone.
  const std::string message(3000, 'w');
  services.alerts.show({.title = "Title", .message = message, .buttons = {"YES"}}, {});
  game.wait(1s);
  EXPECT_GE(game.find("Title").box.top, 0);
  EXPECT_LE(game.find(message).box.bottom(), game.find("YES").box.top);
  EXPECT_LE(game.find("YES").box.bottom(), 320);
}

TEST_F(SheetsTest, SharingCopiesTheMessageWithTheAddressesThatTheBuildHas) {
  const std::string post = "980 points\nhttps://example.org/maker";
  // The empty address is left out without leaving a blank line behind. Nothing is copied until the
  // player presses Copy.
  services.share.show({.message = "980 points", .urls = {"", "https://example.org/maker"}});
  EXPECT_TRUE(game.sees(post));
  EXPECT_EQ(computer.clipboard, "");

  game.press("Copy");
  EXPECT_EQ(computer.clipboard, post);
  EXPECT_TRUE(game.sees("Copied to the clipboard."));

  // From here on the pretend computer fails, and the message of the earlier success must give way
  // to that of the failure.
  computer.works = false;
  game.press("Copy");
  EXPECT_FALSE(game.sees("Copied to the clipboard."));
  EXPECT_TRUE(game.sees("The clipboard is not available."));
  game.press("Close");
  EXPECT_FALSE(game.sees(post));
}

TEST_F(SheetsTest, AnAddressIsOpenedOrElseShown) {
  // The address holds characters that a shell would interpret, and it must still arrive letter for
  // letter.
  const std::string address = "https://example.org/?a=1&b=$(two)";
  services.browser.openUrl(address);
  EXPECT_THAT(computer.opened, ElementsAre(address));
  EXPECT_FALSE(game.sees(address));

  computer.works = false;
  services.browser.openUrl(address);
  EXPECT_TRUE(game.sees(address));
}

TEST_F(SheetsTest, AnEmptyAddressGivesANoticeThatBlocksNothingAndFades) {
  constexpr std::string_view notice = "This build has no such page.";
  services.browser.openUrl("");
  EXPECT_THAT(computer.opened, IsEmpty());
  // The call is recorded although nothing was opened.
  EXPECT_EQ(game.takeCalls("openUrl").size(), 1U);

  // After two seconds the notice is still there to be pressed, and the tap goes through it to the
  // floor. A second later it has gone.
  game.wait(2s);
  game.press(notice);
  EXPECT_EQ(taps, 1);
  game.wait(1s);
  EXPECT_FALSE(game.sees(notice));
}

TEST_F(SheetsTest, TheStatusBarTellsTheTimeAcrossScenesAndTakesNoTouches) {
  services.statusBar.showTranslucent();
  // The press lands on the clock's text and must reach the floor beneath.
  game.press("12:00");
  EXPECT_EQ(taps, 1);

  game.engine().scenes().change(Sandbox::name);
  // 61 seconds take the clock past the full minute, which shows that it keeps running after the
  // scene has changed.
  game.wait(61s);
  EXPECT_TRUE(game.sees("12:01"));
  services.statusBar.hide();
  EXPECT_FALSE(game.sees("12:01"));
}

TEST(Sheets, SpeakJapanese) {
  TestGame game(japanese);
  game.context().services.share.show({.message = "980点"});
  game.press("コピー");
  EXPECT_TRUE(game.sees("クリップボードにコピーしました。"));
  game.press("閉じる");
  EXPECT_FALSE(game.sees("980点"));
}

TEST(IdleAdvertising, KeepsWhatTheStartUpAskedFor) {
  TestGame game(android);
  const platform::Services& desktop = game.outside().desktop();
  // The cast throws if the service is of another type. The states are held by reference, so the
  // calls made below through the game's own services can be seen in them.
  const auto& ads = dynamic_cast<platform::IdleAds&>(desktop.ads).state();
  const auto& mediation = dynamic_cast<platform::IdleMediation&>(desktop.mediation).state();
  EXPECT_EQ(ads.network, "admob");
  EXPECT_EQ(mediation.networks.at(0).weight, 20);
  EXPECT_THAT(dynamic_cast<platform::IdleWebPopup&>(desktop.webPopup).state().html,
              testing::Optional(testing::HasSubstr("<html")));

  game.context().services.mediation.show({120, -110});
  EXPECT_TRUE(mediation.banner.isShown);
  game.context().services.mediation.hide();
  EXPECT_FALSE(mediation.banner.isShown);
  // Hiding keeps the banner's last position.
  EXPECT_EQ(mediation.banner.at, Vec2({120, -110}));
}

}  // namespace
}  // namespace test
