// The editor's one result. It opens once in a visit, when the first ball touches the catcher.
#pragma once

#include <vector>

#include "game/EditStage/EditorHud.h"
#include "game/EditStage/StageToolbar.h"
#include "game/edit_objects/EditorCatcher.h"

namespace game {

// Keeps references to the scene's parts, which must outlive it, and itself holds just the halt and
// the handles to what it has added. Its callbacks capture this, so a copy or a move would leave
// them pointing at the wrong object.
class ClearOverlay {
 public:
  ClearOverlay(Workbench& bench, const Context& context, const EditorCatcher& catcher, EditorHud& hud,
               Group& hudGroup, Group& sidePanel, const StageToolbar& toolbar)
      : bench_(bench),
        context_(context),
        catcher_(catcher),
        hud_(hud),
        hudGroup_(hudGroup),
        sidePanel_(sidePanel),
        toolbar_(toolbar) {}
  ClearOverlay(const ClearOverlay&) = delete;
  ClearOverlay& operator=(const ClearOverlay&) = delete;

  void catcherHit();

 private:
  void showStageResult();
  void holdBackTouches(Node& cover);
  PushButton& addWayOut(PushButton::Def look, Action leave);
  void resume();

  Workbench& bench_;
  const Context& context_;
  const EditorCatcher& catcher_;
  EditorHud& hud_;
  Group& hudGroup_;
  Group& sidePanel_;
  const StageToolbar& toolbar_;
  // Taken at the hit and reset at the end of resume.
  Halt halt_;
  std::vector<Ref<Node>> goneOnResume_;
  std::vector<Handle> transitions_;
  // Empty until the screen opens; kept apart from goneOnResume_ because resume dims Next instead
  // of removing it.
  Ref<Node> next_;
};

}  // namespace game
