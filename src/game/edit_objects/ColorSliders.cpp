#include "game/edit_objects/ColorSliders.h"

#include "engine/widgets/Slider.h"

namespace game {
namespace {

constexpr float sliderWidth = 110;
constexpr float sliderSpacing = 40;

}  // namespace

void ColorSliders::toggle(Owner owner, EditPanel& panel, const std::function<void(Group&)>& fill) {
  colorFlag_ = !colorFlag_;
  // Closing from the other kind of button leaves the set in its panel until the next one opens.
  if (colorFlag_ || owner == owner_) safeRemove(set_);
  if (!colorFlag_) return;
  owner_ = owner;
  set_ = panel.addGroup();
  fill(*set_);
}

void ColorSliders::addThree(Group& set, Vec2 topLeft, const std::function<void(Channel, float)>& changed) {
  for (const Channel channel : {&Color::r, &Color::g, &Color::b}) {
    set.add<Slider>({.id = "Horizontal Slider", .topLeft = topLeft, .width = sliderWidth},
                    [changed, channel](int value) {
                      changed(channel, static_cast<float>(value * 255) / Slider::maximum);
                    });
    topLeft.y += sliderSpacing;
  }
}

}  // namespace game
