/*
 * Shows a line of text on a rounded plate, then fades and removes it. The layer is placed once, in
 * the constructor; show() builds each notice around the layer's origin and leaves its removal to a
 * chain of tweens.
 */
#include "platform/desktop/sheets/Notices.h"

#include "engine/display/Text.h"
#include "platform/desktop/sheets/SheetStyle.h"

namespace platform {
using namespace engine;
using namespace SheetStyle;
namespace {

constexpr float centreY = 38;
constexpr float textSize = 13;
constexpr Vec2 padding{16, 8};
constexpr Duration readingTime = 2500ms;
constexpr Duration fadeTime = 300ms;

}  // namespace

Notices::Notices(Scope& application, Vec2 viewSize)
    : tweens_(application.tweens), layer_(application.view.addGroup()) {
  layer_.setPosition({viewSize.x / 2, centreY});
}

void Notices::show(std::string_view line) {
  layer_.removeChildren();
  Group& notice = layer_.addGroup();
  // The plate is sized from the measured text: 100 by 15 gives 132 by 31. So it is added second
  // and sent behind.
  const Vec2 size = notice.add<Text>({.text = line, .size = textSize, .fill = paper}).size() + padding * 2;
  notice
      .add<Rect>({.box = Box::around({}, size),
                  .fill = ink,
                  .stroke = {.color = paper, .width = thinOutline.width},
                  .cornerRadius = size.y / 2})
      .toBack();
  // The first step changes nothing and only waits; the notice is gone after 2.8 seconds.
  tweens_.chain(notice, {{.time = readingTime},
                         {.to = {.alpha = 0}, .time = fadeTime, .then = [&notice] { notice.remove(); }}});
}

}  // namespace platform
