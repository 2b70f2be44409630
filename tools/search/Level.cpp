/*
 * Gives a level its file name and its script command, and lists the levels of one kind.
 */
#include "search/Level.h"

#include <fmt/core.h>

#include "game/shell/SharedState.h"

namespace search {
namespace {

std::string_view wordFor(Level::Kind kind) { return kind == Level::Kind::stage ? "stage" : "slot"; }

}  // namespace

// Pads to two digits, so that names sort in playing order: stage07 comes before stage12.
std::string Level::name() const { return fmt::format("{}{:02}", wordFor(kind), number); }

std::string Level::command() const { return fmt::format("{} {}", wordFor(kind), number); }

std::filesystem::path Level::solutionFile() const {
  return std::filesystem::path(KRUMHOLT_SOURCE_DIR) / "tests/solutions" / (name() + ".play");
}

std::vector<Level> allOf(Level::Kind kind) {
  // Both kinds count from 1 up to and including this number, so training stages beyond the main
  // ones are not listed.
  const int last = kind == Level::Kind::stage ? game::lastMainStage : game::lastBuiltInSlot;
  std::vector<Level> levels;
  for (int number = 1; number <= last; ++number) levels.push_back({kind, number});
  return levels;
}

}  // namespace search
