/*
 * Lays out a sheet from top to bottom and draws the card around it. The methods share height_ as a
 * cursor: each part starts there and moves it past itself and a gap, so the order of calls in the
 * constructor is the order on the card. Horizontally, 0 is the middle of the card. The paper comes
 * last, since only then is the full height known, and goes behind the rest.
 */
#include "platform/desktop/sheets/SheetCard.h"

#include <algorithm>

#include "platform/desktop/sheets/SheetButton.h"
#include "platform/desktop/sheets/SheetStyle.h"

namespace platform {
using namespace engine;
using namespace SheetStyle;
namespace {

constexpr float cardWidth = 380;
constexpr float cardRadius = 14;
// A margin of 18 on both sides leaves 344.
constexpr float innerWidth = cardWidth - 2 * 18;
constexpr float gap = 11;

constexpr float bannerMargin = 6;
constexpr float boxPadding = 8;
constexpr float boxRadius = 7;
constexpr float rowHeight = 22;
constexpr float rowGap = 3;
constexpr Vec2 largestButton{130, 30};

constexpr float titleSize = 16;
constexpr float messageSize = 12.5f;
constexpr float quotationSize = 11;
constexpr float rowSize = 14;
constexpr float footnoteSize = 10;

// As wide as `width`, in the middle of the card.
constexpr Box band(float top, float width, float height) { return {-width / 2, top, width, height}; }

}  // namespace

SheetCard::SheetCard(Display& display, const Sheet& sheet, const Pressed& pressed) : Group(display) {
  addTitle(sheet.title);
  addParagraph(sheet.message, messageSize, ink);
  addQuotation(sheet.quotation);
  addRows(sheet.rows);
  addParagraph(sheet.footnote, footnoteSize, faintInk);
  addButtons(sheet.buttons, pressed);
  addPaper();
}

void SheetCard::addTitle(std::string_view title) {
  const float bannerWidth = cardWidth - 2 * bannerMargin;
  // The text comes first, since a wrapped title makes the banner taller. Its top is at 6 + 8 = 14,
  // inside the banner that starts at 6.
  const Text& text = write(title, titleSize, white, bannerMargin + boxPadding, innerWidth);
  const Box banner = band(bannerMargin, bannerWidth, text.size().y + 2 * boxPadding);
  add<Rect>({.box = banner, .fill = teal, .stroke = thinOutline, .cornerRadius = cardRadius - bannerMargin})
      .toBack();
  // Sets the cursor instead of advancing it, so the title has to be the first part.
  height_ = banner.bottom() + gap;
}

void SheetCard::addParagraph(std::string_view text, float size, Color color) {
  if (text.empty()) return;
  height_ += write(text, size, color, height_, innerWidth).size().y + gap;
}

void SheetCard::addQuotation(std::string_view quotation) {
  if (quotation.empty()) return;
  // The padding is taken off both sides, which leaves 328 for the text to wrap in.
  const Text& text = write(quotation, quotationSize, ink, height_ + boxPadding, innerWidth - 2 * boxPadding);
  const Box box = band(height_, innerWidth, text.size().y + 2 * boxPadding);
  add<Rect>({.box = box, .fill = cream, .cornerRadius = boxRadius}).toBack();
  height_ = box.bottom() + gap;
}

void SheetCard::addRows(const std::vector<Sheet::Row>& rows) {
  if (rows.empty()) return;
  int rank = 0;
  for (const Sheet::Row& row : rows) {
    const Box box = band(height_, innerWidth, rowHeight);
    const float y = box.centre().y;
    // The rank is raised here, before the text below prints it, so the first row is number 1 and
    // the gold one.
    add<Rect>({.box = box, .fill = ++rank == 1 ? gold : cream, .cornerRadius = boxRadius});
    add<Text>(
        {.text = std::to_string(rank), .size = rowSize, .at = {box.left + 2 * boxPadding, y}, .fill = ink});
    add<Text>({.text = row.value, .size = rowSize, .at = {0, y}, .fill = ink});
    add<Text>({.text = row.remark,
               .size = footnoteSize,
               .at = {box.right() - boxPadding, y},
               .anchor = Anchor::right,
               .fill = faintInk});
    height_ = box.bottom() + rowGap;
  }
  // The last row has left a gap of 3 below it; 8 more make the usual 11.
  height_ += gap - rowGap;
}

void SheetCard::addButtons(const std::vector<Sheet::Button>& buttons, const Pressed& pressed) {
  const auto count = static_cast<float>(buttons.size());
  // The pitch runs from one button's left edge to the next. Two buttons keep the full 130 with a
  // pitch of 141; three would need more than the card has, so the pitch falls to 355 / 3, about
  // 118, and each is about 107 wide.
  const float pitch = std::min(largestButton.x + gap, (innerWidth + gap) / count);
  // The pitches include one gap too many, which is given back to centre the row: two buttons start
  // at (11 - 282) / 2 = -135.5 and end at 135.5.
  Box box{(gap - count * pitch) / 2, height_ + rowGap, pitch - gap, largestButton.y};
  for (std::size_t i = 0; i < buttons.size(); ++i, box.left += pitch) {
    // The listener keeps its own copy of `pressed`, since the parameter is a reference that need
    // not last until a touch. The index tells the receiver which of the sheet's buttons it was.
    add<SheetButton>({.label = buttons[i].label, .box = box, .standsOut = i == 0},
                     [pressed, i] { pressed(i); });
  }
  height_ = box.bottom() + gap + rowGap;
}

// With a light rim outside the outline, which would be lost on a dark scene.
void SheetCard::addPaper() {
  const Box box = band(0, cardWidth, height_);
  const Stroke rim{.color = paper, .width = outline.width + 2};
  // Each sheet of paper goes behind the one before, so the order matters: the wider rim ends up at
  // the very back and shows only where it extends past the outline.
  for (const Stroke& stroke : {outline, rim}) {
    add<Rect>({.box = box, .fill = paper, .stroke = stroke, .cornerRadius = cardRadius}).toBack();
  }
}

// Anchored at its top, the text grows downwards from `top` however many lines it wraps to. Callers
// read the size of the returned text to place what follows.
Text& SheetCard::write(std::string_view text, float size, Color color, float top, float width) {
  return add<Text>({.text = text,
                    .size = size,
                    .at = {0, top},
                    .anchor = Anchor::topCentre,
                    .fill = color,
                    .wrapWidth = width,
                    .align = Align::centre});
}

}  // namespace platform
