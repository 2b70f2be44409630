// The thrower's side of the world: his picture, the circle that takes the throw's touch, and the orb
// and arrow that show the aim.
#pragma once

#include <span>
#include <string_view>

#include "engine/display/FrameAnimation.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "game/shell/config.h"

namespace game {

class Pitcher {
 public:
  struct Look {
    std::span<const std::string_view> frames{};  // a constant table
    Vec2 size{};
    Vec2 home{};
    Vec2 circleAt{};
    float circleRadius = 0;
    Color orbTint = white;
    float arrowAlpha = 1;
    float arrowRestRotation = 0;
    // The aim shows a power of three times the drag's length, up to `maxPower`.
    float maxPower = 0;
    float orbScalePerPower = 0;
    float arrowScalePerPower = 0;
  };

  // Back to front: the orb, the picture, the circle, the arrow.
  Pitcher(Group& worldGroup, const Look& look);

  // Where projectiles start.
  Vec2 hand() const { return figure.position() - Vec2{0, 12}; }
  // Moves the picture with the orb and the arrow. The circle is the caller's to place.
  void moveTo(Vec2 position);
  void faceAgainst(Vec2 drag) { figure.setXScale(drag.x < 0 ? 1 : -1); }

  void showAim();
  // Follows the drag, if the aim is shown.
  void aim(Vec2 drag);
  void hideAim();
  // Makes the arrow as new, in front of all that the world holds by now.
  void resetArrow();

  Image& shotOrb;
  FrameAnimation& figure;
  Circle& touchCircle;
  Image& aimArrow;

 private:
  Look look_;
};

}  // namespace game
