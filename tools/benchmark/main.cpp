// benchmark: prints how the game's costs stand to their goals. See tools/README.md.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

#include "benchmark/Measure.h"

namespace {

// A ratio equal to its goal counts as met. The verdict uses the unrounded quotient: against a goal
// of 1.5, a cost of 1.504 over a yardstick of 1 prints as 1.50 and is still MISSED. The names bind
// to Ratio's members by position, so their order matters here.
void print(const std::vector<bench::Ratio>& ratios) {
  for (const auto& [what, cost, yardstick, unit, goal] : ratios) {
    fmt::print("{:<62} {:5.2f}  (goal {:.1f}, {})  {:.4g} / {:.4g} {}\n", what, cost / yardstick, goal,
               cost / yardstick <= goal ? "met" : "MISSED", cost, yardstick, unit);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The launch comes first: a child's peak memory is never reported as less than its parent's.
    std::vector<std::string> parts{"launch", "window", "logic", "drawing"};
    std::string earlierGame;
    CLI::App commandLine("Measures the game against its goals of speed and memory.", "benchmark");
    // The defaults double as the permitted names. The check holds its own copy, since parsing
    // overwrites the vector.
    commandLine.add_option("parts", parts, "What to measure (default: all)")
        ->check(CLI::IsMember(std::vector(parts)));
    commandLine
        .add_option("--earlier", earlierGame, "An earlier build of the game, for the window to compare")
        ->check(CLI::ExistingFile);
    // Returns from main on a bad argument or a request for help, before anything is measured.
    CLI11_PARSE(commandLine, argc, argv);

    // Parts run in the fixed order below, whatever order they were named in, and one named twice
    // runs once.
    const auto wanted = [&](std::string_view part) { return std::ranges::count(parts, part) > 0; };
    if (wanted("launch")) print(bench::measureLaunch());
    if (wanted("window")) print(bench::measureWindow(earlierGame));
    if (wanted("logic")) print(bench::measureLogic());
    if (wanted("drawing")) print(bench::measureDrawing());
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "benchmark: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
