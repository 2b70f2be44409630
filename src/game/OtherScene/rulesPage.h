// The page of the instructions: the rules in the player's language, on a panel with the two players.
#pragma once

#include "engine/display/Group.h"
#include "game/shell/config.h"
#include "platform/SystemInfo.h"

namespace game {

void addRulesPage(Group& page, const platform::SystemInfo& system);

}  // namespace game
