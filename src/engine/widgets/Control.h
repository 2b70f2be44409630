// What the ready-made controls share: a box placed by its top-left corner, and one look.
#pragma once

#include <optional>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace engine {

// Flat colours inside a dark outline, so that a control reads on any background.
namespace ControlLook {
inline constexpr Color ink{36, 28, 48};
inline constexpr Stroke outline{.color = ink, .width = 2};
inline constexpr Color rim{255, 248, 232};
inline constexpr float rimWidth = 1;
inline constexpr Gradient well{.from = {58, 64, 88}, .to = {88, 98, 126}};
inline constexpr Gradient lit{.from = {150, 232, 110}, .to = {72, 180, 84}};
inline constexpr Gradient knob{.from = white, .to = {226, 216, 196}};
}  // namespace ControlLook

class Control : public Group {
 public:
  Vec2 size() const override { return size_; }

 protected:
  // The whole box takes touches, however little of it is drawn.
  Control(Display& display, const Box& box);

  // A rounded hollow with a light rim outside its outline.
  void addWell(const Box& box, float cornerRadius);
  Circle& addKnob(float radius);
  // Calls back, in the control's own coordinates, when a touch that began on it ends on it.
  // A scroll view may take a drag over, and then nothing is pressed.
  void onPressed(std::function<void(Vec2)> action);
  Vec2 toOwn(Vec2 viewPoint) const { return toView().unapply(viewPoint).value_or(Vec2{}); }
  // Whether the event belongs to the one finger that works the control: the first to land on it.
  bool claims(const Touch& touch);

 private:
  Vec2 size_;
  std::optional<int> finger_;
};

}  // namespace engine
