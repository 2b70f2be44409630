/*
 * Builds a button from a fixed base and a movable key that carries the label, and lets touches on
 * the base move the key.
 */
#include "platform/desktop/sheets/SheetButton.h"

#include "engine/display/Text.h"
#include "platform/desktop/sheets/SheetStyle.h"

namespace platform {
using namespace engine;
using namespace SheetStyle;
namespace {

constexpr float depth = 2.5f;
constexpr float cornerRadius = 8;
constexpr float labelSize = 13;

}  // namespace

SheetButton::SheetButton(Display& display, const Def& def, Action onRelease) : Group(display) {
  Rect& base = add<Rect>({.box = def.box, .fill = ink, .stroke = thinOutline, .cornerRadius = cornerRadius});
  Group& key = addGroup();
  key.add<Rect>({.box = def.box,
                 .fill = def.standsOut ? gold : white,
                 .stroke = thinOutline,
                 .cornerRadius = cornerRadius});
  key.add<Text>({.text = def.label, .size = labelSize, .at = def.box.centre(), .fill = ink});
  key.setY(-depth);

  // The base listens because it stays in place; the area that counts as "on the button" must not
  // shift with the key.
  base.onTouch([&base, &key, onRelease = std::move(onRelease)](const Touch& touch) {
    const bool isOn = base.boundsInView().contains(touch.position);
    key.setY(isOn && !touch.isOver() ? 0 : -depth);
    // Sliding off raises the key, and a release there does nothing. The action comes last, so
    // nothing of the button is used after it.
    if (isOn && touch.ended()) onRelease();
    return Reply::keep;
  });
}

}  // namespace platform
