/*
 * Turns a stage number into a built stage: the number picks a function from one of two tables, and
 * runBuilder lets it fill a temporary Stage, stacks the layers once everything is in place, and
 * returns the catcher that the builder left there. A number in neither table builds nothing and
 * yields an empty result.
 */
#include "game/stages/stageCatalogue.h"

#include <array>

#include "game/shell/SharedState.h"
#include "game/stages/layouts/layouts.h"

namespace game {
namespace {

// Position is the number: stage 37 sits at index 36, so an insertion renumbers all that follow.
constexpr std::array mainBuilders{
    stage01, stage02, stage03, stage04, stage05, stage06, stage07, stage08, stage09, stage10,
    stage11, stage12, stage13, stage14, stage15, stage16, stage17, stage18, stage19, stage20,
    stage21, stage22, stage23, stage24, stage25, stage26, stage27, stage28, stage29, stage30,
    stage31, stage32, stage33, stage34, stage35, stage36, stage37, stage38,
};
constexpr std::array trainingBuilders{training01, training02, training03};
static_assert(mainBuilders.size() == lastMainStage && trainingBuilders.size() == trainingStages.size());

}  // namespace

BuiltStage stageDispatcher(StageHost& host, int stageNumber) {
  if (stageNumber >= 1 && stageNumber <= lastMainStage) {
    return runBuilder(host, mainBuilders[static_cast<std::size_t>(stageNumber - 1)]);
  }
  for (std::size_t i = 0; i < trainingStages.size(); ++i) {
    if (stageNumber == trainingStages[i]) return runBuilder(host, trainingBuilders[i]);
  }
  return {};
}

BuiltStage runBuilder(StageHost& host, StageBuilder stageBuilder) {
  Stage stage(host);
  stageBuilder(stage);
  stage.stackLayers();
  return {.currentCatcher = stage.currentCatcher};
}

}  // namespace game
