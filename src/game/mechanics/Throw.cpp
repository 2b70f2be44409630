#include "game/mechanics/Throw.h"

#include <algorithm>
#include <utility>

#include "engine/display/Text.h"
#include "game/mechanics/FadeAway.h"
#include "game/mechanics/TextGradients.h"

namespace game {
namespace {

constexpr int holdingFrame = 2;
constexpr int releasingFrame = 3;
constexpr int waitingFrame = 5;
constexpr Duration followThroughDelay = 300ms;
constexpr float maxForce = 300;

// Where a recalled hammer ends, as seen from the pitcher.
struct HammerRest {
  Vec2 offset{};
  float rotation = 0;
};
constexpr HammerRest inHisHand{.offset = {-9, -25}, .rotation = 225};
constexpr HammerRest atHisFeet{.offset = {14, -10}};
constexpr Duration recallTime = 500ms;

}  // namespace

Throw::Throw(Scope& scope, Group& hudGroup, PlayState& state, Pitcher& pitcher, Balls& balls,
             const Rules& rules, Events events)
    : scope_(scope),
      hudGroup_(hudGroup),
      state_(state),
      pitcher_(pitcher),
      balls_(balls),
      rules_(rules),
      events_(std::move(events)) {
  pitcher.touchCircle.onTouch([this](const Touch& touch) {
    return events_.standsAside && events_.standsAside() ? Reply::pass : throwTouch(touch);
  });
}

Reply Throw::throwTouch(const Touch& touch) {
  if (state_.throwEnabled) pitcher_.aim(touch.drag());
  if (touch.began() && state_.mayThrow()) begin(touch);
  if (touch.moved()) pitcher_.faceAgainst(touch.drag());
  if (touch.isOver()) release(touch);
  return Reply::take;
}

void Throw::dropAim() {
  aims_.clear();
  putAimAway();
}

void Throw::putAimAway() {
  scope_.input.releaseFocus();
  pitcher_.hideAim();
}

void Throw::interrupt() {
  dropAim();
  safeCancel(recall_);
  safeRemove(noAmmoText_);
}

void Throw::begin(const Touch& touch) {
  state_.panEnabled = false;
  if (thrownHammer_ && !recall_.isPending()) recallHammer();
  cancelFollowThrough();
  if (state_.ballsLeft == 0) return showNoAmmo();

  aims_.push_back({touch.finger, touch.start});
  scope_.input.setFocus(pitcher_.touchCircle);
  state_.panEnabled = rules_.pansWhileAiming;
  pitcher_.figure.stopAtFrame(ballInHand() ? holdingFrame : waitingFrame);
  pitcher_.showAim();
}

void Throw::release(const Touch& touch) {
  // Once the focus has gone, the circle may not hear an aim's end: an aim whose finger is up is over.
  std::erase_if(aims_, [this](const Aim& aim) { return !scope_.input.isDown(aim.finger, aim.start); });
  const bool accepted = std::erase(aims_, Aim{touch.finger, touch.start}) > 0 && state_.mayThrow();
  // On purpose, letting go before the hammer is back does nothing at all: the aim and the focus stay,
  // so the next touch anywhere is a throw.
  if (accepted && !ballInHand()) return;

  // Whatever began the touch, and also while paused or after a clear.
  if (ballInHand()) state_.panEnabled = true;
  // The first finger to let go throws; another that aims too may throw after it, if its end is heard.
  putAimAway();
  if (accepted && state_.ballsLeft > 0) launch(touch);
}

void Throw::useBall() {
  --state_.ballsLeft;
  events_.ballUsed();
}

void Throw::launch(const Touch& touch) {
  ++launches_;
  useBall();
  pitcher_.resetArrow();
  pitcher_.figure.stopAtFrame(releasingFrame);
  scope_.sounds.play("throw.wav");

  // Two quirks that give the throw its feel: the force is capped only rightward and downward, and the
  // finger's place on the screen is taken for a point of the world, which sets the ball spinning.
  const Vec2 pull = -touch.drag() * rules_.forcePerPixel;
  Node& ball = balls_.launch({.from = pitcher_.hand(),
                              .force = {std::min(pull.x, maxForce), std::min(pull.y, maxForce)},
                              .pushedAt = touch.position});
  if (rules_.recallsHammer && state_.kind == BallKind::hammer) thrownHammer_ = ball;

  pitcherRestartTimer_ = scope_.timers.after(
      followThroughDelay, [this] { pitcher_.figure.stopAtFrame(rules_.followThroughFrame); });
}

void Throw::recallHammer() {
  scope_.sounds.play("hammer.wav");
  const HammerRest& rest = state_.ballsLeft > 0 ? inHisHand : atHisFeet;
  const TweenTarget home{.position = pitcher_.figure.position() + rest.offset, .rotation = rest.rotation};
  recall_ = scope_.tweens.to(*thrownHammer_, home, recallTime, Ease::inExpo, [this, launched = launches_] {
    scope_.sounds.play("hammer_reset.wav");
    // Another kind may have spent the last projectile meanwhile; then the hammer stays where it came.
    if (state_.ballsLeft == 0) return;
    thrownHammer_->remove();
    // Nor does the catch take the pitcher out of the throw of another kind made meanwhile.
    if (launches_ == launched) pitcher_.figure.stopAtFrame(holdingFrame);
  });
}

void Throw::showNoAmmo() {
  if (noAmmoText_) return;
  noAmmoText_ = hudGroup_.add<Text>(
      {.text = "No Ammo...", .font = rules_.noAmmoFont, .size = 40, .at = {240, 100}, .fill = redGradient});
  fadeAway(scope_.tweens, *noAmmoText_, {.xScale = 2.1f, .yScale = 0.1f}, 500ms, Ease::inExpo);
  state_.panEnabled = true;
}

}  // namespace game
