// The real game in a real window, as a player meets it: how soon its first pixel shows on the screen,
// and what it costs the processor while it idles. Beside two yardstick windows in the same run.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

#include "benchmark/Measure.h"
#include "harness/TemporaryDirectory.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int runs = 5;
constexpr int width = 960;
constexpr int height = 640;
constexpr const char* gameTitle = "Krumholt vs Pobbler";
// Reached only when something is wrong.
constexpr auto patience = 60s;
// The title fades in and the stage's curtain lifts before the game is idle.
constexpr auto settling = 3s;
constexpr auto curtain = 4s;
constexpr auto idleSpan = 3s;

// The stage strip of the title, in the 480x320 view: twelve buttons to a page, four to a row.
constexpr struct {
  double playX = 240, playY = 170;
  double nextX = 430, nextY = 290;
  int perPage = 12, perRow = 4;
  double firstLeft = 80, firstY = 70, stepX = 100, stepY = 60;
  double buttonWidth = 45;  // between the ends that are clicked
  std::chrono::milliseconds pageShows{1500};
} strip;

// A throw in stage 24, in the 480x320 view, with a move a frame: a pull from the pitcher that sends the
// hammer into the drum cans in view. Where it hits does not hang on the moves' timing, only on the
// release, so real input that is not in step with the frames still sets them off.
struct Drag {
  double fromX, fromY, toX, toY;
  int frames;
};
constexpr auto frameTime = std::chrono::microseconds(1'000'000 / 60);
constexpr Drag stage24Throw{117, 195, 2, 258, 20};
// From the release, the hammer reaches the drum cans, which go off one after another.
constexpr auto untilBlasts = 95 * frameTime;
constexpr auto blastSpan = 150 * frameTime;

// A display of our own unless there is one. Ours is as large as the window, with a black background.
class Desktop {
 public:
  Desktop() {
    if (std::getenv("DISPLAY")) return;
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe for the X server");
    server_ = ::fork();
    if (server_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // even if the benchmark is stopped
      ::close(pipe[0]);
      ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
      const std::string displayFd = std::to_string(pipe[1]);
      const std::string screen = fmt::format("{}x{}x24", width, height);
      ::execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen.c_str(), "-br",
               "-nolisten", "tcp", "-noreset", nullptr);
      ::_exit(EXIT_FAILURE);
    }
    ::close(pipe[1]);
    std::string number;
    char digit = 0;
    while (::read(pipe[0], &digit, 1) == 1 && digit != '\n') number += digit;
    ::close(pipe[0]);
    if (server_ < 0 || number.empty()) throw std::runtime_error("Xvfb did not start (is it installed?)");
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
  }
  ~Desktop() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

 private:
  pid_t server_ = 0;
};

// Reads the part of the screen where a centred window of the game's size lies.
class ScreenReader {
 public:
  ScreenReader() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("cannot open the display");
    const Screen* screen = DefaultScreenOfDisplay(display_);
    area_ = {.x = std::max(0, (screen->width - width) / 2),
             .y = std::max(0, (screen->height - height) / 2),
             .width = std::min(width, screen->width),
             .height = std::min(height, screen->height)};
  }
  ~ScreenReader() { XCloseDisplay(display_); }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // What a program is measured against: on a desktop of our own, black.
  void rememberBackground() { background_ = read(); }

  bool showsAPixelOfItsOwn() const {
    const std::vector<unsigned long> now = read();
    for (std::size_t i = 0; i < now.size(); ++i) {
      if ((now[i] & 0xffffff) != 0 && now[i] != background_[i]) return true;
    }
    return false;
  }

 private:
  struct Area {
    int x, y, width, height;
  };

  std::vector<unsigned long> read() const {
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), area_.x, area_.y, static_cast<unsigned>(area_.width),
                  static_cast<unsigned>(area_.height), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the screen");
    std::vector<unsigned long> pixels;
    pixels.reserve(static_cast<std::size_t>(area_.width) * area_.height);
    for (int y = 0; y < area_.height; ++y) {
      for (int x = 0; x < area_.width; ++x) pixels.push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return pixels;
  }

  Display* display_;
  Area area_{};
  std::vector<unsigned long> background_;
};

// A home for programs to run in, new and empty: no settings, no saved games and no shaders compiled
// before. A program run in it a second time finds what the first left there, as on a player's second
// launch.
using Home = harness::TemporaryDirectory;

// One program in the window, in a home and with no sound device.
class Program {
 public:
  Program(const std::string& path, const std::vector<std::string>& arguments, const Home& home)
      : home_(home.path()), start_(Clock::now()) {
    child_ = ::fork();
    if (child_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::setenv("HOME", home_.c_str(), 1);
      // The graphics driver would keep its compiled shaders under the account's real home otherwise.
      ::setenv("XDG_CACHE_HOME", (home_ / ".cache").c_str(), 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      for (const char* choice : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "XDG_DATA_HOME"}) ::unsetenv(choice);
      const int nowhere = ::open("/dev/null", O_WRONLY);
      ::dup2(nowhere, STDOUT_FILENO);
      ::dup2(nowhere, STDERR_FILENO);
      std::vector<std::string> words{path};
      words.insert(words.end(), arguments.begin(), arguments.end());
      std::vector<char*> argv;
      argv.reserve(words.size() + 1);
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      ::execv(path.c_str(), argv.data());
      ::_exit(EXIT_FAILURE);
    }
    if (child_ < 0) throw std::runtime_error("cannot start " + path);
  }
  ~Program() {
    ::kill(child_, SIGTERM);
    ::waitpid(child_, nullptr, 0);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  double millisecondsToFirstPixel(const ScreenReader& screen) const {
    while (!screen.showsAPixelOfItsOwn()) {
      if (Clock::now() - start_ > patience) throw std::runtime_error("nothing showed on the screen");
      checkAlive();
    }
    return Milliseconds(Clock::now() - start_).count();
  }

  // Of one core, in percent, by the time that the kernel counts for the process and its threads.
  double idleProcessorPercent(Clock::duration span = idleSpan) const {
    const long before = processorTicks();
    const auto start = Clock::now();
    std::this_thread::sleep_for(span);
    const long after = processorTicks();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return 100.0 * static_cast<double>(after - before) / static_cast<double>(::sysconf(_SC_CLK_TCK)) /
           seconds;
  }

  void waitFor(const std::filesystem::path& file, const std::function<void()>& meanwhile) const {
    const auto start = Clock::now();
    while (!std::filesystem::exists(file)) {
      if (Clock::now() - start > patience)
        throw std::runtime_error("waited in vain for " + file.filename().string());
      checkAlive();
      meanwhile();
    }
  }

  std::filesystem::path documents() const { return home_ / ".local/share/krumholt"; }

 private:
  void checkAlive() const {
    if (::waitpid(child_, nullptr, WNOHANG) != 0) throw std::runtime_error("the program ended by itself");
  }

  // utime and stime, the 14th and 15th fields, counted after the name, which may hold spaces.
  long processorTicks() const {
    std::ifstream file(fmt::format("/proc/{}/stat", child_));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 14; ++i) fields >> field;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    if (!fields) throw std::runtime_error("cannot read the program's processor time");
    return user + system;
  }

  std::filesystem::path home_;
  Clock::time_point start_;
  pid_t child_ = -1;
};

std::string output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    ::pclose(pipe);
  }
  return text;
}

// A point of the game's 480x320 view in the window, wherever the letterbox has put it.
std::pair<long, long> inWindow(const std::string& window, double x, double y) {
  std::istringstream geometry(output("xdotool getwindowgeometry --shell " + window));
  int windowWidth = width;
  int windowHeight = height;
  for (std::string line; std::getline(geometry, line);) {
    if (line.starts_with("WIDTH=")) windowWidth = std::stoi(line.substr(6));
    if (line.starts_with("HEIGHT=")) windowHeight = std::stoi(line.substr(7));
  }
  const double scale = std::min(windowWidth / 480.0, windowHeight / 320.0);
  return {std::lround(windowWidth / 2.0 + (x - 240) * scale),
          std::lround(windowHeight / 2.0 + (y - 160) * scale)};
}

void mouse(const std::string& window, double x, double y, std::string_view then = "") {
  const auto [windowX, windowY] = inWindow(window, x, y);
  output(fmt::format("xdotool mousemove --window {} {} {} {}", window, windowX, windowY, then));
}

void click(const std::string& window, double x, double y) { mouse(window, x, y, "click 1"); }

// Down, a move before each frame, up, as the game's scripts drag.
void drag(const std::string& window, const Drag& drag) {
  mouse(window, drag.fromX, drag.fromY, "mousedown 1");
  auto due = Clock::now();
  for (int i = 1; i <= drag.frames; ++i) {
    const double along = static_cast<double>(i) / drag.frames;
    mouse(window, drag.fromX + (drag.toX - drag.fromX) * along, drag.fromY + (drag.toY - drag.fromY) * along);
    std::this_thread::sleep_until(due += frameTime);
  }
  mouse(window, drag.toX, drag.toY, "mouseup 1");
}

std::string windowOfTheGame() {
  std::string window = output(fmt::format("xdotool search --sync --onlyvisible --name '{}'", gameTitle));
  window = window.substr(0, window.find_first_of("\n "));
  if (window.empty()) throw std::runtime_error("cannot find the game's window");
  return window;
}

// From the title, through the stage strip's pages. Until the stage's button has faded in, its two ends
// in turn, so that no two clicks make a double tap.
void enterStage(const Program& game, const std::string& window, int stage) {
  click(window, strip.playX, strip.playY);
  for (int page = 0; page < (stage - 1) / strip.perPage; ++page) {
    std::this_thread::sleep_for(strip.pageShows);
    click(window, strip.nextX, strip.nextY);
  }
  const int place = (stage - 1) % strip.perPage;
  const int row = place / strip.perRow;
  const double left = strip.firstLeft + strip.stepX * (place % strip.perRow);
  const double y = strip.firstY + strip.stepY * row;
  bool isLeft = true;
  game.waitFor(game.documents() / fmt::format("Stage{:02}.data", stage), [&] {
    std::this_thread::sleep_for(150ms);
    click(window, (isLeft = !isLeft) ? left : left + strip.buttonWidth, y);
  });
  std::this_thread::sleep_for(curtain);
}

// Shown for a while, so that what the program keeps for its next launch is written when it is closed.
void launchUncounted(const std::string& path, const std::vector<std::string>& arguments, const Home& home,
                     ScreenReader& screen) {
  screen.rememberBackground();
  const Program program(path, arguments, home);
  program.millisecondsToFirstPixel(screen);
  std::this_thread::sleep_for(settling);
}

struct GameFigures {
  std::vector<double> firstPixelCold, firstPixelWarm, title, stage1, blasts;
};

// A first launch, which goes on to stage 1, then a second launch in the same home. Stage 24 is played
// in a home of its own.
void measureGame(const std::string& path, ScreenReader& screen, GameFigures& figures) {
  {
    const Home home;
    {
      screen.rememberBackground();
      const Program game(path, {}, home);
      figures.firstPixelCold.push_back(game.millisecondsToFirstPixel(screen));
      std::this_thread::sleep_for(settling);
      figures.title.push_back(game.idleProcessorPercent());
      enterStage(game, windowOfTheGame(), 1);
      figures.stage1.push_back(game.idleProcessorPercent());
    }
    screen.rememberBackground();
    const Program game(path, {}, home);
    figures.firstPixelWarm.push_back(game.millisecondsToFirstPixel(screen));
  }
  const Home home;
  const Program game(path, {}, home);
  const std::string window = windowOfTheGame();
  std::this_thread::sleep_for(settling);
  enterStage(game, window, 24);
  drag(window, stage24Throw);
  std::this_thread::sleep_for(untilBlasts);
  figures.blasts.push_back(game.idleProcessorPercent(blastSpan));
}

struct Yardsticks {
  std::vector<double> bareFirstPixelWarm, pictureFirstPixelCold, bareIdle, pictureIdle;
};

// The bare window on its second launch, the blended picture on its first: each beside the game's
// launch that does the same kind of work before its first pixel.
void measureYardsticks(ScreenReader& screen, Yardsticks& yardsticks) {
  {
    const Home home;
    launchUncounted(YARDSTICK_WINDOW_PROGRAM, {}, home, screen);
    screen.rememberBackground();
    const Program bare(YARDSTICK_WINDOW_PROGRAM, {}, home);
    yardsticks.bareFirstPixelWarm.push_back(bare.millisecondsToFirstPixel(screen));
    std::this_thread::sleep_for(settling);
    yardsticks.bareIdle.push_back(bare.idleProcessorPercent());
  }
  const Home home;
  screen.rememberBackground();
  const Program picture(YARDSTICK_WINDOW_PROGRAM, {"picture"}, home);
  yardsticks.pictureFirstPixelCold.push_back(picture.millisecondsToFirstPixel(screen));
  std::this_thread::sleep_for(settling);
  yardsticks.pictureIdle.push_back(picture.idleProcessorPercent());
}

std::vector<Ratio> ratiosOf(const GameFigures& game, const Yardsticks& yardsticks, std::string_view build) {
  const double picture = median(yardsticks.pictureIdle);
  return {{.what = fmt::format("First pixel on a second launch, over a bare window's{}", build),
           .cost = median(game.firstPixelWarm),
           .yardstick = median(yardsticks.bareFirstPixelWarm),
           .goal = 1.5},
          {.what = fmt::format("First pixel on a first launch, over one blended picture's{}", build),
           .cost = median(game.firstPixelCold),
           .yardstick = median(yardsticks.pictureFirstPixelCold),
           .goal = 1.5},
          {.what = fmt::format("Idle processor on the title, over one blended picture's{}", build),
           .cost = median(game.title),
           .yardstick = picture,
           .unit = "% of a core",
           .goal = 1.0},
          {.what = fmt::format("Idle processor in stage 1, over one blended picture's{}", build),
           .cost = median(game.stage1),
           .yardstick = picture,
           .unit = "% of a core",
           .goal = 1.0},
          {.what = fmt::format("Processor in stage 24's blasts, over one blended picture's{}", build),
           .cost = median(game.blasts),
           .yardstick = picture,
           .unit = "% of a core",
           .goal = 1.0}};
}

}  // namespace

std::vector<Ratio> measureWindow(const std::string& earlierGame) {
  const Desktop desktop;
  ScreenReader screen;
  Yardsticks yardsticks;
  GameFigures game;
  GameFigures earlier;
  // The two builds take turns at going first, since whatever runs right after the yardsticks may find
  // the display still busy with them.
  for (int i = 0; i < runs; ++i) {
    measureYardsticks(screen, yardsticks);
    if (!earlierGame.empty() && i % 2 == 1) measureGame(earlierGame, screen, earlier);
    measureGame(GAME_PROGRAM, screen, game);
    if (!earlierGame.empty() && i % 2 == 0) measureGame(earlierGame, screen, earlier);
  }
  std::vector<Ratio> ratios = ratiosOf(game, yardsticks, "");
  if (!earlierGame.empty())
    std::ranges::move(ratiosOf(earlier, yardsticks, " (earlier build)"), std::back_inserter(ratios));
  fmt::print(
      "The yardsticks: a bare window's first pixel on its second launch {:.0f} ms, its idle processor "
      "{:.0f}% of a core; one blended picture's first pixel on its first launch {:.0f} ms, its idle "
      "processor {:.0f}%\n",
      median(yardsticks.bareFirstPixelWarm), median(yardsticks.bareIdle),
      median(yardsticks.pictureFirstPixelCold), median(yardsticks.pictureIdle));
  return ratios;
}

}  // namespace bench
