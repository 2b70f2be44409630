#include "game/mechanics/sideScene/dimming.h"

#include "game/mechanics/DimmedLettering.h"

namespace game::sideScene {
namespace {

constexpr Dimming logoUnderPage{.dimmest = 0.2f, .depth = 30};

}  // namespace

// Kept on purpose: the settings rows and the score lines scroll up over the logo, and over a logo at
// full strength they could not be read.
void dimUnder(Scope& scope, Node& logo, Node& page) {
  const DimmedLettering lettering(scope.tweens, logoUnderPage, {logo});
  scope.onFrame(page, [lettering, &page] { lettering.coveredBy(-page.y()); });
}

}  // namespace game::sideScene
