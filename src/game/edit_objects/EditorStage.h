// The editor's world: a fixed cast, built in the default layout. Loading a stage rearranges the cast,
// and never adds to it or takes from it.
#pragma once

#include <deque>

#include "game/edit_objects/Background.h"
#include "game/edit_objects/EditableBlock.h"
#include "game/edit_objects/EditorBatter.h"
#include "game/edit_objects/EditorCatcher.h"
#include "game/edit_objects/EditorPitcher.h"
#include "game/mechanics/Blast.h"

namespace game {

class EditorStage {
 public:
  EditorStage(Workbench& bench, Group& backgroundGroup);

  StageLayout layout() const;
  void applyStageLayout(const StageLayout& layout);

  Background& background() { return background_; }
  EditorPitcher& pitcher() { return pitcher_; }
  Blast& blast() { return blast_; }
  const EditorCatcher& catcher() const { return editorCatcher_; }

 private:
  void placeCamera(const CameraLayout& camera);

  // Back to front.
  Workbench& bench_;
  Background background_;
  EditorPitcher pitcher_;
  Blast blast_;
  std::deque<EditableBlock> blocks_;  // in front of the walls, which need no keeping
  EditorBatter editorBatter_;
  EditorCatcher editorCatcher_;
};

}  // namespace game
