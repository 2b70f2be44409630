/*
 * Maps a finger's place along the track to a whole value, and places the knob and the level from
 * that value. follow turns x into a fraction of the knob's travel and rounds it; only a changed
 * value is stored, shown and reported. The knob therefore moves in whole steps, not with every
 * movement of the finger.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float height = 40;
constexpr float knobRadius = 10;  // with its outline
constexpr float trackHeight = 9;
constexpr float trackInset = 4;

}  // namespace

Slider::Slider(Display& display, const Def& def, std::function<void(int)> onMove)
    : Control(display, {def.topLeft.x, def.topLeft.y, def.width, height}) {
  const Box track = Box::around({}, {def.width - 2 * trackInset, trackHeight});
  addWell(track, trackHeight / 2);
  level_ = &add<Rect>(
      {.box = track, .fill = def.fill, .stroke = ControlLook::outline, .cornerRadius = trackHeight / 2});
  level_->setAnchor(Anchor::left);
  level_->setX(track.left);
  knob_ = &addKnob(knobRadius - ControlLook::outline.width / 2);
  knob_->id = def.id;
  showValue();
  move_.set(std::move(onMove));
  onTouch([this](const Touch& touch) { return follow(touch); });
}

// A finger on the knob picks it up where it stands; one on the track calls it over.
Reply Slider::follow(const Touch& touch) {
  if (!claims(touch)) return Reply::pass;
  if (touch.isOver() || !isOnDisplay()) return Reply::take;

  const float x = toOwn(touch.position).x;
  // A knob caught off its centre keeps that offset through the drag and does not jump. Anywhere
  // else the grip is 0, and the knob centres on the finger.
  if (touch.began()) grip_ = std::abs(x - knob_->x()) <= knobRadius ? x - knob_->x() : 0;
  // At a width of 120 the knob travels 100, so x = 20 without a grip gives 20 / 100 + 0.5 = 0.7,
  // the value 70.
  const float way = std::clamp((x - grip_) / travel() + 0.5f, 0.0f, 1.0f);
  if (const int value = static_cast<int>(std::lround(way * maximum)); value != value_) {
    value_ = value;
    showValue();
    move_(value);
  }
  return Reply::keep;
}

float Slider::travel() const { return size().x - 2 * knobRadius; }

void Slider::showValue() {
  knob_->setX(travel() * (static_cast<float>(value_) / maximum - 0.5f));
  // The level runs half its height past the knob's centre, 4.5 against a radius of 10, so its
  // rounded end stays under the knob.
  level_->setSize({knob_->x() - level_->x() + trackHeight / 2, trackHeight});
}

}  // namespace engine
