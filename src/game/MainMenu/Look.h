// The title menu's two looks.
#pragma once

#include "game/shell/Settings.h"

namespace game {

enum class Look { normal, simple };

// A record that does not say gets the simple look, on purpose.
inline Look lookOf(const SettingsRecord& settings) {
  return settings.simpleModeFlag == false ? Look::normal : Look::simple;
}

}  // namespace game
