// The six rows of the settings scene, each a band with a label and a control.
#pragma once

#include "game/shell/Context.h"
#include "game/shell/Settings.h"

namespace game {

// The controls show and change `settings`, which must outlast them. Only the volume and the status
// bar take effect at once.
void addSettingRows(Group& page, Scope& scope, const Context& context, SettingsRecord& settings,
                    Action onReset);

}  // namespace game
