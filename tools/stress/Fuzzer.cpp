/*
 * Keeps one headless game running and, input after input, overwrites a settings, score or stage
 * file in its documents, has a scene load it and plays on for 60 frames. The sound settings and
 * layouts are gathered once in the constructor and damaged only as copies, so damage to the texts
 * does not pile up, while the state of the game carries over from one input to the next. Layouts
 * go in through the pause panel of slot 15, whose buttons are found by id and tapped.
 */
#include "stress/Fuzzer.h"

#include <algorithm>
#include <fstream>

#include "game/shell/LoadModule/transitNames.h"
#include "game/shell/Settings.h"
#include "harness/HeadlessGame.h"
#include "harness/Sights.h"
#include "stress/Choice.h"

namespace stress {
namespace {

using harness::Json;

constexpr int framesOfPlay = 60;
constexpr int framesOfSlide = 5;  // the pause panel's
constexpr int freeSlot = 15;

constexpr const char* oddValues =
    R"([null, true, false, "", "static", "dynamic", "kinematic", "EASY", "ROBOT", "\u0000", [], [1], {}, {"a": {}},
    0, -0.0, 1, -1, 2, 1.999, 0.5, 255, 256, 360, 1e-3, 1e-30, 1e-320, 1e4, -1e4, 1e5, 1e6, -1e6, 1e7, 1e9, -1e9, 1e12, 3e38, -3e38, 1e39, 1e308,
    9223372036854775807, -9223372036854775808, 18446744073709551615])";
constexpr std::array oddScores{
    "",   "0",   "-1",      "1e9", "12.5", "9999999", "9223372036854775807", "9223372036854775808",
    " 7", "nan", "\xff\xfe"};

class Fuzzer {
 public:
  // The complement gives the choices a different seed from the game's, while both still follow
  // from the round's.
  explicit Fuzzer(std::uint64_t seed)
      : choice_(~seed), game_({.seed = seed, .shotWidth = 240, .shotHeight = 160}) {
    settings_ = platform::readFile(game_.document(game::settingsFile)).value();
    openPausePanel();
    press("SaveButton");
    // Read only after SaveButton was pressed, as this is the file of the slot being saved. value
    // throws if there is none, which ends the round at once.
    layouts_.push_back(platform::readFile(game_.document(stageFile(freeSlot))).value());
    for (int slot = 1; slot < freeSlot; ++slot) {
      if (const auto text = platform::readFile(harness::resourceDirectory() / "StageJson" / stageFile(slot)))
        layouts_.push_back(*text);
    }
  }

  void feedOneInput() {
    switch (choice_.between(1, 4)) {
      case 1: feedSettings(); break;
      case 2: feedScore(); break;
      default: feedStage();
    }
    game_.frames(framesOfPlay);
    if (choice_.oneIn(20)) game_.shot(game_.document("fuzz.png"));
    for (const Json& call : game_.takeCalls()) {
      if (call["call"] == "alert") game_.outside().answerAlert(2);  // the rate prompt would block all touches
    }
  }

 private:
  static std::string stageFile(int slot) { return "Edit" + game::twoDigits(slot) + ".json"; }

  void feedSettings() {
    write(game::settingsFile, damaged(settings_));
    // The first two cases return straight from a menu scene; only a slot or a stage goes on to the
    // throw.
    switch (choice_.between(1, 4)) {
      case 1: return game_.enter(game::LoadModule::loadMainMenu);
      case 2:
        return game_.enter(choice_.of(std::array{game::LoadModule::loadSetting, game::LoadModule::loadManual,
                                                 game::LoadModule::loadDjMode}));
      case 3: game_.slot(choice_.between(1, freeSlot)); break;
      default: game_.stage(choice_.stage());
    }
    throwSomething();
  }

  void feedScore() {
    const int stage = choice_.oneIn(2) ? 1 : choice_.stage();
    const std::string score = choice_.of(oddScores);
    write(game::scoreFileName(stage), choice_.oneIn(2) ? score : withDamagedBytes(score));
    if (choice_.oneIn(2)) return game_.enter(game::LoadModule::loadhighScore);
    game_.stage(stage);
    throwSomething();
  }

  void feedStage() {
    write(stageFile(freeSlot), damaged(choice_.of(layouts_)));
    openPausePanel();
    press("LoadButton");
    press("ResusmeButton");
    game_.frames(framesOfSlide);
    throwSomething();
  }

  void openPausePanel() {
    game_.slot(freeSlot);
    press("PauseButton");
    // press taps the place where a button is at that moment, so the panel must have finished
    // sliding first.
    game_.frames(framesOfSlide);
  }

  void press(std::string_view id) {
    const std::vector<harness::Sight> sights = harness::sightsOf(game_.engine().display());
    const auto button = std::ranges::find(
        sights, id, [](const harness::Sight& sight) -> std::string_view { return sight.node->id; });
    if (button == sights.end()) throw std::logic_error("there is no " + std::string(id));
    game_.tap(button->box.centre());
  }

  void throwSomething() { game_.drag({100, 260}, {choice_.real(-200, 100), choice_.real(200, 320)}, 1); }

  // The record must be valid JSON, since four times in five it is parsed here. Changes touch
  // top-level entries only; an odd value may bring nesting with it.
  std::string damaged(const std::string& record) {
    if (choice_.oneIn(5)) return withDamagedBytes(record);
    Json table = Json::parse(record);
    // Up to 200 changes, one in eight of them an erasure, can use up a small table, and with no
    // entry left there is none to choose.
    for (int changes = choice_.of(std::array{1, 2, 5, 20, 200}); changes > 0 && !table.empty(); --changes) {
      const auto entry = std::next(table.begin(), choice_.between(0, static_cast<int>(table.size()) - 1));
      // Half of the numbers that are not erased get another number, its size spread over powers of
      // ten: 0.5 and an exponent of 3 give 500.
      if (choice_.oneIn(8)) {
        table.erase(entry);
      } else if (entry->is_number() && choice_.oneIn(2)) {
        *entry = choice_.real(-1, 1) * std::pow(10.0f, choice_.real(-2, 8));
      } else {
        *entry = choice_.of(oddValues_);
      }
    }
    return table.dump();
  }

  std::string withDamagedBytes(std::string text) {
    for (int changes = choice_.between(1, 4); changes > 0; --changes) {
      // May equal the size, the last position that std::string accepts: there an insertion or a
      // replacement appends, and a cut or an erasure changes nothing. That also covers a text that
      // is already empty.
      const auto place = static_cast<std::size_t>(choice_.between(0, static_cast<int>(text.size())));
      switch (choice_.between(1, 4)) {
        case 1: text.resize(place); break;
        case 2: text.replace(place, 1, 1, static_cast<char>(choice_.between(0, 255))); break;
        case 3:
          // The literal's closing NUL counts towards its size, so the run inserted may also be of
          // zero bytes.
          text.insert(place, static_cast<std::size_t>(choice_.between(1, 400)), choice_.of("[{9\"-e"));
          break;
        default: text.erase(place, static_cast<std::size_t>(choice_.between(1, 30)));
      }
    }
    return text;
  }

  void write(std::string_view name, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is written out
    // before a scene is entered.
    std::ofstream(game_.document(name), std::ios::binary) << content;
  }

  Choice choice_;
  harness::HeadlessGame game_;
  Json oddValues_ = Json::parse(oddValues);
  std::string settings_;
  std::vector<std::string> layouts_;
};

}  // namespace

void fuzzRound(std::uint64_t seed) {
  Fuzzer fuzzer(seed);
  for (int i = 0; i < inputsPerFuzzRound; ++i) fuzzer.feedOneInput();
}

}  // namespace stress
