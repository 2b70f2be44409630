// The pitcher on his mound. In pitcher-move mode his aim orb is a handle that moves him.
#pragma once

#include "game/edit_objects/ObjectDrag.h"
#include "game/edit_objects/StageLayout.h"
#include "game/mechanics/Pitcher.h"

namespace game {

class EditorPitcher {
 public:
  EditorPitcher(Workbench& bench, const PitcherLayout& layout);
  EditorPitcher(const EditorPitcher&) = delete;
  EditorPitcher& operator=(const EditorPitcher&) = delete;

  Pitcher& thrower() { return pitcher_; }

  PitcherLayout layout() const;
  void apply(const PitcherLayout& layout);

  bool pitcherMoveMode() const { return pitcherMoveMode_; }
  void toggleMoveMode();

 private:
  Reply pitcherDrag(const Touch& touch);

  Workbench& bench_;
  Rect& mound_;
  Pitcher pitcher_;
  ObjectDrag drag_;
  bool pitcherMoveMode_ = false;
};

}  // namespace game
