// The editor's one batter: a bouncy circle that swings at balls, planks and the catcher.
#pragma once

#include "engine/display/FrameAnimation.h"
#include "game/edit_objects/EditableObject.h"
#include "game/edit_objects/StageLayout.h"

namespace game {

class EditorBatter : public EditableObject {
 public:
  EditorBatter(Workbench& bench, const FigureLayout& layout);

  FigureLayout layout() const { return layoutOf(picture_); }
  // He starts at rest.
  void apply(const FigureLayout& layout);

 private:
  EditorBatter(Workbench& bench, FrameAnimation& picture, const FigureLayout& layout);

  void buildToolbar(ObjectToolbar toolbar) override;

  FrameAnimation& picture_;
};

}  // namespace game
