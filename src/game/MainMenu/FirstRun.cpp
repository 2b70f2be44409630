/*
 * Loads the settings, or makes and stores fresh ones with a hint on screen, then applies the mute
 * and the status bar. The hint is one of two layouts, chosen by the system's language, and its
 * arrow bobs in an endless loop.
 */
#include "game/MainMenu/FirstRun.h"

#include "engine/display/Image.h"

namespace game {
namespace {

// Low and high are as seen on screen, so `arrowLow` is the larger y: 210 against 190 in English.
struct FirstRunHint {
  float arrowLow = 0;
  float arrowHigh = 0;
  Vec2 bubbleSize{};
  Vec2 bubbleAt{};
  Text::Def message{};
};

constexpr FirstRunHint englishHint{
    .arrowLow = 210,
    .arrowHigh = 190,
    .bubbleSize = {280, 300},
    .bubbleAt = {50, 195},
    .message = {.text = "Thank you for playing. Please First this.",
                .size = 18,
                .at = {80, 175},
                .embossed = true,
                .wrapWidth = 150},
};

constexpr FirstRunHint japaneseHint{
    .arrowLow = 230,
    .arrowHigh = 210,
    .bubbleSize = {220, 240},
    .bubbleAt = {50, 185},
    .message = {.text = "まずはこちらでお好みの設定にしてからお楽しみ下さい。",
                .size = 14,
                .at = {60, 175},
                .embossed = true,
                .wrapWidth = 100},
};

void showHint(Tweens& tweens, Group& hintGroup, const FirstRunHint& hint) {
  auto& arrow =
      hintGroup.add<Image>({.file = "arrow.png", .size = {160, 80}, .at = {80, 170}, .rotation = 180});
  hintGroup.add<Image>({.file = "new.png",
                        .size = hint.bubbleSize,
                        .at = hint.bubbleAt,
                        .tint = grey(0, 180),
                        .scale = {-1, 1}});
  hintGroup.add<Text>(hint.message);
  // The arrow is placed at y 170, above both ends of its path, so its first move is a longer one:
  // down to 210 in English, then 190 and 210 by turns.
  tweens.loop(arrow, {{{.y = hint.arrowLow}, 500ms, Ease::inOutExpo}, {{.y = hint.arrowHigh}, 800ms}});
}

}  // namespace

Settings takeOverSettings(Scope& scope, const Context& context, Group& hintGroup) {
  Settings settings(context.loadsave);
  if (!settings.loadSettings() || context.shared.removeAllDate) {
    context.console.print("myTable == nil ( first Play )");
    // Cleared at once, or each later visit to the menu would throw the player's settings away
    // again.
    context.shared.removeAllDate = false;
    context.console.print(context.system.language());
    settings.adopt(firstRunRecord());
    // Once stored, the record is found by the next visit, which then shows no hint.
    settings.saveSettings();
    showHint(scope.tweens, hintGroup, context.system.prefersJapanese() ? japaneseHint : englishHint);
  }
  // Neither is ever undone here: the volume and the status bar stay as another scene left them.
  if (settings.statusbarHide == true) context.services.statusBar.hide();
  if (settings.muteFlag == true) scope.sounds.setMasterVolume(0);
  return settings;
}

}  // namespace game
