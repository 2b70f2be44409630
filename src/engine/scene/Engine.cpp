/*
 * Passes system events and frames first to the application's scope, then to the current scene's,
 * if there is one.
 */
#include "engine/scene/Engine.h"

namespace engine {

Engine::Engine(Vec2 viewSize, Metrics& metrics, AudioDevice& audio, std::uint64_t seed)
    : display_(viewSize, metrics), random_(seed), devices_{display_, input_, random_, audio} {}

void Engine::announce(SystemEvent event) {
  application_.announce(event);
  if (Scope* scope = scenes_.currentScope()) scope->announce(event);
}

void Engine::advanceFrame() {
  // Comes before the scopes advance, so a new scene already runs in this frame.
  scenes_.carryOutChange();
  application_.advanceFrame();
  if (Scope* scope = scenes_.currentScope()) scope->advanceFrame();
  display_.freeRemoved();
  input_.advanceFrame();
  ++frame_;
}

}  // namespace engine
