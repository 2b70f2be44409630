/*
 * Adds the 500 by 100 logo at the screen's middle x, at the caller's height and tint.
 */
#include "game/mechanics/sideScene/logo.h"

#include "engine/display/Group.h"

namespace game::sideScene {

Image& addLogo(Group& layer, float y, Color tint) {
  return layer.add<Image>({.file = "logo.png", .size = {500, 100}, .at = {screenCentre.x, y}, .tint = tint});
}

}  // namespace game::sideScene
