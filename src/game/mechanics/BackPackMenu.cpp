/*
 * Shows the grid of balls, and turns a press on a cell into the kind that the next throw launches.
 * Opening halts play and draws buttons, icons, labels and lock plates into one group, so that
 * removing the group clears the whole picker. A cell's index ties everything together: its place
 * in the grid, its row in `cells`, its label and its unlock key. Every way out runs through
 * `close`, which also lets play go on and tells the listener.
 */
#include "game/mechanics/BackPackMenu.h"

#include <iterator>
#include <string>

#include "engine/widgets/PushButton.h"
#include "game/mechanics/FadeAway.h"
#include "game/mechanics/Shade.h"
#include "game/mechanics/TextGradients.h"

namespace game {
namespace {

constexpr int columns = 3;
constexpr Vec2 iconOffset{0, -5};
constexpr Vec2 labelOffset{0, 6};

// Left, right and middle, in the order they are drawn.
using PelletTints = std::array<Color, 3>;
constexpr Color yellow{255, 255, 0};
constexpr PelletTints greyPellets{grey(150), grey(150), grey(150)};
constexpr PelletTints fieryPellets{{{155, 5, 0}, {255, 155, 0}, {255, 255, 20}}};
constexpr PelletTints brightPellets{{{0, 220, 255}, {255, 85, 0}, yellow}};
constexpr float pelletSpacing = 20;

// Row by row from the top left: each cell's kind, and the settings key that unlocks it.
struct Cell {
  BallKind kind{};
  // A pointer to a member of the settings record, so the table can be constant and the value is
  // read from the live settings.
  UnlockKey key = nullptr;  // none: always free
};
// The order must match that of `Look::labels`, which is indexed by the same cell number.
constexpr auto cells = std::to_array<Cell>({
    {.kind = BallKind::normalBall},
    {.kind = BallKind::ironBall, .key = &SettingsRecord::ironBallUnlock},
    {.kind = BallKind::grenadeBall, .key = &SettingsRecord::grenadeBallUnlock},
    {.kind = BallKind::painShot, .key = &SettingsRecord::painShotUnlock},
    {.kind = BallKind::grenadeShotGunBall, .key = &SettingsRecord::grenadeShotGunBallUnlock},
    {.kind = BallKind::bouncyBall, .key = &SettingsRecord::bouncyBallUnlock},
    {.kind = BallKind::bouncyShotGunBall, .key = &SettingsRecord::bouncyShotGunBallUnlock},
    {.kind = BallKind::ironShotGunBall, .key = &SettingsRecord::ironShotGunBallUnlock},
    {.kind = BallKind::lazerBall, .key = &SettingsRecord::lazerBallUnlock},
});

const Cell& cellAt(int cell) { return cells.at(static_cast<std::size_t>(cell)); }

// Cells count from 0. Cell 5 is in row 1 and column 2, so its centre is {350, 180} within the
// picker's group.
constexpr Vec2 centreOf(int cell) {
  const int row = cell / columns;
  return {150 + 100 * static_cast<float>(cell % columns), 120 + 60 * static_cast<float>(row)};
}

void addIcon(Group& group, BallKind kind, Vec2 at, const BackPackMenu::Look& look) {
  const auto ball = [&](std::string_view file, float side, Color tint = white, float shift = 0) -> Image& {
    return group.add<Image>({.file = file, .size = {side, side}, .at = at + Vec2{shift, 0}, .tint = tint});
  };
  // The middle pellet is added last and so lies over the other two where they overlap. With a
  // spacing of 20 the centres stand at -20, 20 and 0 from `at`.
  const auto pellets = [&](std::string_view file, float side, const PelletTints& tints, float spacing) {
    ball(file, side, tints[0], -spacing);
    ball(file, side, tints[1], spacing);
    ball(file, side, tints[2]);
  };
  switch (kind) {
    // No cell holds the hammer; the case is here so that the switch names every kind.
    case BallKind::hammer: break;
    case BallKind::normalBall: ball("Ball.png", 20, white, look.normalBallShift); break;
    case BallKind::ironBall: ball("ironBall.png", 27); break;
    case BallKind::grenadeBall: ball("grenade.png", 20); break;
    case BallKind::painShot: pellets("Ball.png", 8, greyPellets, look.painShotSpacing); break;
    case BallKind::grenadeShotGunBall: pellets("grenade.png", 13, fieryPellets, pelletSpacing); break;
    case BallKind::bouncyBall: ball(look.bouncyFile, 20, yellow); break;
    case BallKind::bouncyShotGunBall: pellets(look.bouncyFile, 13, brightPellets, pelletSpacing); break;
    case BallKind::ironShotGunBall: pellets("ironBall.png", 18, brightPellets, pelletSpacing); break;
    case BallKind::lazerBall:
      // The half-transparent ball goes in first, so that the orb is drawn over it.
      ball("Ball.png", 12, {5, 244, 121}).setAlpha(0.5f);
      ball("orb.png", 21, look.laserOrbTint);
      break;
  }
}

}  // namespace

void BackPackMenu::openBackPack() {
  scope_.sounds.play("click.wav");
  if (isOpen()) return close();
  open();
}

void BackPackMenu::close() {
  // Closing a closed picker does nothing, so the listener hears of each opening's end once. It is
  // called last, when the group is gone and the halt released.
  if (!isOpen()) return;
  safeRemove(backPackGroup_);
  halt_.reset();
  if (closed_) closed_();
}

// Expects the picker to be closed, which `openBackPack` checks. What is added later is drawn in
// front, hence the separate passes: all the buttons, then icons and labels, then the lock plates
// on top.
void BackPackMenu::open() {
  halt_ = state_.halt();
  Group& group = parent_.addGroup();
  backPackGroup_ = group;
  group.setX(look_.x);
  addShade(group, 0.8f);

  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    // Ids run from "1" to "9", one above the cell's index, and so equal the BallKind values. The
    // choice itself goes by the captured index, not by the id.
    const std::string id = std::to_string(cell + 1);
    // The buttons keep `this`, so the menu must live as long as its open group.
    group.add<PushButton>(
        {.id = id, .file = "sg.png", .size = {110, 60}, .at = centreOf(cell), .alpha = 0.8f},
        [this, cell] { selectBall(cell); });
  }
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    addIcon(group, cellAt(cell).kind, centreOf(cell) + iconOffset, look_);
    // Kept on purpose: a locked cell draws no label. The plate, 45 high, ends a pixel or two above the
    // foot of the label it would cover, and the letters' feet would show below its edge.
    if (hasLockPlate(cell)) continue;
    const Label& label = look_.labels[static_cast<std::size_t>(cell)];
    // A label's own `topLeft` is used as it stands. Without one the text hangs from a point 6
    // below the cell's centre, {150, 126} for cell 0.
    group.add<Text>({.text = label.text,
                     .font = look_.font,
                     .size = 10,
                     .at = label.topLeft.value_or(centreOf(cell) + labelOffset),
                     .anchor = label.topLeft ? Anchor::topLeft : Anchor::topCentre,
                     .fill = grey(5),
                     .embossed = true});
  }
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    if (!hasLockPlate(cell)) continue;
    group.add<Image>(
        {.file = "sgb.png", .size = {132, 45}, .at = centreOf(cell) + iconOffset, .tint = look_.lockTint});
  }
}

// A refusal leaves the selected kind as it was, but closes the picker just as a choice does. The
// kind is set before `close`, so the listener already sees the new one.
void BackPackMenu::selectBall(int cell) {
  scope_.sounds.play("click.wav");
  // Compared with true explicitly, because the answer may be empty. An empty one counts as a
  // refusal here; a plain test of the optional would let a stored false through.
  if (isUnlocked(cell) == true) {
    state_.kind = cellAt(cell).kind;
  } else {
    // The message belongs to the HUD group because `close` removes the picker's group right below,
    // and would take the message with it.
    auto& lockedMessage = hudGroup_.add<Text>({.text = "This item is locked…",
                                               .font = look_.font,
                                               .size = 30,
                                               .at = screenCentre,
                                               .fill = greenGradient});
    fadeAway(scope_.tweens, lockedMessage, {.yScale = 0}, 1500ms, Ease::inOutExpo);
  }
  close();
}

// A kind whose key is missing carries no plate, and yet cannot be chosen.
bool BackPackMenu::hasLockPlate(int cell) const { return isUnlocked(cell) == false; }

// Has three answers: true for a cell without a key, otherwise the stored value, which is empty
// when the settings lack it. It is read at each call, so a new unlock counts from the next press,
// and its plate is gone at the next opening.
std::optional<bool> BackPackMenu::isUnlocked(int cell) const {
  const UnlockKey key = cellAt(cell).key;
  return key ? settings_.*key : true;
}

}  // namespace game
