/*
 * Probes the opened level on a grid of points, asking at each which node would hear a finger
 * first, to find where the pitcher's circle can be gripped. stancesOf lets the camera settle,
 * records the grips, then may pan once and record them again in the new view. It moves the game on
 * as it goes, so the order matters: the first wait counts from where the game was handed over, the
 * second from the end of the pan.
 */
#include "search/Stance.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display/Shapes.h"

namespace search {
namespace {

using namespace engine;
using harness::HeadlessGame;

constexpr int firstLook = 40;  // frames that a person needs before the first touch
constexpr int longestOpening = 300;
constexpr int panFrames = 20;
constexpr int pauseAfterPan = 10;
constexpr float gridStep = 6;
constexpr float smallestTouchCircle = 100;
constexpr Vec2 roomyPlace{280, 150};  // of the circle's centre: a full pull fits to its left and below
constexpr float fullPull = 300;

const Node* firstToHear(const HeadlessGame& game, Vec2 point) {
  const Display& display = game.engine().display();
  // Any listener in the overlay hides the scene at this point, which then counts as neither circle
  // nor backdrop.
  if (!listenersUnder(display.overlay(), point).empty()) return nullptr;
  const auto listeners = listenersUnder(display.sceneLayer(), point);
  return listeners.empty() ? nullptr : listeners.front().get();
}

bool isTouchCircle(const Node* node) {
  const auto* circle = dynamic_cast<const Circle*>(node);
  return circle && circle->radius() >= smallestTouchCircle;
}

// The play scene's backdrop, or the editor's whole world.
bool isBackdrop(const Node* node) { return node && (node->asGroup() || node->size().y > 10 * reach.height); }

std::vector<Vec2> pointsOn(const HeadlessGame& game, bool (*wanted)(const Node*)) {
  std::vector<Vec2> points;
  for (int column = 0; column * gridStep <= reach.width; ++column) {
    for (int row = 0; row * gridStep <= reach.height; ++row) {
      const Vec2 point{reach.left + column * gridStep, reach.top + row * gridStep};
      if (wanted(firstToHear(game, point))) points.push_back(point);
    }
  }
  return points;
}

Box touchCircleOf(const HeadlessGame& game) {
  const std::vector<Vec2> grips = pointsOn(game, isTouchCircle);
  return grips.empty() ? Box{} : firstToHear(game, grips.front())->boundsInView();
}

// Steps until the circle's box is the same in two frames running, or gives up at 300. The width of
// -1 is meant to match no real box, so that at least one step is made: with a still camera the
// wait goes from 39 to 40 and ends there.
int waitForCamera(HeadlessGame& game) {
  game.frames(firstLook - 1);
  int waited = firstLook - 1;
  for (Box before{.width = -1}; before != touchCircleOf(game) && waited < longestOpening; ++waited) {
    before = touchCircleOf(game);
    game.frames(1);
  }
  return waited;
}

// Starts on the backdrop to the right of the circle, which the finger then never crosses, even where
// the camera stops at its bounds.
std::optional<Drag> panForRoom(const HeadlessGame& game, int wait) {
  const Box circle = touchCircleOf(game);
  if (circle.right() > reach.left + fullPull) return std::nullopt;
  for (const Vec2 from : pointsOn(game, isBackdrop)) {
    // The finger moves as far as the circle's centre has to: with the centre at (200, 150), a drag
    // from x = 400 aims for x = 480. Past the right edge x is cut back and the pan falls short,
    // but y is not cut, so a point too high or low is passed over.
    const Vec2 wish = from + roomyPlace - circle.centre();
    const Vec2 to{std::round(std::min(wish.x, reach.right())), std::round(wish.y)};
    const bool clearOfHud = std::min(from.y, to.y) > reach.height / 4;
    if (from.x > circle.right() + gridStep && clearOfHud && reach.contains(to))
      return Drag{.wait = wait, .from = from, .to = to, .frames = panFrames};
  }
  return std::nullopt;
}

}  // namespace

std::vector<Stance> stancesOf(HeadlessGame& game) {
  const int opening = waitForCamera(game);
  std::vector<Stance> stances{{.wait = opening, .grips = pointsOn(game, isTouchCircle)}};
  if (const std::optional<Drag> pan = panForRoom(game, opening)) {
    game.drag(pan->from, pan->to, pan->frames);
    stances.push_back({.pan = pan, .wait = pauseAfterPan, .grips = pointsOn(game, isTouchCircle)});
  }
  std::erase_if(stances, [](const Stance& stance) { return stance.grips.empty(); });
  if (stances.empty()) throw std::runtime_error("the pitcher is out of reach");
  return stances;
}

}  // namespace search
