/*
 * Measures how much the heap grows while one headless game changes scenes and then idles on the
 * title menu. Each measurement follows a warm-up of the same activity, so that what is allocated
 * once and kept doesn't count as growth. Both use the same game, so the second starts from the
 * heap the first left behind.
 */
#include "stress/Soak.h"

#include <fmt/core.h>
#include <malloc.h>

#include "game/shell/LoadModule/transitNames.h"
#include "harness/HeadlessGame.h"

namespace stress {
namespace {

using namespace std::chrono_literals;
using namespace game::LoadModule;

constexpr double allowedMebibytes = 2;
constexpr std::array otherScenes{loadMainMenu, loadEdit, loadDjMode, loadManual, loadSetting, loadhighScore};
constexpr int scenesInATour = game::lastMainStage + otherScenes.size();

double mebibytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Adds the blocks in use in malloc's arenas to those it mapped separately, which the first
  // figure leaves out.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Drawn, so that the renderer's caches count too; what the harness itself records does not.
void watch(harness::HeadlessGame& game, engine::Duration time) {
  game.wait(time);
  game.shot(game.document("soak.png"));
  game.takeCalls();
  game.takeConsole();
}

void changeScenes(harness::HeadlessGame& game, int count) {
  for (int change = 0; change < count; ++change) {
    // Stops 0 to lastMainStage - 1 are stages 1 to lastMainStage; the next six index otherScenes
    // from 0, and then the tour starts over.
    if (const int stop = change % scenesInATour; stop < game::lastMainStage) {
      game.stage(stop + 1);
    } else {
      game.enter(otherScenes.at(static_cast<std::size_t>(stop - game::lastMainStage)));
    }
    watch(game, 100ms);
  }
}

void stayOnTheTitle(harness::HeadlessGame& game, std::chrono::minutes time) {
  for (auto passed = 0min; passed < time; ++passed) watch(game, 1min);
}

bool isFlat(std::string_view what, const std::function<void()>& activity) {
  const double before = mebibytesInUse();
  activity();
  const double growth = mebibytesInUse() - before;
  fmt::print("{}: {:+.2f} MiB\n", what, growth);
  // Only growth counts: a heap that shrinks passes.
  return growth <= allowedMebibytes;
}

}  // namespace

bool memoryStaysFlat() {
  harness::HeadlessGame game({.shotWidth = 240, .shotHeight = 160});
  changeScenes(game, 2 * scenesInATour);
  const bool changesAreFlat = isFlat("1,000 scene changes", [&] { changeScenes(game, 1000); });

  game.enter(loadMainMenu);
  stayOnTheTitle(game, 1min);
  // Measured before the && so that a failed first result doesn't skip this one.
  return isFlat("an hour on the title menu", [&] { stayOnTheTitle(game, 60min); }) && changesAreFlat;
}

}  // namespace stress
