// The gradient behind the world, and the panel of six sliders that colours it.
#pragma once

#include "engine/display/Shapes.h"
#include "game/edit_objects/Workbench.h"

namespace game {

class Background {
 public:
  Background(Workbench& bench, Group& backgroundGroup, const Gradient& colors);

  Gradient layout() const { return colors_; }
  void apply(const Gradient& colors) {
    colors_ = colors;
    colorBG_.setFill(colors);
  }

  void togglePanel();

 private:
  void addSliders(Group& set, float top, Color Gradient::*end);

  Workbench& bench_;
  Gradient colors_;
  Rect& colorBG_;
  EditPanel& bgColorPanel_;
};

}  // namespace game
