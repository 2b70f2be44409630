/*
 * Lays a strip along the top of the view and rewrites its time from a timer that also runs while
 * the strip is hidden.
 */
#include "platform/desktop/services/ClockStrip.h"

#include <fmt/chrono.h>

namespace platform {
using namespace engine;
namespace {

// Thin enough to leave the HUD beneath it readable.
constexpr float height = 12;
constexpr float timeSize = 9;
constexpr Color tint = grey(0, 120);

}  // namespace

ClockStrip::ClockStrip(Scope& application, Vec2 viewSize, const Computer& computer)
    : computer_(computer),
      strip_(application.view.addGroup()),
      time_(strip_.add<Text>({.size = timeSize, .at = {viewSize.x / 2, height / 2}})) {
  // The text was added in the initializers, so the tint has to go behind it.
  strip_.add<Rect>({.box = {0, 0, viewSize.x, height}, .fill = tint}).toBack();
  strip_.hide();
  application.timers.every(1s, [this] { tellTime(); });
}

void ClockStrip::showTranslucent() {
  // Before the timer's first tick the text would still be empty.
  tellTime();
  strip_.show();
}

void ClockStrip::tellTime() { time_.setText(fmt::format("{:%H:%M}", computer_.localTime())); }

}  // namespace platform
