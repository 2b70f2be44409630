/*
 * Turns raw finger events into touches and taps. send() keeps one entry in fingers_ from the first
 * event of a touch to its last, and dispatch() picks who hears each event. A listener's reply may
 * make its node the keeper, which then gets the rest directly. When a touch ends without a drag,
 * send() may pass it on to tap(). Listeners can remove nodes at any point, so nodes are held
 * between calls by Ref and tested before use.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/display/Display.h"
#include "engine/time/Duration.h"

namespace engine {
namespace {

constexpr Duration multiTapTime = 300ms;
constexpr float multiTapDistance = 20;

// Answers whether anything in `group` is hit. Plain objects are tested only for the sake of a
// listening group above them.
bool collect(const Group& group, Vec2 groupPoint, bool groupListens, std::vector<Ref<Node>>& found) {
  bool anyHit = false;
  const auto children = group.children();
  // NOLINTNEXTLINE(modernize-loop-convert): Clang 14 cannot compile std::views::reverse
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    Node& node = **child;
    // A plain child of a listening group must be tested, as the group is hit only through its
    // children. With a plain rect under the point, the rect is not added to the list, but its hit
    // adds the group.
    const bool matters = node.listensToFingers() || groupListens;
    if (!node.shows() || (!matters && !node.asGroup())) continue;
    const std::optional<Vec2> point = node.toParent().unapply(groupPoint);
    if (!point) continue;
    if (!(node.asGroup() ? collect(*node.asGroup(), *point, matters, found) : node.contains(*point)))
      continue;
    anyHit = true;
    // Added after the recursion above, so children stand before their group.
    if (node.listensToFingers()) found.emplace_back(node);
  }
  return anyHit;
}

}  // namespace

std::vector<Ref<Node>> listenersUnder(const Group& layer, Vec2 point) {
  std::vector<Ref<Node>> found;
  collect(layer, point, false, found);
  return found;
}

void Input::send(Touch::Phase phase, int finger, Vec2 position) {
  // Stored positions are therefore finite, which cancelAll() relies on: its own calls cannot
  // return here and leave the finger in the map.
  if (!isFinite(position)) return;
  if (phase == Touch::Phase::began) {
    // A finger that comes down again was lifted unheard.
    if (const auto lost = fingers_.find(finger); lost != fingers_.end())
      send(Touch::Phase::cancelled, finger, lost->second.position);
    // The ignored finger gets no entry, so its later events stop at the lookup below.
    if (!multitouch_ && !fingers_.empty()) return;
    fingers_[finger] = {.start = position};
  }
  const auto known = fingers_.find(finger);
  if (known == fingers_.end()) return;

  Finger& state = known->second;
  const Touch touch{.phase = phase, .finger = finger, .position = position, .start = state.start};
  state.position = position;
  // This sticks, so a finger that strays and comes back makes no tap. A drag of (6, 8) has length
  // 10 and just counts. It is set before dispatch(), which hands drags over by it.
  state.dragged = state.dragged || length(touch.drag()) >= tapSlop;
  dispatch(state, touch);
  if (!touch.isOver()) return;

  // Worked out before the erase, which destroys `state`.
  const bool tapped =
      touch.ended() && !state.dragged && (!state.keeper || state.keeperTaps) && !state.inOverlay;
  fingers_.erase(known);
  if (tapped) {
    tap(position);
  } else {
    // A drag or a cancelled touch between two taps starts the count afresh.
    lastTap_.reset();
  }
}

void Input::cancelAll() {
  // Each send() erases its finger, so the first entry is looked up anew every time.
  while (!fingers_.empty()) {
    const auto& [finger, state] = *fingers_.begin();
    send(Touch::Phase::cancelled, finger, state.position);
  }
}

// The focus holder hears the cancels first, as it would have heard the rest of its touch.
void Input::endSceneTouches() {
  // The loop walks a copy because send() erases from fingers_. A finger that a listener has ended
  // meanwhile is unknown to send() and is passed over.
  for (const auto& [finger, state] : std::map(fingers_)) {
    if (!state.inOverlay) send(Touch::Phase::cancelled, finger, state.position);
  }
  releaseFocus();
}

bool Input::isDown(int finger, Vec2 start) const {
  const auto known = fingers_.find(finger);
  return known != fingers_.end() && known->second.start == start;
}

void Input::forgetScene() {
  for (auto& [id, finger] : fingers_) {
    // An empty Ref is not the same as no keeper: dispatch() still stops at it, whereas without a
    // keeper the events would be offered to the new scene.
    if (!finger.inOverlay) finger.keeper = Ref<Node>();
  }
  lastTap_.reset();
}

void Input::dispatch(Finger& finger, const Touch& touch) {
  if (finger.keeper) {
    // The handover comes first, so that the move that made the drag already goes to the new
    // keeper.
    if (finger.yields && finger.dragged) handOverDrag(finger, touch);
    if (Node* keeper = finger.keeper->get()) keeper->touch_(touch);
    return;
  }
  if (touch.began() || finger.inOverlay) {
    // Once the overlay has taken the start, the scene hears nothing of this finger, even if the
    // overlay passes on a later event.
    finger.inOverlay = offerUnder(display_.overlay(), finger, touch) || finger.inOverlay;
    if (finger.inOverlay) return;
  }
  if (Node* holder = focus_.get()) {
    // The answer is not looked at: what the holder passes on does not reach the objects behind it.
    offer(*holder, finger, touch);
  } else {
    offerUnder(display_.sceneLayer(), finger, touch);
  }
}

bool Input::offerUnder(const Group& layer, Finger& finger, const Touch& touch) {
  // The list is complete before the first listener runs, so a node that an earlier listener
  // removed is skipped here.
  return std::ranges::any_of(listenersUnder(layer, touch.position),
                             [&](const Ref<Node>& node) { return node && offer(*node, finger, touch); });
}

bool Input::offer(Node& node, Finger& finger, const Touch& touch) {
  const Reply reply = node.touch_(touch);
  if (reply == Reply::keep || reply == Reply::keepAndTap || reply == Reply::keepUntilDragged) {
    finger.keeper = Ref<Node>(node);
    finger.yields = reply == Reply::keepUntilDragged;
    finger.keeperTaps = reply == Reply::keepAndTap;
  }
  return reply != Reply::pass;
}

// The keeper hears that its touch was cancelled, and the scrolling group that one began.
void Input::handOverDrag(Finger& finger, const Touch& touch) {
  // Cleared before the search, so that a drag with no scrolling group around it is not searched
  // for again at each move.
  finger.yields = false;
  Node* keeper = finger.keeper->get();
  Group* scroller = keeper ? keeper->parent() : nullptr;
  while (scroller && !scroller->takesOverDrags()) scroller = scroller->parent();
  // This also covers a keeper that is gone, so `keeper` is not null below.
  if (!scroller) return;

  keeper->touch_({Touch::Phase::cancelled, touch.finger, touch.position, touch.start});
  finger.keeper = Ref<Node>(*scroller);
  // The keeper's listener may have removed the group. The finger then has a stale keeper, and the
  // rest of its touch is swallowed.
  if (scroller->isRemoved()) return;
  // It begins at the touch's start, not at the current position, so the group can count the whole
  // drag.
  scroller->touch_(
      {.finger = touch.finger, .position = touch.start, .start = touch.start, .handedOver = true});
}

void Input::tap(Vec2 position) {
  // Each tap is compared with the one before it, not with the first, so three quick taps in one
  // place count 1, 2 and 3.
  const bool countsUp = lastTap_ && frame_ - lastTap_->frame <= framesIn(multiTapTime) &&
                        length(position - lastTap_->tap.position) <= multiTapDistance;
  const Tap tap{.position = position, .count = countsUp ? lastTap_->tap.count + 1 : 1};
  lastTap_ = {tap, frame_};
  for (const Ref<Node>& node : listenersUnder(display_.sceneLayer(), position)) {
    if (node && node->tap_(tap)) return;
  }
}

}  // namespace engine
