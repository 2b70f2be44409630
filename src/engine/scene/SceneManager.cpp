/*
 * Keeps scene factories by name and holds a requested change until carryOutChange ends the old
 * scene and builds the new one.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>
#include <utility>

namespace engine {

void SceneManager::add(std::string_view name, Factory factory) {
  factories_[std::string(name)] = std::move(factory);
}

void SceneManager::change(std::string_view name) {
  if (!factories_.contains(name)) throw std::invalid_argument("there is no scene named " + std::string(name));
  if (!requested_) requested_ = name;
}

void SceneManager::carryOutChange() {
  if (!requested_) return;
  leave();
  // Emptied before the factory runs, so a scene may ask for another change while it is being
  // built.
  currentName_ = *std::exchange(requested_, std::nullopt);
  scope_ = std::make_unique<Scope>(devices_, devices_.display.sceneLayer());
  scene_ = factories_.at(currentName_)(*scope_);
}

void SceneManager::leave() {
  scene_.reset();
  scope_.reset();
  currentName_.clear();
  devices_.input.forgetScene();
}

}  // namespace engine
