// The live physics behind the title menu: the pitcher throws, over and over, at a batter and a
// catcher on a flight of steps. Nothing scores here.
#pragma once

#include "engine/display/FrameAnimation.h"
#include "engine/scene/Scope.h"
#include "game/shell/Settings.h"
#include "game/shell/config.h"

namespace game {

class AttractDemo {
 public:
  AttractDemo(Scope& scope, Group& demoGroup, const SettingsRecord& settings);

  Node& batter() const { return *demoBatter_; }
  Node& catcher() const { return *catcher_; }

 private:
  void addGround();
  void addBatter();
  void addCatcher(const SettingsRecord& settings);
  void addPitcher();
  void startPitch();
  void throwBall();

  Scope& scope_;
  Group& demoGroup_;
  Ref<FrameAnimation> demoBatter_;
  Ref<FrameAnimation> catcher_;
  Ref<FrameAnimation> demoPitcher_;
  Handle thrownTimer_;
};

}  // namespace game
