/*
 * Builds the editor scene, joins its parts by callbacks and starts the stage. The parts share one
 * PlayState, mostly through bench_: the throw reports used balls to the gauge and a catcher hit to
 * the overlay, while the pause panel's file buttons lead to file_. The constructor body runs once
 * the members exist, and startStage then orders the layers, loads the slot and begins to listen
 * for touches and suspends.
 */
#include "game/EditStage/EditStage.h"

#include "game/EditStage/EditorCamera.h"
#include "game/EditStage/EditorPicker.h"
#include "game/mechanics/Banners.h"
#include "game/mechanics/GravityMode.h"
#include "game/mechanics/Suspend.h"

namespace game {
namespace {

constexpr float pullWhenSlanted = 1;

// Returns loaded settings by value, so settings_ is filled before the pause panel and the picker
// are constructed with it.
Settings storedSettings(const Context& context) {
  Settings settings(context.loadsave);
  settings.loadSettings(context.console);
  return settings;
}

}  // namespace

// Members are built in the order the header declares them, not the order written here, and later
// ones take references from earlier ones: the toolbar needs the HUD's title, and the overlay needs
// the toolbar. Check that chain before moving a declaration.
EditStage::EditStage(Scope& scope, const Context& context)
    : slot_{context.shared.EditStageNumber.number()},
      settings_(storedSettings(context)),
      state_(scope.physics, BallGauge::capacity),
      backgroundGroup_(scope.view.addGroup()),
      camera_(scope, scope.view, state_, editorCamera),
      panelGroup_(scope.view.addGroup()),
      bench_{.scope = scope,
             .worldGroup = camera_.worldGroup(),
             .state = state_,
             .panels = EditPanels(panelGroup_)},
      hudGroup_(scope.view.addGroup()),
      sidePanel_(scope.view.addGroup()),
      stage_(bench_, backgroundGroup_),
      file_(context, slot_, stage_),
      hud_(scope.tweens, context, hudGroup_, slot_),
      pausePanel_(bench_, context, settings_, hud_, sidePanel_,
                  {.save = [this] { file_.saveStageLayout(); },
                   .load = [this] { load(); },
                   .mail = [this] { file_.mailSubmission(); }}),
      picker_(scope, scope.view, hudGroup_, state_, settings_, editorPicker),
      toolbar_(bench_, stage_, camera_, hud_.slotTitle(), sidePanel_),
      overlay_(bench_, context, stage_.catcher(), hud_, hudGroup_, sidePanel_, toolbar_),
      throw_(bench_, stage_, hudGroup_,
             {.ballUsed = [this] { hud_.gauge().show(state_.ballsLeft); },
              .catcherHit = [this] { overlay_.catcherHit(); }}) {
  // Looked up once per visit, so an unlock made later does not add the button to this scene.
  if (settings_.backPackUnlock == true)
    sidePanel_.add<PushButton>(backPackBtn, [this] { picker_.openBackPack(); });
  startStage(context);
}

PlayStatus EditStage::status() const {
  return {.ballsLeft = state_.ballsLeft, .isRunning = state_.isRunning(), .result = state_.result};
}

void EditStage::startStage(const Context& context) {
  moveMediatedBanner(context, parkedBanner);
  adsShow(context);
  context.console.print("EditStageNumber = " + context.shared.EditStageNumber.text());
  context.shared.EditStageNumber.padToTwoDigits();
  bench_.scope.physics.start(gravityFor(context.shared.gravity0, pullWhenSlanted), Sleep::never);
  stackLayers();
  file_.slotDispatch();
  // Comes after slotDispatch because a built-in stage brings its own LockFlag, which the toolbar
  // has to show.
  toolbar_.showLock();
  addDragSurface(backgroundGroup_, camera_, bench_);
  listenForSuspend(bench_.scope, context, [this] { pausePanel_.pauseOnSuspend(); });
}

// Back to front, whatever order the members are made in: the background, the parallax layers, the world,
// the selected object's panel, the HUD with the clear overlay, and the toolbar and pause panel in front
// of all. A picker opens in front of them.
void EditStage::stackLayers() {
  // Each call lifts its layer over those before it, so the list reads from back to front and the
  // last entry ends up on top.
  for (Group* layer :
       {&backgroundGroup_, &camera_.parallaxLayer(4), &camera_.parallaxLayer(3), &camera_.parallaxLayer(2),
        &camera_.parallaxLayer(1), &camera_.worldGroup(), &panelGroup_, &hudGroup_, &sidePanel_})
    layer->toFront();
}

// If the player has no saved copy, the stage stays as it is and the lock is merely shown again.
void EditStage::load() {
  file_.loadStageLayout();
  toolbar_.showLock();
}

}  // namespace game
