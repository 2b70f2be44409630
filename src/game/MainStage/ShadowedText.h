// A text over a grey and a black copy of itself, so that it reads against any sky.
#pragma once

#include <array>
#include <string_view>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "game/shell/config.h"

namespace game {

// It moves and scales about the anchor of its text.
class ShadowedText : public Group {
 public:
  using Def = Text::Def;

  ShadowedText(Display& display, const Def& def);

  const std::string& text() const { return face().text(); }
  void setText(std::string_view text);
  void setFill(const Paint& fill) { face().setFill(fill); }
  // Unscaled.
  float width() const { return face().size().x; }

 private:
  Text& face() const { return *copies_.back(); }
  Text* addCopy(Def def, Vec2 offset, const Paint& fill);

  std::array<Text*, 3> copies_;
};

}  // namespace game
