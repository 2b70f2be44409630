// The catcher's picture, in the uniform that the settings name.
#pragma once

#include "engine/display/FrameAnimation.h"
#include "engine/display/Group.h"
#include "game/shell/Settings.h"
#include "game/shell/config.h"

namespace game {

// 40 by 40 and without a body. An unknown uniform gives the blue one.
FrameAnimation& addCatcherPicture(Group& parent, Vec2 at, const SettingsRecord& settings);

}  // namespace game
