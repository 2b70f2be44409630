/*
 * Loads the stored settings into a copy the scene owns, and builds rows that work on that copy.
 * The scene is left either by the back button, which saves first, or by the data reset, which
 * changes the scene itself.
 */
#include "game/OtherScene/Setting.h"

#include "engine/widgets/ScrollView.h"
#include "game/OtherScene/resetGameData.h"
#include "game/OtherScene/settingRows.h"
#include "game/mechanics/sideScene/backButton.h"
#include "game/mechanics/sideScene/dimming.h"
#include "game/mechanics/sideScene/logo.h"
#include "game/mechanics/sideScene/opening.h"

namespace game {
namespace {

constexpr Box frame{5, 0, 470, 200};

}  // namespace

Setting::Setting(Scope& scope, const Context& context) : settings_(context.loadsave) {
  // Must come before addSettingRows, which is handed these values.
  settings_.loadSettings(context.console);
  Group& layer = sideScene::open(scope, context, black);
  Image& logo = sideScene::addLogo(layer, 45);
  PushButton& menuBtn = sideScene::addBackButton(layer, scope, context, [this] { settings_.saveSettings(); });

  auto& scrollView = scope.view.add<ScrollView>({.frame = frame, .scrollsDown = true});
  Group& page = scrollView.content();
  // The reset takes the page away and hides the button and logo, leaving the layer to its progress
  // display.
  addSettingRows(page, scope, context, settings_, [&] {
    scrollView.remove();
    menuBtn.setAlpha(0);
    logo.setAlpha(0);
    resetGameData(scope, context, layer);
  });
  sideScene::dimUnder(scope, logo, page);
}

}  // namespace game
