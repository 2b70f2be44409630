/*
 * Moves a content group with a finger and turns a long enough drag into one swipe report. follow
 * ties the view to the first finger through drag_ and hands each step to scrollBy, which measures
 * the visible content afresh and holds its position within limits. The two results are
 * independent: a view that scrolls on neither axis still reports swipes.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float swipeDistance = 30;

std::optional<Swipe> swipeOf(Vec2 drag) {
  // A shorter drag has no direction yet. A tie between the axes goes sideways: (-30, 30) is a
  // swipe to the left.
  if (length(drag) < swipeDistance) return std::nullopt;
  if (std::abs(drag.x) >= std::abs(drag.y)) return drag.x < 0 ? Swipe::left : Swipe::right;
  return drag.y < 0 ? Swipe::up : Swipe::down;
}

// Widens `reach` until it holds all that is visible in `group`.
Box widened(Box reach, const Group& group, const Transform& toReach) {
  for (const auto& child : group.children()) {
    // A hidden group is skipped with all that it holds, so it adds nothing to the scrolling range.
    if (!child->isVisible()) continue;
    const Transform transform = toReach * child->toParent();
    if (const Group* inner = child->asGroup()) {
      reach = widened(reach, *inner, transform);
      continue;
    }
    const Box box = transform.apply(Box::around({}, child->size()));
    const Vec2 corner{std::min(reach.left, box.left), std::min(reach.top, box.top)};
    reach = {corner.x, corner.y, std::max(reach.right(), box.right()) - corner.x,
             std::max(reach.bottom(), box.bottom()) - corner.y};
  }
  return reach;
}

}  // namespace

ScrollView::ScrollView(Display& display, const Def& def)
    : Group(display),
      scrollsAcross_(def.scrollsAcross),
      scrollsDown_(def.scrollsDown),
      frame_(add<Rect>({.box = {0, 0, def.frame.width, def.frame.height}, .fill = transparent})),
      content_(addGroup()) {
  setPosition({def.frame.left, def.frame.top});
  onTouch([this](const Touch& touch) { return follow(touch); });
}

Reply ScrollView::follow(const Touch& touch) {
  if (touch.began()) {
    // A touch handed over is accepted even outside the frame, because the content's controls take
    // touches there too.
    if (!touch.handedOver && !frame_.boundsInView().contains(touch.position)) return Reply::pass;
    if (!drag_) drag_ = {.finger = touch.finger, .last = touch.position};
    return Reply::keepAndTap;  // it scrolls, and has no use for a touch that stays put
  }
  if (!drag_ || drag_->finger != touch.finger) return Reply::pass;

  // The exchange stores the new position and yields the old one, so each event scrolls only by the
  // step since the last.
  scrollBy(touch.position - std::exchange(drag_->last, touch.position));
  const bool mayReport = !drag_->reported && touch.phase != Touch::Phase::cancelled;
  const std::optional<Swipe> swipe = mayReport ? swipeOf(touch.drag()) : std::nullopt;
  if (swipe) drag_->reported = true;
  // The drag is over before the listener hears of it; what the report needs is already in `swipe`.
  if (touch.isOver()) drag_.reset();
  if (swipe) swipe_(*swipe);
  return Reply::take;
}

void ScrollView::scrollBy(Vec2 step) {
  const Vec2 size = frame_.size();
  // Measuring starts from the frame's own box, so content that fits inside it leaves both limits
  // at 0.
  const Box reach = widened({0, 0, size.x, size.y}, content_, {});
  const auto within = [](float wanted, float farthest, float nearest) {
    return std::min(std::max(wanted, farthest), nearest);
  };
  // In a frame 300 wide, content that reaches from 0 to 500 may stand at any x from 300 - 500 =
  // -200 to 0.
  if (scrollsAcross_) content_.setX(within(content_.x() + step.x, size.x - reach.right(), -reach.left));
  if (scrollsDown_) content_.setY(within(content_.y() + step.y, size.y - reach.bottom(), -reach.top));
}

}  // namespace engine
