#include "platform/desktop/sheets/SheetQueue.h"

#include <algorithm>

#include "platform/desktop/sheets/SheetCard.h"

namespace platform {
using namespace engine;
namespace {

constexpr Color shade = grey(0, 140);
constexpr float margin = 10;
constexpr float rise = 6;
constexpr Duration riseTime = 200ms;

}  // namespace

void SheetQueue::show(Sheet sheet) {
  sheets_.push_back(std::move(sheet));
  if (sheets_.size() == 1) openFirst();
}

void SheetQueue::press(std::size_t button) {
  // A copy, and run last: the sheet may be gone by then, and the action may ask for another.
  const Sheet::Button pressed = sheets_.at(0).buttons.at(button);
  if (pressed.closes) {
    sheets_.pop_front();
    layer_.removeChildren();
    if (!sheets_.empty()) openFirst();
  }
  if (pressed.action) pressed.action();
}

void SheetQueue::openFirst() {
  layer_.add<Rect>({.box = Box::around(viewSize_ / 2, viewSize_), .fill = shade}).onTouch([](const Touch&) {
    return Reply::keep;
  });
  // Later, since a sheet is often asked for from inside a touch.
  application_.timers.after(0ms, [&input = application_.input] { input.endSceneTouches(); });

  auto& card = layer_.emplace<SheetCard>(sheets_.front(), [this](std::size_t button) { press(button); });
  const float scale = std::min(1.0f, (viewSize_.y - 2 * margin) / card.height());
  const float top = (viewSize_.y - card.height() * scale) / 2;
  card.setScale(scale);
  card.setPosition({viewSize_.x / 2, top + rise});
  application_.tweens.to(card, {.y = top}, riseTime, Ease::outExpo);
}

}  // namespace platform
