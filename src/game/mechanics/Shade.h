// The black veil behind an overlay.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "game/shell/config.h"

namespace game {

// It covers the screen even from a group that has slid a little, and takes no touches.
inline Rect& addShade(Group& parent, float alpha) {
  return parent.add<Rect>({.box = {-100, -100, 1000, 1000}, .fill = black, .alpha = alpha});
}

}  // namespace game
