// All that a stage may ask of the play scene. The host outlives the stage's objects and their rules.
#pragma once

#include <optional>

#include "engine/scene/Scope.h"
#include "game/mechanics/PlayState.h"
#include "game/shell/Settings.h"
#include "game/shell/config.h"
#include "platform/SystemInfo.h"

namespace game {

// A coordinate that is left out stays as it is, for the pitcher and for all that moves with him.
struct PitcherPlace {
  std::optional<float> x{};
  std::optional<float> y{};
  bool mirrored = false;  // this and the rotation touch only his picture
  float rotation = 0;
};

// The camera's move as a stage opens. It starts from wherever the world group stands.
struct OpeningCamera {
  enum class Form { full, scaleOnly };  // whether the parallax layers move too, or only change scale

  Vec2 to{};
  float scale = 1;
  Form form = Form::full;
  Duration time = 500ms;
  bool countsAsZoomedOut = true;  // else the first double tap zooms out, as in a stage without a move
};

class StageHost {
 public:
  // What a stage finds ready. The world already holds the backdrop, the pitcher and the blast circles.
  struct Ready {
    Scope& scope;
    Settings& settings;  // the scene's copy
    const platform::SystemInfo& system;
    Group& worldGroup;
    Group& hudGroup;
    Group& parallaxLayer3;  // behind the hills
    Group& parallaxLayer4;  // the sky
  };
  virtual Ready ready() = 0;

  // The clouds and mountains exist only in normal mode; without them, tinting them does nothing.
  virtual void tintBackdrop(Color tint) = 0;
  virtual void tintClouds(Color tint) = 0;
  virtual void tintMountains(Color tint) = 0;

  virtual void placePitcher(const PitcherPlace& place) = 0;
  virtual void openingCamera(const OpeningCamera& move) = 0;
  virtual void hideAds() = 0;

  // Stills the world until it is let go, as the play scene's other overlays do (see PlayState).
  virtual Halt freeze() = 0;

  // To the running score and to the total of bonuses.
  virtual void addBonus(int points) = 0;

  // A whole explosion: particles, sound and blast circles, the inner four of them `innerSpread`
  // from the point along both axes.
  virtual void blowUp(Vec2 at, float innerSpread) = 0;
  // Later explosions use eight new circles. The old ones stay in the world, switched off.
  virtual void renewBlastCircles() = 0;

 protected:
  ~StageHost() = default;
};

}  // namespace game
