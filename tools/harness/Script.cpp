/*
 * Takes a script line through three steps: Words splits it, readDeed turns the words into a
 * closure that holds the parsed arguments, and runCommand runs that closure and builds the answer.
 * Reading does not touch the game, so a malformed line fails while the game is still as it was.
 * Failures travel as exceptions up to runCommand, which turns them into an "error" answer, so
 * runScript can go on with the next line.
 */
#include "harness/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iterator>

#include "harness/Reports.h"

namespace harness {
namespace {

using engine::Touch;

// The words of one line, taken from left to right.
class Words {
 public:
  explicit Words(std::string_view line) {
    // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a word cuts
    // too: "shot a#b.png" names the file "a". There is no quoting, so an argument cannot hold a
    // space.
    std::istringstream text(std::string(line.substr(0, line.find('#'))));
    words_.assign(std::istream_iterator<std::string>(text), {});
  }

  bool empty() const { return next_ == words_.size(); }
  const std::string& word() {
    if (empty()) throw std::invalid_argument("an argument is missing");
    return words_[next_++];
  }
  // The braces matter: they guarantee evaluation from left to right, so x is read before y.
  // Arguments in parentheses would have no fixed order.
  Vec2 point() { return {number<float>(), number<float>()}; }
  int count() {
    const int value = number<int>();
    if (value < 0) throw std::invalid_argument("a count cannot be negative");
    return value;
  }
  void finish() const {
    if (!empty()) throw std::invalid_argument("too many arguments");
  }

 private:
  template <class Number>
  Number number() {
    const std::string& text = word();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole word, so "12px" is refused, and so is "1.5" where an int is
    // wanted. from_chars accepts "inf" and "nan" for a float, hence the check for a finite value.
    if (error != std::errc() || stop != text.data() + text.size() ||
        !std::isfinite(static_cast<double>(value))) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a fitting number", text));
    }
    return value;
  }

  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

// A command is read whole before any of it is done, so a mistyped line changes nothing.
using Deed = std::function<void(HeadlessGame&)>;

Deed readStage(Words& words) {
  const int number = words.count();
  // Accepts the main stages from 1 up and, outside that range, just the listed training stages.
  if ((number < 1 || number > game::lastMainStage) && std::ranges::count(game::trainingStages, number) == 0) {
    throw std::invalid_argument(fmt::format("there is no stage {}", number));
  }
  return [=](HeadlessGame& game) { game.stage(number); };
}

// count has already refused negative numbers, so 0 is the one left to catch. There is no upper
// limit here.
Deed readSlot(Words& words) {
  const int number = words.count();
  if (number == 0) throw std::invalid_argument("there is no slot 0");
  return [=](HeadlessGame& game) { game.slot(number); };
}

Deed readTouch(Touch::Phase phase, Words& words) {
  const Vec2 at = words.point();
  // The finger may be left out: "down 100 50" uses finger 0 and "down 100 50 1" uses finger 1.
  const int finger = words.empty() ? 0 : words.count();
  return [=](HeadlessGame& game) { game.engine().input().send(phase, finger, at); };
}

Deed readExpect(Words& words) {
  const std::string key = words.word();
  const std::string wanted = words.word();
  return [=](HeadlessGame& game) {
    // Read when the deed runs, not when the line is parsed. A missing key gives null.
    const Json found = stateOf(game).value(key, Json());
    // Compares as text first and then as JSON: "cleared" equals the string, while "3" equals the
    // number 3 only once parsed. The false makes parse return a discarded value instead of
    // throwing on a word that is not JSON. The null check keeps "expect KEY null" from passing on
    // a mistyped key.
    const bool holds = found == wanted || (!found.is_null() && found == Json::parse(wanted, nullptr, false));
    if (!holds) {
      throw std::runtime_error(fmt::format("expected {} to be {}, but it is {}", key, wanted, found.dump()));
    }
  };
}

Deed readDeed(const std::string& command, Words& words) {
  if (command == "stage") return readStage(words);
  if (command == "slot") return readSlot(words);
  // The capture reads its argument while the closure is being made, so a bad count fails before
  // the deed runs and the closure does not depend on words.
  if (command == "frames") return [count = words.count()](HeadlessGame& game) { game.frames(count); };
  if (command == "down") return readTouch(Touch::Phase::began, words);
  if (command == "move") return readTouch(Touch::Phase::moved, words);
  if (command == "up") return readTouch(Touch::Phase::ended, words);
  if (command == "cancel") return readTouch(Touch::Phase::cancelled, words);
  if (command == "tap") return [at = words.point()](HeadlessGame& game) { game.tap(at); };
  if (command == "drag") {
    const Vec2 from = words.point();
    const Vec2 to = words.point();
    return [=, frames = words.count()](HeadlessGame& game) { game.drag(from, to, frames); };
  }
  if (command == "suspend") return [](HeadlessGame& game) { game.suspend(); };
  if (command == "shot") return [file = words.word()](HeadlessGame& game) { game.shot(file); };
  if (command == "expect") return readExpect(words);
  // These do nothing to the game, as runCommand builds their answers. They are listed so that they
  // do not fall through to the error below.
  if (command == "state" || command == "dump" || command == "calls") return [](HeadlessGame&) {};
  throw std::invalid_argument(fmt::format("there is no command \"{}\"", command));
}

}  // namespace

std::optional<Json> runCommand(HeadlessGame& game, std::string_view line) {
  Words words(line);
  if (words.empty()) return std::nullopt;
  try {
    const std::string command = words.word();
    const Deed deed = readDeed(command, words);
    // Must come before the deed: "frames 5 6" is refused before a single frame passes.
    words.finish();
    deed(game);
    if (command == "calls") return Json{{"calls", game.takeCalls()}};
    return command == "dump" ? dumpOf(game) : stateOf(game);
  } catch (const std::exception& failure) {
    return Json{{"error", failure.what()}};
  }
}

bool runScript(HeadlessGame& game, std::istream& script, std::ostream& answers) {
  bool succeeded = true;
  for (std::string line; std::getline(script, line);) {
    const std::optional<Json> answer = runCommand(game, line);
    if (!answer) continue;
    // Once false it stays false, but the remaining lines are still carried out.
    succeeded = succeeded && !answer->contains("error");
    // An indent of -1 keeps the answer on one line, and replace puts a substitute character for
    // invalid UTF-8 where dump would otherwise throw. The flush lets a program at the other end of
    // a pipe read the answer before it sends the next command.
    answers << answer->dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  }
  return succeeded;
}

}  // namespace harness
