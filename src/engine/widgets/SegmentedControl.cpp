/*
 * Lays out equal segments in one well and moves a single lit block to the chosen one. Dividers,
 * labels and the press test all work from the well's left edge and the segment width, so they must
 * change together. The constructor and the presses both go through select, but only a press calls
 * back.
 */
#include "engine/widgets/SegmentedControl.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float height = 30;
constexpr float wellHeight = 25;
constexpr float cornerRadius = 7;
constexpr float labelSize = 11;
constexpr Stroke divider{.color = ControlLook::ink, .width = 1};

}  // namespace

SegmentedControl::SegmentedControl(Display& display, const Def& def, std::function<void(std::size_t)> onPress)
    : Control(display, {def.topLeft.x, def.topLeft.y,
                        def.segmentWidth * static_cast<float>(def.labels.size()), height}) {
  const Box well = Box::around({}, {size().x, wellHeight});
  const float width = def.segmentWidth;
  // Coordinates run from the control's centre: three segments of 60 put the well's left edge at
  // -90, and the segments start at -90, -30 and 30.
  const auto leftOf = [=](std::size_t segment) { return well.left + width * static_cast<float>(segment); };

  addWell(well, cornerRadius);
  for (std::size_t i = 1; i < def.labels.size(); ++i) {
    add<Line>({.from = {leftOf(i), -wellHeight / 4}, .to = {leftOf(i), wellHeight / 4}, .stroke = divider});
  }
  light_ = &add<Rect>({.box = Box::around({}, {width, wellHeight}),
                       .fill = ControlLook::lit,
                       .stroke = ControlLook::outline,
                       .cornerRadius = cornerRadius});
  for (std::size_t i = 0; i < def.labels.size(); ++i) {
    labels_.push_back(
        &add<Text>({.text = def.labels[i], .size = labelSize, .at = {leftOf(i) + width / 2, 0}}));
  }
  select(def.selected);

  onPressed([this, well, width, onPress = std::move(onPress)](Vec2 point) {
    // With those three segments, x = 40 gives 130 / 60, cut to segment 2. The far edge, x = 90,
    // would give 3 and is held to the last segment.
    const auto segment =
        std::min(static_cast<std::size_t>((point.x - well.left) / width), labels_.size() - 1);
    select(segment);
    onPress(segment);
  });
}

void SegmentedControl::select(std::size_t segment) {
  for (Text* label : labels_) label->setFill(white);
  // at() throws for an index that has no label, so Def::selected must name an existing segment and
  // the labels must be made before the first call.
  labels_.at(segment)->setFill(ControlLook::ink);
  light_->setX(labels_[segment]->x());
}

}  // namespace engine
