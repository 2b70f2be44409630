// The title menu, where every visit starts and ends.
#pragma once

#include "game/MainMenu/AttractDemo.h"
#include "game/MainMenu/BottomDock.h"
#include "game/MainMenu/MainButtons.h"
#include "game/mechanics/DimmedLettering.h"
#include "game/shell/Context.h"

namespace game {

struct StripLayout;

class MainMenu : public Scene {
 public:
  MainMenu(Scope& scope, const Context& context);

 private:
  void stackLayers();
  Action opening(const StripLayout& layout);
  Action leadingTo(std::string_view transitScene);

  Scope& scope_;
  const Context& context_;

  // The layers. `stackLayers` puts them in their order on screen.
  Group& backgroundGroup_ = scope_.view.addGroup();
  Group& demoGroup_ = scope_.view.addGroup();
  Group& menuGroup_ = scope_.view.addGroup();
  Group& hintGroup_ = scope_.view.addGroup();
  Group& dockGroup_ = scope_.view.addGroup();

  Settings settings_;
  MainButtons buttons_;
  BottomDock dock_;
  AttractDemo demo_;
  // In the menu layer: the intro's dark, and the logo.
  Group& coverGroup_ = menuGroup_.addGroup();
  Group& logoGroup_ = menuGroup_.addGroup();
  const DimmedLettering lettering_;  // under an open strip
};

}  // namespace game
