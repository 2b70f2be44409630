/*
 * Adds the text, shifts it down by half its unscaled height, then scales it about its left middle
 * to fit `room`.
 */
#include "game/mechanics/sideScene/fittedLine.h"

#include <algorithm>

#include "engine/display/Group.h"

namespace game::sideScene {

void addLine(Group& group, Text::Def text, float room) {
  text.anchor = Anchor::left;
  Text& line = group.add<Text>(text);
  line.moveBy({0, line.size().y / 2});
  line.setScale(std::min(1.0f, room / line.size().x));
}

}  // namespace game::sideScene
