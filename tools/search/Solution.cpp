/*
 * Writes a winning plan as script text and reads such text back into a plan. Each drag becomes a
 * wait line and a drag line; planOf adds up waits until a drag takes them, and knows a pan only by
 * the remark that scriptOf put after it. planOf checks no more than the form of a script, whereas
 * replays runs it in a game of its own.
 */
#include "search/Solution.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "harness/Script.h"

namespace search {
namespace {

constexpr std::string_view panRemark = "  # pans, to make room";
constexpr std::string_view ending = "expect result cleared";
constexpr int framesToSpare = 30;

std::string linesOf(const Drag& drag, std::string_view remark = "") {
  // fmt writes the shortest digits that read back as the same float, so a drag that is exact to
  // the pixel survives being stored.
  return fmt::format("frames {}\ndrag {} {} {} {} {}{}\n", drag.wait, drag.from.x, drag.from.y, drag.to.x,
                     drag.to.y, drag.frames, remark);
}

void require(bool condition, std::string_view complaint, std::string_view line) {
  if (!condition) throw std::invalid_argument(fmt::format("\"{}\" {}", line, complaint));
}

std::vector<std::string> commandsOf(const std::string& script) {
  std::istringstream text(script);
  std::vector<std::string> commands;
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && !line.starts_with('#')) commands.push_back(line);
  }
  return commands;
}

}  // namespace

std::string summaryOf(const Solution& solution) {
  const std::size_t throws = solution.plan.throws.size();
  return fmt::format("{} throw{}, {}", throws, throws == 1 ? "" : "s",
                     solution.steady ? "with a pixel to spare" : "exact to the pixel");
}

std::string scriptOf(const Level& level, const Solution& solution) {
  std::string script = fmt::format("# {}.\n{}\n", summaryOf(solution), level.command());
  if (solution.plan.pan) script += linesOf(*solution.plan.pan, panRemark);
  for (const Drag& drag : solution.plan.throws) script += linesOf(drag);
  return script + fmt::format("frames {}\n{}\n", solution.flight + framesToSpare, ending);
}

Plan planOf(const Level& level, const std::string& script) {
  const std::vector<std::string> lines = commandsOf(script);
  // Two commands at least, so that the first and last are different lines and the size minus two
  // below cannot wrap around.
  require(lines.size() > 1 && lines.front() == level.command(), "must come first", level.command());
  require(lines.back() == ending, "must come last", ending);

  Plan plan;
  Drag drag;
  for (const std::string& line : std::span(lines).subspan(1, lines.size() - 2)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    // Waits in a row add up: "frames 10" and "frames 20" before a drag give it a wait 30 frames
    // longer.
    if (int frames = 0; command == "frames" && words >> frames) {
      drag.wait += frames;
      continue;
    }
    words >> drag.from.x >> drag.from.y >> drag.to.x >> drag.to.y >> drag.frames;
    require(command == "drag" && words, "is neither a wait nor a drag", line);
    require(reach.contains(drag.from) && reach.contains(drag.to), "is out of a finger's reach", line);
    if (line.ends_with(panRemark)) {
      // The exchange leaves a fresh Drag behind, so the next throw does not inherit this one's
      // wait.
      plan.pan = std::exchange(drag, {});
    } else {
      plan.throws.push_back(std::exchange(drag, {}));
    }
  }
  require(!plan.throws.empty(), "is followed by no throw", level.command());
  return plan;
}

bool replays(const std::string& script) {
  harness::HeadlessGame game;
  std::istringstream commands(script);
  std::ostringstream answers;
  return harness::runScript(game, commands, answers);
}

}  // namespace search
