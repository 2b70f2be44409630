/*
 * Deletes the score files and the settings in one go, then plays a progress display of two equal
 * waits before the main menu opens. The bar follows the timers, not the deleting, which is over
 * before the first wait begins.
 */
#include "game/OtherScene/resetGameData.h"

#include "engine/widgets/ProgressBar.h"
#include "game/shell/LoadModule/transitNames.h"
#include "game/shell/Settings.h"

namespace game {
namespace {

constexpr Box veilBox{-720, -50, 3000, 500};
constexpr Gradient veilFill{.from = white, .to = {15, 115, 125}, .direction = Gradient::Direction::up};
constexpr platform::LocalizedText caption{.en = "initialize...", .ja = "初期化中..."};
constexpr Duration halfTime = 1500ms;

// After the first stage only its own file is left to find, and the console says so each time.
void removeDate(platform::Files& files, platform::Console& console, int stage) {
  const auto remove = [&](std::string_view name) {
    return files.remove(platform::Directory::documents, name);
  };
  remove(scoreFileName(stage));
  for (const int training : trainingStages) remove(scoreFileName(training));
  // Only the settings file's result reaches the console. A score file that is missing, as for a
  // stage never cleared, passes silently.
  const std::error_code error = remove(settingsFile);
  console.print(error ? "file does not exist\t" + error.message() : "file removed");
}

}  // namespace

void resetGameData(Scope& scope, const Context& context, Group& layer) {
  auto& bar = layer.add<ProgressBar>({.topLeft = {180, 160}, .width = 100}, scope.tweens);
  scope.sounds.play("click.wav");
  for (int stage = 1; stage <= lastRankedStage; ++stage) removeDate(context.files, context.console, stage);
  bar.setProgress(0.8f);

  // Added after the bar and before the caption, so it veils the bar but leaves the caption clear.
  Rect& veil = layer.add<Rect>({.box = veilBox, .fill = veilFill, .alpha = 0});
  layer.add<Text>({.text = context.system.localizedText(caption),
                   .size = 20,
                   .at = {180, 120},
                   .anchor = Anchor::topLeft,
                   .embossed = true});
  scope.tweens.to(veil, {.alpha = 0.5f}, 1200ms, Ease::outExpo);

  // The layer, the bar and the scope must outlive both waits, 3 seconds in all, since the
  // callbacks hold references. The shared flag is set at the halfway point, ahead of the scene
  // change.
  scope.timers.after(halfTime, [&] {
    context.shared.removeAllDate = true;
    bar.setProgress(1);
    scope.timers.after(halfTime, [&] { context.scenes.change(LoadModule::loadMainMenu); });
  });
}

}  // namespace game
