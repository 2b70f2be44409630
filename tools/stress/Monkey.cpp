/*
 * Plays one headless game at random until a set number of frames has passed. Each turn may first
 * jump to another scene with shuffled settings, then makes one touch act, perhaps answers a
 * waiting probe and lets some frames go by. Touches are aimed at what is listening on the screen
 * at that moment. pass checks after each wait that no more was thrown than the player had, and
 * adds up the frames by scene for the line printed at the end.
 */
#include "stress/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "game/shell/LoadModule/transitNames.h"
#include "game/shell/Settings.h"
#include "harness/Script.h"
#include "harness/Sights.h"
#include "stress/Choice.h"

namespace stress {
namespace {

using namespace engine;

constexpr Box view = Box::around(game::screenCentre, game::contentSize);
constexpr std::array sideScenes{game::LoadModule::loadMainMenu, game::LoadModule::loadDjMode,
                                game::LoadModule::loadManual, game::LoadModule::loadSetting,
                                game::LoadModule::loadhighScore};

// The part of the view that each showing listener covers.
void collectTargets(const Group& group, std::vector<Box>& targets) {
  for (const auto& node : group.children()) {
    if (!node->shows()) continue;
    // No continue after this, since a group may listen to fingers itself as well as through its
    // children.
    if (const Group* inner = node->asGroup()) collectTargets(*inner, targets);
    const Box box = node->boundsInView();
    if (!node->listensToFingers() || !box.overlaps(view)) continue;
    // Cuts the box to the view, which is taken to begin at 0: a box from -20 to 80 becomes one
    // from 0 with a width of 80. Without this, points could be aimed off the screen.
    const Vec2 corner{std::max(box.left, 0.0f), std::max(box.top, 0.0f)};
    targets.push_back({corner.x, corner.y, std::min(box.right(), view.width) - corner.x,
                       std::min(box.bottom(), view.height) - corner.y});
  }
}

// The two lowest bits of the seed choose device and language, so any four seeds in a row cover all
// the pairs: 0 is iPhone and English, 1 Android and English, 2 and 3 the same devices in Japanese.
harness::Options optionsFor(std::uint64_t seed) {
  const char* language = seed / 2 % 2 == 0 ? "en" : "ja";
  const std::string_view device = seed % 2 == 0 ? platform::iPhonePlatform : platform::androidPlatform;
  return {.system = {.platformName = std::string(device), .uiLanguage = language, .localeLanguage = language},
          .build = {.probeUrl = "http://probe.invalid/"},
          .seed = seed,
          .shotWidth = 240,
          .shotHeight = 160};
}

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : choice_(~seed), game_(optionsFor(seed)) {}

  void play() {
    // Starting from 0 makes the first turn jump, so the settings are shuffled before anything is
    // touched.
    for (long nextJump = 0; game_.engine().frame() < framesPerMonkeyRound;) {
      if (game_.engine().frame() >= nextJump) {
        jump();
        // The frame is read again here because a jump can itself use up frames, as a replayed
        // script does.
        nextJump = game_.engine().frame() + choice_.between(100, 1500);
      }
      act();
      answerTheProbe();
      pass(choice_.oneIn(12) ? choice_.between(20, 120) : choice_.between(0, 4));
      if (choice_.oneIn(150)) game_.shot(game_.document("monkey.png"));
    }
  }

  std::string summary() const {
    std::string text;
    for (const auto& [place, frames] : framesIn_) text += fmt::format(" {} {}", place, frames);
    return text;
  }

 private:
  // Chance alone would seldom find the late stages or win a game, so now and then it is put there.
  void jump() {
    shuffleSettings();
    game_.engine().input().cancelAll();
    if (choice_.oneIn(5)) game_.context().shared.gravity0 = choice_.between(0, 3);
    // Replays, stages, slots and side scenes get two rolls of the eight each.
    switch (choice_.between(1, 8)) {
      case 1: return replay(fmt::format("stage{:02}.play", choice_.between(1, game::lastMainStage)));
      case 2: return replay(fmt::format("slot{:02}.play", choice_.between(1, 14)));
      case 3:
      case 4: return game_.stage(choice_.stage());
      case 5:
      case 6: return game_.slot(choice_.between(1, 20));
      default: return game_.enter(choice_.of(sideScenes));
    }
  }

  // Mostly with the picker unlocked and some pickups showing.
  void shuffleSettings() {
    game::Settings settings(game_.context().loadsave);
    // Adopted before the changes below, which would otherwise be overwritten by it.
    settings.adopt(game::firstRunRecord());
    settings.backPackUnlock = !choice_.oneIn(5);
    settings.catcherVoiceFlag = choice_.oneIn(2);
    settings.simpleModeFlag = choice_.oneIn(4);
    settings.statusbarHide = choice_.oneIn(2);
    settings.difficulty = choice_.of(std::array{"EASY", "NORMAL", "HARD"});
    // One time in three every key stays locked; otherwise each is unlocked four times in five on
    // its own.
    const bool allLocked = choice_.oneIn(3);
    for (const game::UnlockKey key : game::unlockKeys) settings.*key = !allLocked && !choice_.oneIn(5);
    settings.saveSettings();
  }

  void replay(const std::string& solution) {
    std::ifstream script(std::filesystem::path(KRUMHOLT_SOURCE_DIR) / "tests/solutions" / solution);
    // A file that cannot be opened yields no lines, and no result of a command is looked at, so a
    // script that does not win here is not an error.
    for (std::string line; std::getline(script, line);) harness::runCommand(game_, line);
  }

  void act() {
    // The limits add up: 35 in 100 are taps, 7 double taps, 20 drags, 10 presses, 10 moves, 12
    // releases, 4 cancels and 2 suspensions. Presses, moves and releases are drawn independently,
    // so a finger may be released that was never down, or pressed twice.
    const int roll = choice_.between(1, 100);
    const int finger = choice_.between(0, 2);
    const Vec2 point = aim();
    if (roll <= 35) return game_.tap(point);
    if (roll <= 42) return game_.tap(point), game_.tap(point);
    if (roll <= 62) return game_.drag(point, near(point), choice_.between(0, 6));
    if (roll <= 72) return game_.down(fingers_[finger] = point, finger);
    if (roll <= 82) return game_.move(fingers_[finger] = near(fingers_[finger]), finger);
    if (roll <= 94) return game_.up(fingers_[finger], finger);
    if (roll <= 98) return game_.cancel(fingers_[finger], finger);
    game_.suspend();
  }

  Vec2 aim() {
    std::vector<Box> targets;
    collectTargets(game_.engine().display().overlay(), targets);
    // The scene's listeners are aimed at only when the overlay has none.
    if (targets.empty()) collectTargets(game_.engine().display().sceneLayer(), targets);
    // A monkey that pressed the ways out as often as anything else would never get far into a stage.
    for (int attempt = 0;; ++attempt) {
      const Box box = targets.empty() || choice_.oneIn(8) ? view : choice_.of(targets);
      const Vec2 point{choice_.real(box.left, box.right()), choice_.real(box.top, box.bottom())};
      // A way out is accepted only on the third aim, which also ends the loop. If half of the aims
      // hit one, it is touched one time in eight.
      if (attempt == 2 || !isWayOut(point)) return point;
    }
  }

  bool isWayOut(Vec2 point) const {
    return std::ranges::any_of(
        harness::sightsOf(game_.engine().display()), [point](const harness::Sight& sight) {
          return (sight.image == "restart.png" || sight.image.starts_with("backMenu")) &&
                 sight.box.contains(point);
        });
  }

  // The result is not cut to the view, so drags and moves may leave the screen.
  Vec2 near(Vec2 point) {
    const float reach = choice_.of(std::array{8.0f, 60.0f, 200.0f, 900.0f});
    return point + Vec2{choice_.real(-reach, reach), choice_.real(-reach, reach)};
  }

  // Late, as a network does, and often after the scene that asked has been left.
  void answerTheProbe() {
    // takeCalls hands over calls of all kinds, but only "http" ones are counted; at most one of
    // them is answered in a turn.
    openProbes_ += std::ranges::count(game_.takeCalls(), "http",
                                      [](const harness::Json& call) { return call.value("call", ""); });
    if (openProbes_ == 0 || !choice_.oneIn(10)) return;
    --openProbes_;
    game_.outside().answerHttp(choice_.oneIn(6));
  }

  void pass(int frames) {
    game_.frames(frames);
    const auto status = game_.status();
    if (status && status->ballsLeft < 0) throw std::logic_error("more was thrown than the player had");
    if (game_.scene().starts_with("LoadModule")) return;
    // All the frames go to the scene showing after the wait, even if it changed meanwhile. Play
    // after the result is known is counted apart, under "(decided)".
    framesIn_[game_.scene() + (status && status->result != game::Outcome::none ? "(decided)" : "")] += frames;
  }

  Choice choice_;
  harness::HeadlessGame game_;
  std::map<int, Vec2> fingers_;
  std::map<std::string, long> framesIn_;
  long openProbes_ = 0;
};

}  // namespace

void monkeyRound(std::uint64_t seed) {
  Monkey monkey(seed);
  monkey.play();
  // Reached only if play ends normally; an exception from it leaves the round without a summary.
  fmt::print("seed {}:{}\n", seed, monkey.summary());
}

}  // namespace stress
