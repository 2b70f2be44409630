/*
 * Builds the whole scene in its constructor: a board with a logo, a back button and a grid of five
 * by five pads. Each pad is a plain button that addSoundPad places and, if the table names a sound
 * for it, connects to the scope's sounds. The board is handed to slideIn only once all the pads
 * are on it.
 */
#include "game/DjMode/DjMode.h"

#include "game/mechanics/sideScene/backButton.h"
#include "game/mechanics/sideScene/logo.h"
#include "game/mechanics/sideScene/opening.h"
#include "game/mechanics/sideScene/slides.h"
#include "game/mechanics/urawaza.h"

namespace game {
namespace {

constexpr Gradient backdrop{.from = grey(20), .to = grey(55)};
constexpr Color logoTint{210, 120, 10, 50};

constexpr std::size_t columns = 5;
constexpr Vec2 firstPad{107, 100};
constexpr Vec2 padSpacing{77, 60};

// The fifth row is silent and lies below the view. It is kept on purpose.
constexpr std::array<std::array<std::string_view, columns>, 5> padSounds{{
    {"groaning1.wav", "groaning2.wav", "groaning3.wav", "groaning4.wav", "strike.wav"},
    {"groaning1.wav", "groaning2.wav", "groaning3.wav", "groaning4.wav", "start.wav"},
    {"star.wav", "throw.wav", "click.wav", "close.wav", "coin.wav"},
    {"resize.wav", "hit.wav", "crash.wav", "EXP.wav", "lazer.wav"},
    {},
}};

// A pad sounds on the press, on every move and on the release, so that rubbing it scratches.
void addSoundPad(Group& board, Sounds& sounds, std::size_t row, std::size_t column) {
  // The pad in row 2, column 3 is offset by (231, 120) and lies at (338, 220).
  const Vec2 offset{padSpacing.x * static_cast<float>(column), padSpacing.y * static_cast<float>(row)};
  // Ids count along the rows from 1, so that same pad gets 2 * 5 + 3 + 1 = 14.
  auto& pad = board.add<PushButton>({
      .id = std::to_string(row * columns + column + 1),
      .file = "sg.png",
      .size = {80, 60},
      .at = firstPad + offset,
      .tint = grey(50, 50),
      .label = {.text = "○", .size = 50, .color = {0, 220, 110}, .pressedColor = Color{255, 110, 110}},
  });
  const std::string_view sound = padSounds[row][column];
  // A pad without a sound is still drawn and takes touches, but gets no listeners.
  if (sound.empty()) return;

  // The view can be kept because the table's names are string literals, which last as long as the
  // program. The sounds are held by reference and must outlive the pad's listeners.
  const Action play = [&sounds, sound] { sounds.play(sound); };
  pad.onPress(play);
  pad.onMove(play);
  pad.onRelease(play);
}

}  // namespace

DjMode::DjMode(Scope& scope, const Context& context) {
  Group& board = sideScene::open(scope, context, backdrop);
  Image& logo = sideScene::addLogo(board, 40, logoTint);
  sideScene::addBackButton(board, scope, context);
  // The row count comes from the table, so another row of sounds adds a row of pads with no change
  // here.
  for (std::size_t row = 0; row < padSounds.size(); ++row) {
    for (std::size_t column = 0; column < columns; ++column) addSoundPad(board, scope.sounds, row, column);
  }
  sideScene::slideIn(scope, board);
  addUrawaza(scope, context, logo);
}

}  // namespace game
