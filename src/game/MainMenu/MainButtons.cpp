/*
 * Builds the menu's buttons from constant tables and slides the four side ones in, one after
 * another. The constructor fills `sideButtons_` in table order and starts the entry; after that
 * `leave` and `enter` alternate as a strip opens and closes. The same index serves the table and
 * the vector, so both must keep the same order and length.
 */
#include "game/MainMenu/MainButtons.h"

namespace game {
namespace {

constexpr PushButton::Def normalPlay{.id = "PlayButton",
                                     .file = "playbtn.png",
                                     .size = {150, 100},
                                     .pressedSize = {150, 90},
                                     .at = {240, 220},
                                     .anchor = Anchor::bottomCentre,
                                     .alpha = 0.7f};
constexpr PushButton::Def simplePlay{.id = "PlayButton",
                                     .file = "tg.png",
                                     .size = {150, 70},
                                     .pressedSize = {145, 65},
                                     .at = {240, 200},
                                     .anchor = Anchor::bottomCentre,
                                     .alpha = 0.8f,
                                     .label = {.text = "PlayBall", .size = 30}};

// The two looks differ in picture and size, and the simple one also sits higher: a bottom of 180
// less a `raisedBy` of 20 gives 160.
struct SideFace {
  std::string_view file{};
  Vec2 size{};
  Vec2 pressedSize{};
  float raisedBy = 0;
};

constexpr SideFace normalFace{.file = "selectBtn.png", .size = {180, 80}, .pressedSize = {176, 70}};
constexpr SideFace simpleFace{.file = "tg.png", .size = {180, 60}, .pressedSize = {176, 55}, .raisedBy = 20};

// Where a side button's x is: before its first entry, at rest, and while a strip is open.
struct Side {
  // Used only when the button is made. After a `leave`, the next entry begins from `away` instead,
  // so the right side slides in from 1000 rather than 1070.
  float start = 0;
  float rest = 0;
  float away = 0;
};

constexpr Side rightSide{.start = 1070, .rest = screenCentre.x + 170, .away = 1000};
constexpr Side leftSide{.start = -170, .rest = screenCentre.x - 170, .away = -1000};

struct SideButton {
  std::string_view id{};
  platform::LocalizedText label{};
  Color simpleLabelColor{};
  Side side{};
  float bottom = 0;
  // A pointer to member lets the constant table name an action before any `Actions` object exists;
  // the constructor resolves it with `actions.*button.action`.
  Action MainButtons::Actions::*action = nullptr;
};

// In the order of their entry.
constexpr auto sideButtons = std::to_array<SideButton>({
    {.id = "select1Btn",
     .label = trainingLabel,
     .simpleLabelColor = {155, 255, 40},
     .side = rightSide,
     .bottom = 180,
     .action = &MainButtons::Actions::training},
    {.id = "select2Btn",
     .label = {.en = "Stage Edit", .ja = "エディット"},
     .simpleLabelColor = {255, 155, 50},
     .side = rightSide,
     .bottom = 240,
     .action = &MainButtons::Actions::stageEdit},
    {.id = "select3Btn",
     .label = {.en = "Scores", .ja = "スコアボード"},
     .simpleLabelColor = {115, 225, 250},
     .side = leftSide,
     .bottom = 180,
     .action = &MainButtons::Actions::scores},
    {.id = "select4Btn",
     .label = {.en = "Instructions", .ja = "説  明  書"},
     .simpleLabelColor = {235, 165, 165},
     .side = leftSide,
     .bottom = 240,
     .action = &MainButtons::Actions::instructions},
});

PushButton::Def defOf(const SideButton& button, const platform::SystemInfo& system, Look look) {
  const SideFace& face = look == Look::normal ? normalFace : simpleFace;
  return {.id = button.id,
          .file = face.file,
          .size = face.size,
          .pressedSize = face.pressedSize,
          .at = {button.side.start, button.bottom - face.raisedBy},
          .anchor = Anchor::bottomCentre,
          .alpha = 0.6f,
          .label = {.text = system.localizedText(button.label),
                    .size = 22,
                    .color = look == Look::normal ? white : button.simpleLabelColor}};
}

}  // namespace

MainButtons::MainButtons(Tweens& tweens, Group& menuGroup, const platform::SystemInfo& system, Look look,
                         const Actions& actions)
    : tweens_(tweens),
      playButton_(menuGroup.add<PushButton>(look == Look::normal ? normalPlay : simplePlay, actions.play)) {
  for (const SideButton& button : sideButtons)
    sideButtons_.emplace_back(menuGroup.add<PushButton>(defOf(button, system, look), actions.*button.action));
  enter();
}

void MainButtons::leave() {
  playButton_.hide();
  // Cancel before moving the buttons: a slide still running would pull its button back into view,
  // and its end would start the next one.
  entryTween_.cancel();
  for (std::size_t i = 0; i < sideButtons.size(); ++i) sideButtons_[i]->setX(sideButtons[i].side.away);
}

void MainButtons::enter() {
  playButton_.show();
  buttonEntryChain(0);
}

// Each slide starts the next from its completion callback, and the call with `next` equal to 4
// ends the chain. Four slides of 400 ms take 1.6 s in all. Only one runs at a time, so the single
// handle in `entryTween_` is enough for `leave` to stop the whole chain. The callback holds
// `this`, so the object must stay where it is while a slide runs.
void MainButtons::buttonEntryChain(std::size_t next) {
  if (next == sideButtons.size()) return;
  entryTween_ = tweens_.to(*sideButtons_[next], {.x = sideButtons[next].side.rest}, 400ms, Ease::inOutExpo,
                           [this, next] { buttonEntryChain(next + 1); });
}

}  // namespace game
