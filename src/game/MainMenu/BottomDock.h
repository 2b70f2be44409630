// The row of small buttons along the foot of the title menu: mute, settings, links, the ranking and
// the maker's other games. It slides up into view as the menu opens.
#pragma once

#include "engine/scene/Scope.h"
#include "game/shell/Context.h"
#include "game/shell/Settings.h"

namespace game {

class BottomDock {
 public:
  BottomDock(Scope& scope, const Context& context, Group& dockGroup, Settings& settings);

  // Below the view while a strip is open, and back.
  void leave();
  void enter();

 private:
  Action clicking(Action action);
  Action opening(std::string_view url);
  void submitRankingTotal();
  void slideTo(float y, Duration time, Ease ease = Ease::linear);

  Scope& scope_;
  const Context& context_;
  Group& dockGroup_;
  Handle dockTween_;
};

}  // namespace game
