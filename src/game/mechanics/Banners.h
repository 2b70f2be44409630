// The two advertising banners, as the scenes move them about.
#pragma once

#include "game/shell/Context.h"
#include "game/shell/config.h"

namespace game {

// Where a game scene parks the mediated banner when it is entered: above the screen.
inline constexpr Vec2 parkedBanner{120, -120};

// Shows the platform's banner, under the HUD.
inline void adsShow(const Context& context) {
  context.services.ads.show("banner", {0, context.system.isIPhone() ? 70.0f : 38.0f});
}

inline void moveMediatedBanner(const Context& context, Vec2 to) {
  context.services.mediation.hide();
  context.services.mediation.show(to);
}

inline void hideBanners(const Context& context) {
  context.services.mediation.hide();
  context.services.ads.hide();
}

}  // namespace game
