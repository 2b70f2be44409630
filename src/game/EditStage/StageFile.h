// A slot's two copies of its stage: the one that ships with the game, and the player's own.
#pragma once

#include "game/edit_objects/EditorStage.h"
#include "game/shell/Context.h"
#include "game/shell/EditSlot.h"

namespace game {

class StageFile {
 public:
  StageFile(const Context& context, EditSlot slot, EditorStage& stage)
      : context_(context), slot_(slot), stage_(stage) {}

  // How a visit opens. On purpose, it never reads the player's copy: only LOAD does.
  void slotDispatch();

  void saveStageLayout();
  void loadStageLayout();
  // Saves the stage and opens the mail composer with it.
  void mailSubmission();

 private:
  void loadBuiltInStage();
  bool writePlayersCopy();

  const Context& context_;
  EditSlot slot_;
  EditorStage& stage_;
};

}  // namespace game
