// stress: tries to break the game. See tools/README.md.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <thread>

#include "stress/Fuzzer.h"
#include "stress/Monkey.h"
#include "stress/Rounds.h"
#include "stress/Soak.h"

namespace {

int run(int argc, char** argv) {
  using namespace stress;
  // hardware_concurrency may return 0 when it can't tell, and the maximum turns that into one job.
  Rounds rounds{.count = 8, .jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()))};

  CLI::App app("Tries to break Krumholt vs Pobbler.", "stress");
  app.require_subcommand(1);
  CLI::App* monkey =
      app.add_subcommand("monkey", fmt::format("Random play, {} frames a round", framesPerMonkeyRound));
  CLI::App* fuzz = app.add_subcommand("fuzz", fmt::format("Damaged files, {} a round", inputsPerFuzzRound));
  app.add_subcommand("soak", "Memory over many scene changes and an hour on the title menu");
  // Both commands write to the same rounds, which is fine because exactly one of them can be
  // chosen; soak takes none of these options.
  for (CLI::App* command : {monkey, fuzz}) {
    command->add_option("--seed", rounds.firstSeed, "The first round's seed")->capture_default_str();
    command->add_option("--rounds", rounds.count)->check(CLI::PositiveNumber)->capture_default_str();
    command->add_option("--jobs", rounds.jobs, "Rounds at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
  }
  // On a bad command line, and also for --help, this macro prints the message and returns from run
  // with the exit code, so nothing below it starts.
  CLI11_PARSE(app, argc, argv);

  if (*monkey) return runRounds(rounds, monkeyRound) ? 0 : 1;
  if (*fuzz) return runRounds(rounds, fuzzRound) ? 0 : 1;
  // Exactly one subcommand is required, so if it's neither of the two above, it's soak.
  return memoryStaysFlat() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "stress: {}\n", failure.what());
    return 1;
  }
}
