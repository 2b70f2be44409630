/*
 * Keeps a text with its format, and measures it at the first size() after a change of text.
 */
#include "engine/display/Text.h"

#include "engine/display/Display.h"
#include "engine/display/Metrics.h"
#include "engine/display/NodeVisitor.h"

namespace engine {

Text::Text(Display& display, const Def& def)
    : Shape(display, def.fill),
      text_(def.text),
      format_{.font = def.font, .size = def.size, .wrapWidth = def.wrapWidth, .align = def.align},
      embossed_(def.embossed) {
  setPosition(def.at);
  setAnchor(def.anchor);
  setAlpha(def.alpha);
}

void Text::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // The old measure no longer fits. Setting an equal text returns above and so keeps it.
  measured_.reset();
}

Vec2 Text::size() const {
  if (!measured_) measured_ = display().metrics().textSize(text_, format_);
  return *measured_;
}

void Text::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

}  // namespace engine
