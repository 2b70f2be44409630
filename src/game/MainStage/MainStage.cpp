/*
 * Puts a stage together and runs it frame by frame. The constructor builds the parts around one
 * shared PlayState, sorts their layers and starts the stage, whose builder works on the scene
 * through the StageHost methods. After that frameUpdate drives the trail, the blast and the fall
 * check, while ballTouched passes the balls' contacts on to the result and the score.
 */
#include "game/MainStage/MainStage.h"

#include "game/MainStage/ConnectivityProbe.h"
#include "game/MainStage/Difficulty.h"
#include "game/MainStage/PlayBalls.h"
#include "game/MainStage/PlayRules.h"
#include "game/MainStage/ZoomControls.h"
#include "game/mechanics/Banners.h"
#include "game/mechanics/BodyName.h"
#include "game/mechanics/FadeAway.h"
#include "game/mechanics/GravityMode.h"

namespace game {
namespace {

// It lies behind every object of the world and takes the camera's drags. A stage may tint it.
constexpr Rect::Def backdrop{.box = {-1400, -3800, 8500, 12000}, .fill = grey(220, 0)};
constexpr Rect::Def startCurtain{.box = {-720, -50, 3000, 1400}, .fill = black};
constexpr Duration curtainTime = 3000ms;
constexpr float movedCircleLead = 10;  // how far right of a moved pitcher his touch circle lies

// Loading in a helper has the settings ready inside the initializer list, where the ball count and
// the bonus are derived from them.
Settings loadedSettings(LoadSave& loadsave) {
  Settings settings(loadsave);
  settings.loadSettings();
  return settings;
}

}  // namespace

// Members are made in the order the class declares them, so a part can use only what is declared
// above it: state_ needs settings_, and hud_ needs state_. The balls' callback reaches score_ and
// result_, which are made later; contacts need the physics, which startStage starts once all parts
// exist.
MainStage::MainStage(Scope& scope, const Context& context)
    : scope_(scope),
      context_(context),
      stageNumber_(context.shared.MainStageNumber),
      settings_(loadedSettings(context.loadsave)),
      state_(scope.physics, difficultyOf(settings_).balls),
      exits_(scope.sounds, context),
      camera_(scope, scope.view, state_, PlayRules::camera),
      scenery_(camera_, settings_.simpleModeFlag),
      backdropRect_(camera_.worldGroup().add<Rect>(backdrop)),
      pitcher_(camera_.worldGroup(), PlayRules::pitcher),
      blast_(scope, camera_.worldGroup(), PlayRules::blast),
      laserTrail_(scope.tweens, camera_.worldGroup(), state_, PlayRules::laserTrail),
      balls_(scope, camera_.worldGroup(), state_, blast_, laserTrail_, playBalls,
             [this](const Node& other) { ballTouched(other); }),
      hudGroup_(scope.view.addGroup()),
      hud_(scope, context, hudGroup_, stageNumber_, state_.ballsLeft),
      score_(hud_, difficultyOf(settings_).bonusPerBall),
      throw_(scope, hudGroup_, state_, pitcher_, balls_, PlayRules::throwing,
             {.ballUsed = [this] { hud_.showBallsLeft(state_.ballsLeft); }}),
      pauseGroup_(scope.view.addGroup()),
      pickerGroup_(scope.view.addGroup()),
      picker_(scope, pickerGroup_, hudGroup_, state_, settings_, context.system),
      pausePanel_({scope, context, settings_, state_, hudGroup_, pauseGroup_, throw_, picker_, exits_}),
      result_({scope, context, settings_, state_, camera_, hudGroup_, hud_, score_, balls_, throw_, picker_,
               pausePanel_, exits_, stage_},
              stageNumber_) {
  stackLayers();
  startStage();
}

// Back to front, whatever order the members are made in: the sky, the scenery's layers and the world,
// then the HUD, the pause panel in front of the HUD's shade, and the open picker in front of all.
void MainStage::stackLayers() {
  // Each call puts its layer in front of those moved before it, so layer 4 ends up rearmost, layer
  // 1 just behind the world, and the picker, moved last, in front.
  for (int layer = 4; layer >= 1; --layer) camera_.parallaxLayer(layer).toFront();
  for (Group* layer : {&camera_.worldGroup(), &hudGroup_, &pauseGroup_, &pickerGroup_}) layer->toFront();
  backdropRect_.toBack();  // behind every object of the world
}

PlayStatus MainStage::status() const {
  return {.ballsLeft = state_.ballsLeft,
          .isRunning = state_.isRunning(),
          .result = state_.result,
          .runningScore = score_.runningScore()};
}

void MainStage::startStage() {
  scope_.input.enableMultitouch();
  moveMediatedBanner(context_, parkedBanner);
  if (settings_.statusbarHide == true) context_.services.statusBar.hide();
  probeConnectivity(scope_, context_);

  auto& curtain = hudGroup_.add<Rect>(startCurtain);
  // At the back of the HUD group the black sheet leaves the HUD visible, yet still covers the
  // world until it fades.
  curtain.toBack();
  fadeAway(scope_.tweens, curtain, {}, curtainTime, Ease::outExpo);

  // The result's panel would cover the zoom buttons, so they give way to it with the stage's name.
  addZoomControls(hud_.coveredByResult(), camera_, state_);
  backdropRect_.onTouch([this](const Touch& touch) { return camera_.moveCamera(touch); });

  scope_.physics.start(gravityFor(context_.shared.gravity0, normalGravity.y), Sleep::never);
  stage_ = stageDispatcher(*this, stageNumber_);
  // Hooked up last, after stageDispatcher has returned, so the fall check does not run on a
  // half-built stage.
  scope_.onFrame([this] { frameUpdate(); });
}

void MainStage::frameUpdate() {
  laserTrail_.update();
  blast_.update();
  // The trail and the blast are updated even when play is not running; the fall check and the
  // clouds are not.
  if (!state_.isRunning()) return;
  result_.checkForFall();
  scenery_.driftClouds();
}

void MainStage::ballTouched(const Node& other) {
  if (other.myName == BodyName::mitt) result_.mittTouched();
  if (other.myName == BodyName::wood) {
    scope_.sounds.play("impact.wav");
    // Once the result is decided, a hit on wood still sounds but no longer reaches the score.
    if (!state_.resultDecided()) score_.chargeBlockHit();
  }
}

StageHost::Ready MainStage::ready() {
  return {.scope = scope_,
          .settings = settings_,
          .system = context_.system,
          .worldGroup = camera_.worldGroup(),
          .hudGroup = hudGroup_,
          .parallaxLayer3 = camera_.parallaxLayer(3),
          .parallaxLayer4 = camera_.parallaxLayer(4)};
}

// An axis left out keeps its value for the figure and the touch circle alike. With only x = 300
// the figure goes to 300 and the circle to 310, and neither changes height. Mirroring and rotation
// are set on every call.
void MainStage::placePitcher(const PitcherPlace& place) {
  FrameAnimation& figure = pitcher_.figure;
  pitcher_.moveTo({place.x.value_or(figure.x()), place.y.value_or(figure.y())});
  if (place.x) pitcher_.touchCircle.setX(*place.x + movedCircleLead);
  if (place.y) pitcher_.touchCircle.setY(*place.y);
  figure.setXScale(place.mirrored ? -1 : 1);
  figure.setRotation(place.rotation);
}

// Both forms use the distant layer scales, but only the full form has the layers follow. The zoom
// state becomes out only if the move asks for it, whatever its scale.
void MainStage::openingCamera(const OpeningCamera& move) {
  camera_.glide({.position = move.to,
                 .scale = move.scale,
                 .layerScales = distantLayers,
                 .layersFollow = move.form == OpeningCamera::Form::full,
                 .time = move.time});
  if (move.countsAsZoomedOut) camera_.zoomState = ZoomState::out;
}

}  // namespace game
