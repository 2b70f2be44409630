// What the blocks, the batter and the catcher share: a touch selects the object, which shows its
// toolbar, and drags it. On a locked stage the touch goes on to the camera instead.
#pragma once

#include "game/edit_objects/ObjectDrag.h"
#include "game/edit_objects/ObjectToolbar.h"

namespace game {

class EditableObject {
 public:
  virtual ~EditableObject() = default;
  EditableObject(const EditableObject&) = delete;
  EditableObject& operator=(const EditableObject&) = delete;

 protected:
  enum class SelectedBy { press, anyTouch };
  EditableObject(Workbench& bench, Node& object, SelectedBy selectedBy);

  Workbench& bench() const { return bench_; }
  EditPanel& panel() const { return panel_; }

 private:
  virtual void buildToolbar(ObjectToolbar toolbar) = 0;
  Reply touched(const Touch& touch);

  Workbench& bench_;
  SelectedBy selectedBy_;
  EditPanel& panel_;
  Group& toolbarRow_;
  ObjectDrag drag_;
};

}  // namespace game
