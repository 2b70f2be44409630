// A frame whose content follows a dragging finger, and that reports which way each drag went.
//
// It does not clip, and it scrolls as far as its content really reaches. Its controls take touches
// wherever they lie; it takes others only inside its frame, and of those, one that never drags is
// still a tap for whatever lies under it. A drag that starts on one of its buttons becomes a swipe and
// presses nothing; a slider keeps its own drag.
#pragma once

#include <optional>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace engine {

// The way that the finger went.
enum class Swipe { up, down, left, right };

class ScrollView : public Group {
 public:
  struct Def {
    Box frame{};  // the view's position is this box's top-left corner
    bool scrollsAcross = false;
    bool scrollsDown = false;
  };
  ScrollView(Display& display, const Def& def);

  // What scrolls. At first its origin lies on the frame's top-left corner. It moves just far enough
  // to bring each of its edges into the frame.
  Group& content() { return content_; }
  // Once for each drag, as soon as it is long enough to tell.
  void onSwipe(std::function<void(Swipe)> listener) { swipe_.set(std::move(listener)); }

  bool takesOverDrags() const override { return true; }

 private:
  struct Drag {
    int finger = 0;
    Vec2 last{};
    bool reported = false;
  };

  Reply follow(const Touch& touch);
  void scrollBy(Vec2 step);

  bool scrollsAcross_;
  bool scrollsDown_;
  Rect& frame_;
  Group& content_;
  std::optional<Drag> drag_;
  Listener<void(Swipe)> swipe_;
};

}  // namespace engine
