// The eight special balls that lie hidden in the stages: where, and how each is announced.
#pragma once

#include <span>

#include "engine/display/Image.h"
#include "game/shell/Settings.h"
#include "game/shell/config.h"
#include "platform/SystemInfo.h"

namespace game {

struct Pickup {
  UnlockKey key = nullptr;
  std::span<const Image::Def> items{};     // in the world
  std::span<const Image::Def> pictures{};  // in the popup
  platform::LocalizedText itemLine{};
};

namespace pickups {
extern const Pickup ironBall;
extern const Pickup grenadeBall;
extern const Pickup bouncyBall;
extern const Pickup painShot;
extern const Pickup bouncyShotGunBall;
extern const Pickup ironShotGunBall;
extern const Pickup grenadeShotGunBall;
extern const Pickup lazerBall;
}  // namespace pickups

}  // namespace game
