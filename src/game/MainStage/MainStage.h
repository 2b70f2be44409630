// The play scene: one main or training stage, from the first throw to its result.
#pragma once

#include "game/MainStage/Scenery.h"
#include "game/MainStage/StageResult.h"
#include "game/shell/Context.h"
#include "game/shell/PlayableScene.h"
#include "game/stages/StageHost.h"

namespace game {

class MainStage final : public PlayableScene, public StageHost {
 public:
  MainStage(Scope& scope, const Context& context);

  PlayStatus status() const override;

 private:
  void stackLayers();
  void startStage();
  void frameUpdate();
  void ballTouched(const Node& other);

  // What the stage's builder and its objects may ask for.
  Ready ready() override;
  void tintBackdrop(Color tint) override { backdropRect_.setFill(tint); }
  void tintClouds(Color tint) override { scenery_.tintClouds(tint); }
  void tintMountains(Color tint) override { scenery_.tintMountains(tint); }
  void placePitcher(const PitcherPlace& place) override;
  void openingCamera(const OpeningCamera& move) override;
  void hideAds() override { hud_.hideAds(); }
  Halt freeze() override { return state_.freeze(); }
  void addBonus(int points) override { score_.addBonus(points); }
  void blowUp(Vec2 at, float innerSpread) override { blast_.blowUp(at, innerSpread); }
  void renewBlastCircles() override { blast_.parkNewCircles(); }

  Scope& scope_;
  const Context& context_;
  int stageNumber_;
  Settings settings_;
  PlayState state_;
  Exits exits_;

  // The parts are built in this order. `stackLayers` puts their layers in their order on screen.
  Camera camera_;  // the parallax layers and the world
  Scenery scenery_;
  Rect& backdropRect_;
  Pitcher pitcher_;
  Blast blast_;
  LaserTrail laserTrail_;
  Balls balls_;
  BuiltStage stage_;
  Group& hudGroup_;
  Hud hud_;
  ScoreSheet score_;
  Throw throw_;
  Group& pauseGroup_;
  Group& pickerGroup_;
  BallPicker picker_;
  PausePanel pausePanel_;
  StageResult result_;
};

}  // namespace game
