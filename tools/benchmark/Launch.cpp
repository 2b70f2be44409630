// The real game's start and memory, beside those of a program that only opens a window.
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "benchmark/Measure.h"
#include "harness/TemporaryDirectory.h"

namespace bench {
namespace {

constexpr int launches = 15;
constexpr int framesOnTitle = 600;

struct Run {
  double milliseconds = 0;
  double peakMebibytes = 0;
};

// Forks, turns the child into `program` and waits for it, so the time spans start, frames and
// exit. `wait4` reports the usage of this child, which keeps the peak of one run out of the next.
Run runFor(int frames, const char* program, const std::filesystem::path& documents) {
  int status = 0;
  rusage usage{};
  const double milliseconds = millisecondsOf([&] {
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv("LD_PRELOAD", FRAME_LIMIT_LIBRARY, 1);
      ::setenv("FRAME_LIMIT", std::to_string(frames).c_str(), 1);
      // The final 0 keeps a video driver that the environment already names.
      if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
      ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
      ::execl(program, program, "--documents", documents.c_str(), nullptr);
      ::_exit(EXIT_FAILURE);
    }
    // A failed fork or wait counts as a failed run. So does an `execl` that returns, as the child
    // then exits with a failure.
    if (child < 0 || ::wait4(child, &status, 0, &usage) < 0) status = -1;
  });
  if (status != 0) throw std::runtime_error(fmt::format("{} failed", program));
  // Linux gives the peak in KiB: 204800 / 1024 = 200 MiB.
  return {milliseconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace

std::vector<Ratio> measureLaunch() {
  const harness::TemporaryDirectory documents;
  std::vector<double> game;
  std::vector<double> bare;
  for (int i = 0; i < launches; ++i) {
    // The two programs take turns, so a slow spell of the computer does not fall on one alone.
    game.push_back(runFor(1, GAME_PROGRAM, documents.path()).milliseconds);
    bare.push_back(runFor(1, BARE_WINDOW_PROGRAM, documents.path()).milliseconds);
  }
  return {{.what = "Launch to first frame, over a bare window's",
           .cost = median(game),
           .yardstick = median(bare),
           .goal = 1.4},
          {.what = "Peak memory on the title, over a bare window's",
           .cost = runFor(framesOnTitle, GAME_PROGRAM, documents.path()).peakMebibytes,
           .yardstick = runFor(framesOnTitle, BARE_WINDOW_PROGRAM, documents.path()).peakMebibytes,
           .unit = "MiB",
           .goal = 1.5}};
}

}  // namespace bench
