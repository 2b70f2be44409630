// The target of the editor's throws: one picture with one body, any part of which catches.
#pragma once

#include "engine/display/Image.h"
#include "game/edit_objects/EditableObject.h"
#include "game/edit_objects/StageLayout.h"
#include "game/shell/shapes/ShapeData.h"

namespace game {

class EditorCatcher : public EditableObject {
 public:
  EditorCatcher(Workbench& bench, const CatcherLayout& layout);

  Vec2 position() const { return picture_.position(); }
  CatcherLayout layout() const;
  // He starts at rest, with the outline that goes with his facing.
  void apply(const CatcherLayout& layout);

 private:
  EditorCatcher(Workbench& bench, Image& picture, const CatcherLayout& layout);

  void buildToolbar(ObjectToolbar toolbar) override;
  void flip();

  ShapeData outlines_ = catcherForEdit::physicsData();
  Image& picture_;
};

}  // namespace game
