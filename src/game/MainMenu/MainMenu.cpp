#include "game/MainMenu/MainMenu.h"

#include "game/shell/Settings.h"

namespace game {

MainMenu::MainMenu(Scope& /*scope*/, const Context& context) {
  Settings settings(context.loadsave);
  if (settings.loadSettings()) return;
  settings.adopt(firstRunRecord());
  settings.saveSettings();
}

}  // namespace game
