// All that a scene starts, and that ends with it: its display objects, timers, tweens, listeners,
// sounds, physics and pending answers. The application has one scope of its own, above the scenes.
#pragma once

#include <memory>

#include "engine/audio/Sounds.h"
#include "engine/core/Random.h"
#include "engine/display/Display.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"

namespace engine {

enum class SystemEvent { applicationStart, applicationSuspend, applicationExit };

// What all scopes of one engine share.
struct Devices {
  Display& display;
  Input& input;
  Random& random;
  AudioDevice& audio;
};

class Scope {
 public:
  Scope(const Devices& devices, Group& layer);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Handle onFrame(Action listener);
  // The same, ending when `owner` is removed.
  Handle onFrame(Node& owner, Action listener);
  Handle onSystemEvent(std::function<void(SystemEvent)> listener);

  // Wraps a callback for the outside world, so that an answer that comes too late is dropped.
  template <class Callback>
  auto guard(Callback callback) const {
    return [life = std::weak_ptr(life_), callback = std::move(callback)](const auto&... answer) {
      if (!life.expired()) callback(answer...);
    };
  }

  void setDrawMode(DrawMode mode) { display_.setDrawMode(mode); }

  void announce(SystemEvent event);
  void advanceFrame();

  Group& view;  // the root of the scope's display objects
  Input& input;
  Random& random;
  Timers timers;
  Tweens tweens;
  Sounds sounds;
  PhysicsWorld physics;

 private:
  struct FrameListener : Task {
    Ref<Node> owner;
    Action action;
  };
  struct SystemListener : Task {
    std::function<void(SystemEvent)> action;
  };

  Display& display_;
  TaskList<FrameListener> frameListeners_;
  TaskList<SystemListener> systemListeners_;
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

}  // namespace engine
