// The letter with which a player offers a stage to the game's makers.
#pragma once

#include <string>
#include <string_view>

#include "platform/SystemInfo.h"
#include "platform/services/Sheets.h"

namespace game {

// In the player's language, with that file of the documents directory attached.
platform::Letter stageLetter(const platform::SystemInfo& system, std::string_view recipient,
                             const std::string& stageFile);

}  // namespace game
