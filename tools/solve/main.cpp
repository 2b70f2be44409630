// solve: finds a winning game for each level whose solution is missing or broken. See tools/README.md.
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <thread>

#include "search/Search.h"

namespace {

using namespace search;

// One line for each level. On a terminal it is rewritten as the search goes on.
class Report {
 public:
  explicit Report(const Level& level) : name_(level.name()) {}

  void update(const Progress& progress) {
    trials_ = progress.trials;
    // Away from a terminal, a line is written only when 1000 more trials have passed since the
    // last one: after a line at 1008 trials the next comes at 2008 or later.
    if (!onTerminal_ && trials_ < nextLogLine_) return;
    nextLogLine_ = trials_ + trialsPerLogLine;
    write(progress.best ? summaryOf(*progress.best) + "; looking for better"
                        : fmt::format("nearest miss {:.0f} px", progress.nearest),
          onTerminal_ ? "" : "\n");
  }
  void finish(std::string_view verdict) const { write(verdict, "\n"); }

 private:
  static constexpr int trialsPerLogLine = 1000;

  void write(std::string_view news, std::string_view end) const {
    const std::string effort = trials_ > 0 ? fmt::format(" ({} trials)", trials_) : "";
    fmt::print("{}{:8} {}{}{}", onTerminal_ ? "\r\033[K" : "", name_, news, effort, end);
    // On a terminal the text ends without a newline, so it could otherwise stay in the buffer
    // unseen.
    std::fflush(stdout);
  }

  std::string name_;
  bool onTerminal_ = ::isatty(STDOUT_FILENO) != 0;
  int trials_ = 0;
  int nextLogLine_ = trialsPerLogLine;
};

// A missing file reaches this as an empty script, which planOf refuses like any malformed one, so
// both simply mean that there is no hint.
std::optional<Plan> storedPlan(const Level& level, const std::string& script) {
  try {
    return planOf(level, script);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// Answers whether the level has a solution now.
bool mend(Team& team, const Level& level, Settings settings, bool improve) {
  Report report(level);
  const std::string stored = platform::readFile(level.solutionFile()).value_or("");
  const std::optional<Plan> hint = storedPlan(level, stored);
  // A plan that can be read but no longer wins is not thrown away: it goes to solve as the hint
  // and is the first plan tried. With improve set, even a winning one takes that way, without
  // being replayed here.
  if (hint && !improve && replays(stored)) {
    report.finish("still wins");
    return true;
  }

  // Refers to the local report, which is why settings is taken by value: the callback goes no
  // further than this level.
  settings.onProgress = [&](const Progress& progress) { report.update(progress); };
  const std::optional<Solution> solution = solve(team, level, settings, hint);
  if (!solution) {
    report.finish("NOT SOLVED");
    return false;
  }
  const std::string script = scriptOf(level, *solution);
  // The players use their games again for trial after trial, so the script must also win in a new
  // one before it may replace the stored file.
  if (!replays(script))
    throw std::runtime_error("this won after other trials, but not in a new game:\n" + script);
  if (const auto error = platform::replaceFile(level.solutionFile(), script))
    throw std::system_error(error, level.solutionFile());
  report.finish(summaryOf(*solution));
  return true;
}

// Names are matched as prefixes, so "stage" takes in stage07 and all its kind. Levels come in the
// order of the names, and one that matches two names is listed twice. A name without a match
// throws, before any level is searched.
std::vector<Level> levelsNamed(const std::vector<std::string>& names) {
  std::vector<Level> all = allOf(Level::Kind::stage);
  std::ranges::copy(allOf(Level::Kind::slot), std::back_inserter(all));
  if (names.empty()) return all;
  std::vector<Level> levels;
  for (const std::string& name : names) {
    const std::size_t before = levels.size();
    std::ranges::copy_if(all, std::back_inserter(levels),
                         [&](const Level& level) { return level.name().starts_with(name); });
    if (levels.size() == before) throw std::invalid_argument("there is no level " + name);
  }
  return levels;
}

int run(int argc, char** argv) {
  std::vector<std::string> names;
  Settings settings;
  bool improve = false;
  // hardware_concurrency may answer 0 when it cannot tell, and a team needs a player, since survey
  // asks the first one.
  std::size_t threads = std::max(1u, std::thread::hardware_concurrency());

  CLI::App app("Finds a winning game for each level whose solution is missing or broken.", "solve");
  app.option_defaults()->always_capture_default();
  app.add_option("levels", names, "stage07, slot12, or just stage or slot for all of those")
      ->default_str("all");
  app.add_flag("--improve", improve,
               "Also look for a shorter or steadier game where the solution still wins");
  app.add_option("--trials", settings.trials, "Give a level up after this many")->check(CLI::PositiveNumber);
  app.add_option("--polish", settings.polish, "Trials to spend on bettering a win");
  app.add_option("--seed", settings.seed, "Another seed tries other games");
  app.add_option("-j,--threads", threads)->check(CLI::Range(1, 256));
  // The macro returns from run by itself after --help or a bad argument, with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  const std::vector<Level> levels = levelsNamed(names);
  Team team(threads);
  int unsolved = 0;
  // An unsolved level is counted and the next one tried, but an exception from mend ends the whole
  // run through main.
  for (const Level& level : levels) unsolved += mend(team, level, settings, improve) ? 0 : 1;
  return unsolved == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "solve: {}\n", failure.what());
    return 1;
  }
}
