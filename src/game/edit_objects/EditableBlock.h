// One of the editor's 22 rectangles, which the player moves, sizes, turns, colours, pins and frees.
#pragma once

#include "engine/display/Shapes.h"
#include "game/edit_objects/EditableObject.h"
#include "game/edit_objects/StageLayout.h"

namespace game {

inline constexpr float woodDensity = 1;

class EditableBlock : public EditableObject {
 public:
  EditableBlock(Workbench& bench, const BlockLayout& layout);

  BlockLayout layout() const;
  // The block starts at rest.
  void apply(const BlockLayout& layout);

 private:
  EditableBlock(Workbench& bench, Rect& rect, const BlockLayout& layout);

  void buildToolbar(ObjectToolbar toolbar) override;
  void toggleSliders();
  void resizeBy(Vec2 change);

  std::string_view name_;
  Rect& rect_;
  Color color_{};
};

}  // namespace game
