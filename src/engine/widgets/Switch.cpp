/*
 * Builds an off word, a lit group that holds the on word, and a knob, and flips between two states
 * at each press. knobX and lightAlpha give the values both for the first drawing and for the ends
 * of the tweens, so a flipped switch comes to rest just as one made in that state.
 */
#include "engine/widgets/Switch.h"

#include "engine/display/Text.h"

namespace engine {
namespace {

constexpr Vec2 extent{72, 30};
constexpr Box track = Box::around({}, {68, 25});
constexpr float knobRadius = 10;
constexpr float wordOffset = 11;
constexpr float wordSize = 13;
constexpr Duration flipTime = 250ms;

// The knob stands (68 - 25) / 2 = 21.5 to either side of the centre, the middle of the track's
// rounded end.
constexpr float knobX(bool on) { return (on ? 1 : -1) * (track.width - track.height) / 2; }
constexpr float lightAlpha(bool on) { return on ? 1 : 0; }

}  // namespace

Switch::Switch(Display& display, const Def& def, Tweens& tweens, std::function<void(bool)> onFlip)
    : Control(display, {def.topLeft.x, def.topLeft.y, extent.x, extent.y}), on_(def.on) {
  addWell(track, track.height / 2);
  Text& offWord = add<Text>({.text = "OFF", .size = wordSize, .at = {wordOffset, 0}});
  offWord.setVisible(!on_);

  Group& light = addGroup();
  light.add<Rect>({.box = track,
                   .fill = ControlLook::lit,
                   .stroke = ControlLook::outline,
                   .cornerRadius = track.height / 2});
  light.add<Text>({.text = "ON", .size = wordSize, .at = {-wordOffset, 0}, .fill = ControlLook::ink});
  light.setAlpha(lightAlpha(on_));

  Circle& knob = addKnob(knobRadius);
  knob.setX(knobX(on_));

  // The tweens are held by reference and must still exist at any later press.
  onPressed([this, &tweens, &offWord, &light, &knob, onFlip = std::move(onFlip)](Vec2) {
    // Flipped first, since all that follows reads the new state. The callback does not wait for
    // the glides to finish.
    on_ = !on_;
    offWord.setVisible(!on_);
    tweens.to(light, {.alpha = lightAlpha(on_)}, flipTime, Ease::outExpo);
    tweens.to(knob, {.x = knobX(on_)}, flipTime, Ease::outExpo);
    onFlip(on_);
  });
}

}  // namespace engine
