/*
 * Forks a child for each seed, keeps no more than the allowed jobs alive at once, and judges a
 * round by how its process ended. A map from process id to seed ties the two together: a fork adds
 * an entry, and a wait removes it and names the seed if the status isn't zero.
 */
#include "stress/Rounds.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <system_error>

namespace stress {
namespace {

constexpr unsigned secondsUntilHung = 300;

[[noreturn]] void runInChild(std::uint64_t seed, const std::function<void(std::uint64_t)>& round) {
  // Nothing handles SIGALRM here, so its default action kills a slow child, and the parent reads
  // that signal as a hang.
  alarm(secondsUntilHung);
  int status = EXIT_SUCCESS;
  try {
    round(seed);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    status = EXIT_FAILURE;
  }
  std::exit(status);  // NOLINT(concurrency-mt-unsafe): not _exit, which would skip the leak check
}

}  // namespace

bool runRounds(const Rounds& rounds, const std::function<void(std::uint64_t seed)>& round) {
  std::map<pid_t, std::uint64_t> running;
  int failures = 0;
  const auto awaitOne = [&] {
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (!ended || status == 0) return;
    ++failures;
    const bool hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    fmt::print("FAILED{}: run it again with --seed {} --rounds 1\n", hung ? " (hung)" : "", ended.mapped());
  };

  for (int i = 0; i < rounds.count; ++i) {
    if (std::ssize(running) == rounds.jobs) awaitOne();
    const std::uint64_t seed = rounds.firstSeed + static_cast<std::uint64_t>(i);
    // A child inherits unflushed output and would print it again on exit.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) runInChild(seed, round);
    running[child] = seed;
  }
  while (!running.empty()) awaitOne();
  fmt::print("{} of {} rounds failed\n", failures, rounds.count);
  return failures == 0;
}

}  // namespace stress
