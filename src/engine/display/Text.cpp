#include "engine/display/Text.h"

#include "engine/display/Display.h"
#include "engine/display/Metrics.h"
#include "engine/display/NodeVisitor.h"

namespace engine {

Text::Text(Display& display, const Spec& spec)
    : Shape(display, spec.fill),
      text_(spec.text),
      format_{.font = spec.font, .size = spec.size, .wrapWidth = spec.wrapWidth, .align = spec.align},
      embossed_(spec.embossed) {
  setPosition(spec.at);
  setAnchor(spec.anchor);
  setAlpha(spec.alpha);
}

void Text::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  measured_.reset();
}

Vec2 Text::size() const {
  if (!measured_) measured_ = display().metrics().textSize(text_, format_);
  return *measured_;
}

void Text::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

}  // namespace engine
