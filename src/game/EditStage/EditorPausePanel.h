// The left part of the side panel, off screen until a pause slides it in: the stage file's buttons,
// Menu, Restart, Resume and the mute pair.
#pragma once

#include "game/EditStage/EditorHud.h"
#include "game/edit_objects/Workbench.h"
#include "game/shell/Settings.h"

namespace game {

class EditorPausePanel {
 public:
  struct FileActions {
    Action save{};
    Action load{};
    Action mail{};
  };

  EditorPausePanel(Workbench& bench, const Context& context, Settings& settings, EditorHud& hud,
                   Group& sidePanel, const FileActions& file);
  EditorPausePanel(const EditorPausePanel&) = delete;
  EditorPausePanel& operator=(const EditorPausePanel&) = delete;

  // A quieter pause than the button's: no click, no banners, and the camera stays free.
  void pauseOnSuspend();

 private:
  void addFileButtons(const FileActions& file);
  void addControls(Settings& settings);
  Action withClick(Action action) const;

  void pauseGame();
  void open(Group& shadeParent);
  void resumeGame();

  Workbench& bench_;
  const Context& context_;
  EditorHud& hud_;
  Group& sidePanel_;
  Node& background_;
  Group& controls_;
  Ref<Node> pauseShade_;
  Halt halt_;
};

}  // namespace game
