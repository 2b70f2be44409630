/*
 * Moves a stage between the live EditorStage and its stored forms. Reading turns a table into a
 * layout and applies it whole; writing takes the layout from the stage at that moment. A visit
 * starts from the built-in copy if the slot has one, and mailing first writes the player's copy,
 * because the letter attaches that file by name.
 */
#include "game/EditStage/StageFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/EditStage/StageMail.h"
#include "game/EditStage/StageRecord.h"

namespace game {

void StageFile::slotDispatch() {
  if (!slot_.isBuiltIn()) return;
  context_.console.print(slot_.slotText());
  loadBuiltInStage();
}

void StageFile::saveStageLayout() {
  context_.console.print("saveタッチ");
  context_.console.print(fmt::to_string(stage_.layout().LockFlag));
  writePlayersCopy();
}

void StageFile::loadStageLayout() {
  const std::optional<Table> record = context_.loadsave.loadTable(slot_.playerStageFile());
  if (!record) return context_.console.print("myTable == nil");
  // The live layout is passed in as the fallback, so keys that the file lacks keep their present
  // values.
  stage_.applyStageLayout(readRecord(*record, stage_.layout(), context_.console));
}

void StageFile::mailSubmission() {
  // The file that is there now would be an older stage.
  if (!writePlayersCopy()) return context_.console.print("The stage could not be saved, so it is not mailed");
  context_.services.mail.compose(
      stageLetter(context_.system, context_.build.mailRecipient, slot_.playerStageFile()));
}

void StageFile::loadBuiltInStage() {
  const std::optional<Table> record = context_.loadsave.loadJsonTable(slot_.builtInStage());
  if (!record) return;
  StageLayout layout = readRecord(*record, stage_.layout(), context_.console);
  // Overrides whatever shotOrb the built-in file holds, so the ball starts at the pitcher. The
  // player's copy keeps its stored position.
  layout.pitcher.shotOrb = layout.pitcher.at;
  stage_.applyStageLayout(layout);
  context_.console.print(fmt::format("catcherF = {}", static_cast<int>(layout.catcher.figure.facing)));
}

bool StageFile::writePlayersCopy() {
  return context_.loadsave.saveTable(recordOf(stage_.layout()), slot_.playerStageFile());
}

}  // namespace game
