/*
 * Puts two buttons on one spot and shows the one that fits the stored flag. Either button ends in
 * `setMuted`, which sets the volume, changes the flag, swaps the buttons and saves.
 */
#include "game/mechanics/MutePair.h"

namespace game {
namespace {

constexpr Vec2 buttonSize{40, 40};
constexpr float unmutedVolume = 0.5f;  // whatever the volume was before

}  // namespace

MutePair::MutePair(Display& display, const Def& def, Sounds& sounds, Settings& settings)
    : Group(display),
      sounds_(sounds),
      settings_(settings),
      muteBtn_(addButton(def, "mute.png", true)),
      unmuteBtn_(addButton(def, "mutestop.png", false)) {
  showMatchingButton();
}

PushButton& MutePair::addButton(const Def& def, std::string_view file, bool mutes) {
  auto& button = add<PushButton>({.id = def.id,
                                  .file = file,
                                  .size = buttonSize,
                                  .pressedSize = def.pressedSize,
                                  .at = def.at,
                                  .alpha = def.alpha});
  const Action act = [this, mutes] { setMuted(mutes); };
  if (def.actsOn == ActsOn::press) {
    button.onPress(act);
  } else {
    button.onRelease(act);
  }
  return button;
}

void MutePair::setMuted(bool muted) {
  sounds_.setMasterVolume(muted ? 0 : unmutedVolume);
  // The flag has to change before the next two calls, since one shows the button by it and the
  // other saves the settings.
  settings_.muteFlag = muted;
  showMatchingButton();
  settings_.saveSettings();
}

void MutePair::showMatchingButton() {
  // The two tests are opposites, so one button is visible at a time.
  muteBtn_.setVisible(settings_.muteFlag != true);
  unmuteBtn_.setVisible(settings_.muteFlag == true);
}

}  // namespace game
