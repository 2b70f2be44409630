// Carries each finger's events to the objects that should hear them, and makes taps of them.
//
// An event goes to the object that keeps its touch, else to the one that holds the focus, else from
// front to back through the objects under it, each group after its children, until one takes it.
// The overlay has the first say on a new touch, whatever holds the focus.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/display/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
 public:
  explicit Input(Display& display) : display_(display) {}

  void send(Touch::Phase phase, int finger, Vec2 position);
  // Cancels every touch in progress, as when the window is lost.
  void cancelAll();
  // The same for those that the overlay did not take, and the focus is released: the scene hears no
  // more of any finger that is down, as when the overlay covers it or its play is decided.
  void endSceneTouches();
  void advanceFrame() { ++frame_; }
  // The touches in progress belonged to a scene that is gone: the next scene hears nothing of them.
  void forgetScene();

  // Whether the finger is down, in the touch that began at `start`. Its last event has been heard once
  // it is not.
  bool isDown(int finger, Vec2 start) const;

  // Until then a second finger is ignored.
  void enableMultitouch() { multitouch_ = true; }
  // The focus holder gets every touch, wherever it lies, until the focus is released.
  void setFocus(Node& node) { focus_ = node; }
  void releaseFocus() { focus_ = {}; }

 private:
  struct Finger {
    Vec2 start{};
    Vec2 position{};
    bool dragged = false;
    std::optional<Ref<Node>> keeper{};  // a keeper that has been removed swallows the rest
    bool yields = false;
    bool keeperTaps = false;
    bool inOverlay = false;
  };
  struct LastTap {
    Tap tap{};
    long frame = 0;
  };

  void dispatch(Finger& finger, const Touch& touch);
  static bool offerUnder(const Group& layer, Finger& finger, const Touch& touch);
  static bool offer(Node& node, Finger& finger, const Touch& touch);
  static void handOverDrag(Finger& finger, const Touch& touch);
  void tap(Vec2 position);

  Display& display_;
  std::map<int, Finger> fingers_;
  Ref<Node> focus_;
  std::optional<LastTap> lastTap_;
  long frame_ = 0;
  bool multitouch_ = false;
};

// The showing nodes with a touch or tap listener that lie under `point`, in the order they are asked.
std::vector<Ref<Node>> listenersUnder(const Group& layer, Vec2 point);

}  // namespace engine
