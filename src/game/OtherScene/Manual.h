// The instructions: one page of rules before a brick wall. A swipe up or down throws them away.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/mechanics/Pager.h"
#include "game/shell/Context.h"

namespace game {

class Manual : public Scene {
 public:
  Manual(Scope& scope, const Context& context);

 private:
  void throwAway();

  Scope& scope_;
  SceneManager& scenes_;
  Group& layer_;
  ScrollView& scrollView_;
  Group& buttonLayer_;  // moves with the wall, but in front of the page, which would veil the button
  Pager pager_;
  Handle entrance_;
};

}  // namespace game
