// A line of text that keeps to the room it is given, for the side scenes' tables and rows.
#pragma once

#include "engine/display/Text.h"
#include "game/shell/config.h"

namespace game::sideScene {

// Placed by its top-left corner. One that is wider than `room` shrinks to fit, keeping the height of
// its middle.
void addLine(Group& group, Text::Def text, float room);

}  // namespace game::sideScene
