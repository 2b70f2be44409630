// Turns a strip of screen-wide pages by sliding it sideways.
//
// It counts pages instead of measuring where the strip stands, so a strip that is paged while it
// still moves comes to rest on a page all the same.
#pragma once

#include "engine/scene/Scope.h"
#include "engine/widgets/ScrollView.h"
#include "game/shell/config.h"
#include "platform/Console.h"

namespace game {

class Pager {
 public:
  // The strip stands on page 1. Swiping forward stops at `lastSwipedPage`.
  Pager(Scope& scope, platform::Console& console, Node& strip, int lastSwipedPage);

  // The page that the strip stands on or is on its way to, counted from 1.
  int page() const { return page_; }

  // Left turns forward and right turns back, where there is a page to turn to. Others do nothing.
  void swipe(Swipe direction);
  void turnForward() { turnTo(page_ + 1); }
  // Tugs at the strip and lets it snap back, to show that no page follows.
  void bounce();

 private:
  void turnTo(int page);
  float restingX() const;
  void slide(std::vector<TweenLeg> legs);

  Scope& scope_;
  platform::Console& console_;
  Node& strip_;
  float firstPageX_;
  int lastSwipedPage_;
  int page_ = 1;
  Handle slide_;
};

}  // namespace game
