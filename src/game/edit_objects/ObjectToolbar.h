// The row of buttons along the bottom of the screen that edits the selected object.
#pragma once

#include <string_view>

#include "engine/audio/Sounds.h"
#include "engine/display/Group.h"
#include "game/edit_objects/Figure.h"
#include "game/shell/config.h"

namespace game {

struct Tool {
  float x = 0;
  std::string_view file = "sg.png";
  float rotation = 0;
  Facing facing = Facing::asDrawn;
};

class ObjectToolbar {
 public:
  ObjectToolbar(Sounds& sounds, Group& row) : sounds_(sounds), row_(row) {}

  // Answers a group on the button's centre, for its icons.
  Group& add(const Tool& tool, Action action);
  // A button that turns `figure` round. It shows him both ways, the present one lit.
  struct FlipIcon {
    std::string_view file{};
    float size = 0;
    float y = 0;
  };
  void addFlip(float x, const FlipIcon& icon, const Node& figure, Action flip);
  // The pair that turns `object` by `rotateStep` degrees, clockwise and back.
  void addRotation(Node& object, float rotateStep);
  // Pins a loose object, and frees a pinned one.
  void addBodyType(Node& object);

 private:
  Sounds& sounds_;
  Group& row_;
};

}  // namespace game
