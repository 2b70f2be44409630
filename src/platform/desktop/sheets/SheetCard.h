// A sheet as it is drawn: a card as tall as its content, hanging from the middle of its top edge.
#pragma once

#include <functional>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "platform/desktop/sheets/Sheet.h"

namespace platform {

class SheetCard : public engine::Group {
 public:
  // The buttons are counted from 0.
  using Pressed = std::function<void(std::size_t button)>;

  SheetCard(engine::Display& display, const Sheet& sheet, const Pressed& pressed);

  float height() const { return height_; }

 private:
  // Each adds its part below the others.
  void addTitle(std::string_view title);
  void addParagraph(std::string_view text, float size, engine::Color color);
  void addQuotation(std::string_view quotation);
  void addRows(const std::vector<Sheet::Row>& rows);
  void addButtons(const std::vector<Sheet::Button>& buttons, const Pressed& pressed);
  void addPaper();

  // Centred lines, the first of them at `top`.
  engine::Text& write(std::string_view text, float size, engine::Color color, float top, float width);

  float height_ = 0;
};

}  // namespace platform
