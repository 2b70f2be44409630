#include "game/edit_objects/ColorSliders.h"

#include "engine/widgets/Slider.h"

namespace game {
namespace {

constexpr float sliderWidth = 110;
constexpr float sliderSpacing = 40;

// A slider has no label: the colour of its track names its channel.
struct Track {
  ColorSliders::Channel channel = nullptr;
  Gradient fill{};
};
constexpr auto tracks = std::to_array<Track>({
    {.channel = &Color::r, .fill = {.from = {255, 120, 110}, .to = {215, 50, 55}}},
    {.channel = &Color::g, .fill = ControlLook::lit},
    {.channel = &Color::b, .fill = {.from = {110, 180, 255}, .to = {45, 110, 225}}},
});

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
  for (const Track& track : tracks) {
    set.add<Slider>({.id = "Horizontal Slider", .topLeft = topLeft, .width = sliderWidth, .fill = track.fill},
                    [changed, &track](int value) {
                      changed(track.channel, static_cast<float>(value * 255) / Slider::maximum);
                    });
    topLeft.y += sliderSpacing;
  }
}

}  // namespace game
