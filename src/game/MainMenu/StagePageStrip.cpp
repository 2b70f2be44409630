/*
 * Builds one open strip from a `StripLayout`, handles its picks, page turns and closing, and
 * removes it after its closing animation. Pages are children of the scrolling content, while the
 * dimmer and arrows sit in a separate group of the menu layer and so stay put. `open_` is the
 * shared switch: `close` clears it first, and button presses, arrow timers and swipes check it
 * before they act.
 */
#include "game/MainMenu/StagePageStrip.h"

namespace game {
namespace {

constexpr Box stripFrame{-50, -50, 4800, 270};
constexpr int lastSwipedPage = 3;  // only the Next arrow leads farther

constexpr Rect::Def stripDimmer{.box = {-100, -100, 1000, 1000}, .fill = grey(0, 55), .alpha = 0};
constexpr float dimmerAlpha = 0.85f;
constexpr float panelScale = 2.1f;
constexpr float titleX = 300;
constexpr float laterTitleY = 75;
constexpr Color tileTint{255, 200, 200};

// Starts hidden, like the Next arrow; `addArrow` shows it after a delay.
constexpr PushButton::Def closeBtn(float x) {
  return {.id = "CloseButton",
          .file = "arrow.png",
          .size = {400, 150},
          .pressedSize = {400, 90},
          .at = {x, 230},
          .rotation = 180,
          .visible = false};
}

constexpr PushButton::Def nextBtn{.id = "nextBtn",
                                  .file = "next.png",
                                  .size = {94.33f, 66.67f},
                                  .pressedSize = {94.33f, 56.67f},
                                  .at = {430, 290},
                                  .visible = false};

// A closing strip and its dimmer go down until their tops reach this line, the arrows their middles.
constexpr float droppedTo = 400;
// Only y and alpha are named, so each piece keeps its own x while it falls.
constexpr TweenTarget dropAway{.y = droppedTo, .alpha = 0};
// The dimmer is placed by its middle, so that its top ends on the line.
constexpr TweenTarget dimmerDropAway{.y = droppedTo + stripDimmer.box.height / 2, .alpha = 0};
// An arrow press closes more slowly than a swipe.
constexpr Duration closeByArrow = 300ms;
constexpr Duration closeBySwipe = 100ms;

}  // namespace

// The pages are built at once, not as they are reached. `onClose` is kept for `close`, which calls
// it before the strip has left the screen.
StagePageStrip::StagePageStrip(Display& display, Scope& scope, const Context& context, Group& menuGroup,
                               const StripLayout& layout, Action onClose)
    : ScrollView(display, {.frame = stripFrame}),
      scope_(scope),
      context_(context),
      layout_(layout),
      onClose_(std::move(onClose)),
      pager_(scope, context.console, *this, lastSwipedPage),
      furniture_(menuGroup.addGroup()),
      dimmer_(furniture_.add<Rect>(stripDimmer)) {
  scope.tweens.to(dimmer_, {.alpha = dimmerAlpha}, 100ms);
  for (int index = 0; index < std::ssize(layout.pages); ++index) addPage(index);
  addArrow(closeBtn(layout.closeArrowX), 350ms, [this] { close(closeByArrow); });

  // A single page neither turns nor closes by a swipe.
  if (layout.pages.size() == 1) return;
  addArrow(nextBtn, 50ms, [this] { next(); });
  onSwipe([this](Swipe direction) { swipe(direction); });
}

void StagePageStrip::addPage(int index) {
  const StripLayout::Page& def = layout_.pages[static_cast<std::size_t>(index)];
  const bool isFirst = index == 0;
  Group& page = content().addGroup();
  // Pages stand side by side, one content width apart: index 2 starts at twice `contentSize.x`.
  page.setX(contentSize.x * static_cast<float>(index));

  auto& panel = page.add<Image>(
      {.file = "bg.png", .size = {205, 110}, .at = {290, 180}, .tint = def.tint, .alpha = 0.6f});
  // The first page's panel grows as the strip opens. Later panels are off to the side then, and
  // stand at full scale from the start unless the layout asks for growth.
  if (isFirst || layout_.laterPagesGrow) {
    scope_.tweens.to(panel, {.scale = panelScale}, isFirst ? 500ms : 200ms, Ease::inOutExpo);
  } else {
    panel.setScale(panelScale);
  }

  Text& title = page.add<Text>({.text = context_.system.localizedText(def.title),
                                .font = Font::c64,
                                .size = layout_.title.size,
                                .at = {titleX, isFirst ? layout_.title.firstPageY : laterTitleY},
                                .fill = layout_.title.color,
                                .embossed = true});
  Group& buttons = page.addGroup();
  if (def.buttonLabel) addButtons(buttons, index);

  // Only the first page is in view at the opening, so only its title and buttons fade in.
  if (!isFirst) return;
  title.setAlpha(0);
  buttons.setAlpha(0);
  scope_.tweens.to(title, {.alpha = layout_.title.firstPageAlpha}, 1400ms, Ease::inOutExpo);
  scope_.tweens.to(buttons, {.alpha = 1}, 1000ms, Ease::inOutExpo);
}

void StagePageStrip::addButtons(Group& buttons, int pageIndex) {
  const StripLayout::Page& page = layout_.pages[static_cast<std::size_t>(pageIndex)];
  const StripLayout::Grid& grid = layout_.grid;
  // Numbering goes on from the pages before, assuming each fills its grid. With 3 rows of 4, index
  // 1 starts from 12 and its first button becomes 13.
  int id = pageIndex * grid.rows * grid.columns;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const Vec2 at =
          grid.first + Vec2{grid.step.x * static_cast<float>(column), grid.step.y * static_cast<float>(row)};
      const std::string number = twoDigits(++id);
      // A copy of the page's style, in which only the text is set per button.
      PushButton::Label label = *page.buttonLabel;
      label.text = number;
      buttons.add<PushButton>(
          {.id = std::to_string(id), .file = grid.file, .size = grid.size, .at = at, .label = label},
          whileOpen([this, id] { pick(id); }));
      // Added after the button at the same place and size, so it lies over the number. It has no
      // action of its own.
      if (page.coveredByTiles)
        buttons.add<PushButton>({.file = "sgb.png", .size = grid.size, .at = at, .tint = tileTint});
    }
  }
}

// The action and the delayed showing are both guarded. If the strip starts closing before the
// delay ends, the arrow stays hidden, and the timer never touches an arrow that was removed with
// the furniture.
void StagePageStrip::addArrow(const PushButton::Def& def, Duration delay, Action action) {
  auto& arrow = furniture_.add<PushButton>(def, whileOpen(std::move(action)));
  scope_.timers.after(delay, whileOpen([&arrow] { arrow.show(); }));
}

// Nothing of a closing strip acts any more, and a timer may even outlast it.
Action StagePageStrip::whileOpen(Action action) {
  return [strip = Ref(*this), action = std::move(action)] {
    if (strip && strip->open_) action();
  };
}

// The choice must be stored in the shared state before the scene change, since the next scene is
// told nothing else here.
void StagePageStrip::pick(int id) {
  const StripLayout::Pick& pick = layout_.pick;
  if (pick.clicks) scope_.sounds.play("click.wav");
  pick.choose(context_.shared, id * pick.factor);
  context_.scenes.change(pick.transitScene);
}

// Pages count from 1 here: of nine, pages 1 to 8 turn forward and page 9 bounces.
void StagePageStrip::next() {
  if (pager_.page() < std::ssize(layout_.pages)) {
    pager_.turnForward();
    return;
  }
  if (layout_.bounceIsHeard) scope_.sounds.play("throw.wav");
  pager_.bounce();
}

// Sideways swipes go to the pager; up or down closes the strip. This handler is not wrapped in
// `whileOpen`, so it checks `open_` itself.
void StagePageStrip::swipe(Swipe direction) {
  if (!open_) return;
  if (direction == Swipe::left || direction == Swipe::right) {
    pager_.swipe(direction);
    return;
  }
  context_.console.print(direction == Swipe::up ? "上" : "下");
  close(closeBySwipe);
}

// `open_` goes first, so that nothing on the strip can act during the fall. `onClose_` then gives
// the menu back at once, without waiting for the animation.
void StagePageStrip::close(Duration time) {
  open_ = false;
  onClose_();
  scope_.sounds.play("close.wav");
  // The dimmer is picked out by address, since it needs a lower target than the arrows: 400 + 1000
  // / 2 = 900.
  for (const auto& piece : furniture_.children())
    scope_.tweens.to(*piece, piece.get() == &dimmer_ ? dimmerDropAway : dropAway, time, Ease::inOutExpo);
  scope_.tweens.to(*this, dropAway, time, Ease::inOutExpo, [this] {
    // The furniture belongs to the menu group, not to the strip, so removing the strip alone would
    // leave it behind.
    furniture_.remove();
    remove();
    context_.console.print("remove scollview");
  });
}

}  // namespace game
