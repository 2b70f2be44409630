/*
 * Runs the editor's pause: a button press or a suspend opens the panel, and Resume closes it. Both
 * ways in meet in open, which takes the halt, pushes the title aside, adds the shade and slides
 * the side panel in; resumeGame undoes those steps. The halt also tells whether a pause is open,
 * so opening and resuming stay paired. The file buttons call actions handed in by the scene,
 * wrapped with a click sound.
 */
#include "game/EditStage/EditorPausePanel.h"

#include "game/mechanics/Banners.h"
#include "game/mechanics/MutePair.h"
#include "game/mechanics/Shade.h"
#include "game/shell/LoadModule/transitNames.h"

namespace game {
namespace {

// The whole side panel moves by this much, including parts that other classes put there. The file
// buttons at x 180 go to -120, off screen, while the picker button at 355 stands at 55 during play
// and at 355 in a pause.
constexpr float closedX = -300;
constexpr Duration slideTime = 50ms;
// A relative step, since the lock moves the title too. An absolute position set here would wipe
// out the lock's share.
constexpr Vec2 titleStep{180, 0};

constexpr PushButton::Def fileButton(std::string_view id, std::string_view file, float y,
                                     std::string_view text = {}, Color color = white) {
  return {.id = id,
          .file = file,
          .size = {70, 70},
          .pressedSize = {70, 65},
          .at = {180, y},
          .label = {.text = text, .size = 18, .color = color}};
}

}  // namespace

EditorPausePanel::EditorPausePanel(Workbench& bench, const Context& context, Settings& settings,
                                   EditorHud& hud, Group& sidePanel, const FileActions& file)
    : bench_(bench),
      context_(context),
      hud_(hud),
      sidePanel_(sidePanel),
      background_(
          sidePanel.add<Image>({.file = "bg.png", .size = {225, 400}, .at = {-90, 360}, .alpha = 0.8f})),
      controls_(sidePanel.addGroup()) {
  background_.setAnchor(Anchor::bottomLeft);
  // Hidden until the first pause. After that, sliding the panel out is what takes these parts off
  // screen.
  background_.hide();
  controls_.hide();
  addFileButtons(file);
  addControls(settings);
  sidePanel_.setX(closedX);
  // Every phase of a touch on the button holds the camera still, even one that has slid off and opens
  // nothing, and even after another finger has freed the camera.
  hud_.pauseButton().onEveryPhase([this] { bench_.state.panEnabled = false; });
  hud_.pauseButton().onRelease([this] { pauseGame(); });
}

void EditorPausePanel::addFileButtons(const FileActions& file) {
  sidePanel_.add<PushButton>(fileButton("SaveButton", "sg.png", 60, "save", {255, 0, 0, 155}),
                             withClick([this, save = file.save] {
                               bench_.state.panEnabled = true;
                               save();
                             }));
  sidePanel_.add<PushButton>(fileButton("LoadButton", "sg.png", 150, "load", {0, 110, 255, 155}),
                             withClick(file.load));
  // The mail button is added on an iPhone alone; elsewhere file.mail is not reachable from this
  // panel.
  if (context_.system.isIPhone())
    sidePanel_.add<PushButton>(fileButton("mailBtn", "mail.png", 244), withClick(file.mail));
}

void EditorPausePanel::addControls(Settings& settings) {
  controls_.add<PushButton>(
      {.id = "PauseMenuButton", .file = "backMenu.png", .size = {128, 128}, .at = {60, 240}},
      withClick([this] { context_.scenes.change(LoadModule::loadMainMenu); }));
  controls_.add<PushButton>(
      {.id = "PauseRestartButton", .file = "restart.png", .size = {128, 128}, .at = {60, 100}},
      withClick([this] { context_.scenes.change(LoadModule::loadEdit); }));
  controls_.add<PushButton>({.id = "ResusmeButton", .file = "resume.png", .size = {40, 40}, .at = {20, 20}},
                            [this] { resumeGame(); });
  controls_.add<MutePair>({.id = "MuteOnButton", .at = {100, 20}, .actsOn = MutePair::ActsOn::press},
                          bench_.scope.sounds, settings);
}

// Captures the sounds and the action rather than this. The click comes first because the action
// may change the scene.
Action EditorPausePanel::withClick(Action action) const {
  return [&sounds = bench_.scope.sounds, action = std::move(action)] {
    sounds.play("click.wav");
    action();
  };
}

void EditorPausePanel::pauseOnSuspend() {
  // Without this test a suspend during a pause would push the title twice, say from 230 to 410 to
  // 590, and the single Resume would bring it back just to 410.
  if (bench_.state.isRunning()) open(sidePanel_);
}

void EditorPausePanel::pauseGame() {
  if (!bench_.state.isRunning()) return;  // the picker is open
  bench_.scope.sounds.play("click.wav");
  context_.services.ads.hide();
  moveMediatedBanner(context_, {160, 270});
  // The shade goes into the group that holds the pause button, behind the side panel, so the
  // panel's tools stay undimmed. A suspend puts it into the side panel instead.
  open(*hud_.pauseButton().parent());
}

void EditorPausePanel::open(Group& shadeParent) {
  halt_ = bench_.state.halt();
  bench_.panels.hideEditPanels();
  hud_.slotTitle().moveBy(titleStep);
  hud_.pauseButton().hide();
  pauseShade_ = addShade(shadeParent, 0.3f);
  background_.show();
  controls_.show();
  // After a suspend the shade is a newer child of the same side panel, so the controls have to be
  // lifted over it to stay usable.
  controls_.toFront();
  bench_.scope.tweens.to(sidePanel_, {.x = 0}, slideTime);
}

void EditorPausePanel::resumeGame() {
  if (!halt_) return;  // pressed again as the panel slides out
  // Lets play go on and also marks the pause as closed, which is what the test above relies on.
  halt_.reset();
  moveMediatedBanner(context_, {160, -270});
  adsShow(context_);
  hud_.slotTitle().moveBy(-titleStep);
  hud_.pauseButton().show();
  bench_.state.throwEnabled = true;
  safeRemove(pauseShade_);
  bench_.scope.tweens.to(sidePanel_, {.x = closedX}, slideTime);
  // Pressing the pause button turned panning off, and this gives the camera back to the player.
  bench_.state.panEnabled = true;
}

}  // namespace game
