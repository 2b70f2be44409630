/*
 * Puts a transparent rectangle over the scene; two taps on it start the logo's pulse, set the ball
 * unlock flags and save the settings.
 */
#include "game/mechanics/urawaza.h"

#include "game/mechanics/logoSquash.h"
#include "game/shell/Settings.h"

namespace game {
namespace {

constexpr Box corner{10, 20, 50, 55};

void unlockAllBalls(Settings& settings) {
  for (const UnlockKey key : unlockKeys) settings.*key = true;
  settings.saveSettings();
}

}  // namespace

void addUrawaza(Scope& scope, const Context& context, Node& logo) {
  // Loaded before the handler takes its copy: a save writes the whole record, and an unloaded one
  // would hold nothing but the unlocks.
  Settings settings(context.loadsave);
  settings.loadSettings(context.console);

  Rect& urawaza = scope.view.add<Rect>({.box = corner, .fill = transparent});
  urawaza.onTap([&scope, &logo, settings](const Tap& tap) mutable {
    if (tap.count != 2) return false;
    answerTrick(scope, logo, "resize.wav");
    scope.sounds.play("coin.wav");
    unlockAllBalls(settings);
    return true;
  });
}

}  // namespace game
