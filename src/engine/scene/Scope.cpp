/*
 * Ties a scope's view, timers, tweens, listeners and physics together, and advances them in a
 * fixed order each frame.
 */
#include "engine/scene/Scope.h"

namespace engine {

Scope::Scope(const Devices& devices, Group& layer)
    : view(layer.addGroup()),
      input(devices.input),
      random(devices.random),
      sounds(devices.audio, timers),
      display_(devices.display) {}

Scope::~Scope() {
  // The destructor's body runs before members are destroyed, so timers, tweens and listeners still
  // exist while the view goes.
  view.remove();
  display_.freeRemoved();
}

Handle Scope::onFrame(Action listener) { return onFrame(view, std::move(listener)); }

Handle Scope::onFrame(Node& owner, Action listener) {
  return frameListeners_.add({{}, owner, std::move(listener)});
}

Handle Scope::onSystemEvent(std::function<void(SystemEvent)> listener) {
  return systemListeners_.add({{}, std::move(listener)});
}

void Scope::announce(SystemEvent event) {
  systemListeners_.run([event](SystemListener& listener) { listener.action(event); });
}

void Scope::advanceFrame() {
  timers.advanceFrame();
  tweens.advanceFrame();
  frameListeners_.run([](FrameListener& listener) {
    // A listener whose owner is gone is marked as ended instead of being called.
    listener.ended = !listener.owner;
    if (!listener.ended) listener.action();
  });
  physics.advanceFrame();
}

}  // namespace engine
