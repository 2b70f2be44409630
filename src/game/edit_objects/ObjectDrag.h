// Moves an object of the world with the finger that took hold of it. Meanwhile the world and the
// camera stand still.
#pragma once

#include <optional>

#include "game/edit_objects/Workbench.h"

namespace game {

class ObjectDrag {
 public:
  ObjectDrag(Workbench& bench, Node& object) : bench_(bench), object_(object) {}

  // Whether this is the touch that holds the object.
  bool follows(const Touch& touch) const { return finger_ == touch.finger; }
  // Takes every event, but only a touch that began on the object moves it. A cancelled touch lets go
  // as a release does.
  Reply follow(const Touch& touch);

 private:
  Workbench& bench_;
  Node& object_;
  std::optional<int> finger_;
  Vec2 mark_;
  Halt freeze_;  // the world stands still, and no throw begins, while an object is held
};

}  // namespace game
