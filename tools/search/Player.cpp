/*
 * Tries out plans in a single game that is reused from trial to trial. play enters the level,
 * makes the pan and then the throws, and has watch follow the hammer frame by frame after each
 * throw. It returns the best trial, whose plan is cut off after the throw that earned it. Throws
 * stop as soon as isInPlay says that the stage is over.
 */
#include "search/Player.h"

#include <algorithm>

#include "game/mechanics/BodyName.h"
#include "game/shell/Settings.h"

namespace search {
namespace {

using namespace engine;

constexpr int longestFlight = 480;
constexpr float restingSpeed = 4;  // pixels a second
constexpr int framesToRest = 40;
constexpr float hopelessDrop = 700;  // pixels below the target

// Searches from the back, which finds the newest because bodies are taken to be listed in order of
// creation. Gives an empty Ref if no body has the name.
Ref<Node> newestBody(const Scope& scope, std::string_view myName) {
  const std::vector<const Body*> bodies = scope.physics.bodies();
  const auto newest = std::find_if(bodies.rbegin(), bodies.rend(),
                                   [&](const Body* body) { return body->node().myName == myName; });
  if (newest == bodies.rend()) return {};
  return (*newest)->node();
}

// Clamping keeps the nearest point on the stretch. From (0,0) to (10,0), the point (13,4) has a
// share of 1.3, cut to 1, and so a distance of 5. A stretch without length counts as its start.
float distanceToStretch(Vec2 point, Vec2 start, Vec2 end) {
  const Vec2 along = end - start;
  const Vec2 offset = point - start;
  const float squared = along.x * along.x + along.y * along.y;
  const float share = squared > 0 ? (offset.x * along.x + offset.y * along.y) / squared : 0;
  return length(offset - along * std::clamp(share, 0.0f, 1.0f));
}

}  // namespace

Player::Player() : firstRunSettings_(platform::readFile(game_.document(game::settingsFile))) {}

// A level plays the same however it was reached, so one game serves every trial. All that a trial can
// leave behind is a pickup's key.
void Player::enter(const Level& level) {
  const std::filesystem::path settings = game_.document(game::settingsFile);
  // Written back only when the content differs, so a trial that left the file alone costs no
  // write.
  if (firstRunSettings_ && platform::readFile(settings) != firstRunSettings_) {
    if (const auto error = platform::replaceFile(settings, *firstRunSettings_))
      throw std::system_error(error);
  }
  game_.takeCalls();
  game_.takeConsole();
  if (level.kind == Level::Kind::stage) {
    game_.stage(level.number);
  } else {
    game_.slot(level.number);
  }
}

std::vector<Stance> Player::survey(const Level& level) {
  enter(level);
  return stancesOf(game_);
}

// A pickup's popup ends a trial too: a solution does nothing but throw.
bool Player::isInPlay() const {
  const std::optional<game::PlayStatus> status = game_.status();
  return status && status->result == game::Outcome::none && game_.scope().physics.isRunning();
}

Trial Player::play(const Level& level, const Plan& plan) {
  enter(level);
  if (plan.pan) {
    game_.frames(plan.pan->wait);
    game_.drag(plan.pan->from, plan.pan->to, plan.pan->frames);
  }
  // The first wait is spent here; a later throw's wait is spent in watch, as the time the throw
  // before it is followed.
  game_.frames(plan.throws.front().wait);

  Trial best{.plan = plan};
  for (auto drag = plan.throws.begin(); drag != plan.throws.end() && isInPlay(); ++drag) {
    game_.drag(drag->from, drag->to, drag->frames);
    // A hammer that brushes the mitt as it is called back clears the stage, but proves no throw.
    if (!isInPlay()) break;
    const auto next = std::next(drag);
    // The last throw has no successor to set a limit, so watch decides for itself when it is over.
    Trial trial = watch(level, next == plan.throws.end() ? std::nullopt : std::optional(next->wait));
    trial.plan = {.pan = plan.pan, .throws = {plan.throws.begin(), next}};
    // A win replaces the best whatever its distance. Otherwise only a strictly nearer throw does,
    // so a tie keeps the shorter plan.
    if (trial.won || trial.nearest < best.nearest) best = std::move(trial);
  }
  return best;
}

Trial Player::watch(const Level& level, std::optional<int> frames) {
  const bool inEditor = level.kind == Level::Kind::slot;
  const Ref<Node> target =
      newestBody(game_.scope(), inEditor ? game::BodyName::catcher : game::BodyName::mitt);
  const Ref<Node> hammer = newestBody(game_.scope(), game::BodyName::ball);
  Trial trial;
  if (!hammer || !target) return trial;

  for (int resting = 0; trial.flight < frames.value_or(longestFlight);) {
    const Vec2 before = hammer->position();
    game_.frames(1);
    ++trial.flight;
    // Asked again after each frame, because the frame may have removed either node.
    if (!hammer || !target) break;
    // Measures against the whole stretch covered in this frame, so a fast hammer that passes the
    // target between two frames still counts as near.
    trial.nearest =
        std::min(trial.nearest, distanceToStretch(target->position(), before, hammer->position()));
    if (!isInPlay()) break;

    resting = length(hammer->body()->linearVelocity()) < restingSpeed ? resting + 1 : 0;
    // Ends early only when no wait was given; otherwise the next throw would come sooner than the
    // plan says. Rest means 41 slow frames in a row, since one fast frame sets the count back to
    // 0.
    if (!frames && (resting > framesToRest || hammer->y() > target->y() + hopelessDrop)) break;
  }
  trial.won = game_.status().value_or(game::PlayStatus{}).result == game::Outcome::cleared;
  return trial;
}

}  // namespace search
