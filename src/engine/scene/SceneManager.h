// Shows one scene at a time, and builds it from scratch on every entry.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Scope.h"

namespace engine {

// A scene's constructor builds it in the scope it is given. The end of that scope is its `clean`.
class Scene {
 public:
  Scene() = default;
  virtual ~Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>(Scope&)>;

  explicit SceneManager(const Devices& devices) : devices_(devices) {}

  void add(std::string_view name, Factory factory);
  // The change is carried out between events, never inside the handler that asks for it. Of several
  // requests made before that, the first wins.
  void change(std::string_view name);
  bool isChanging() const { return requested_.has_value(); }
  void carryOutChange();
  // Ends the scene on screen and shows none.
  void leave();

  const std::string& currentName() const { return currentName_; }
  // Both null until the first change.
  Scene* currentScene() const { return scene_.get(); }
  Scope* currentScope() const { return scope_.get(); }

 private:
  Devices devices_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::optional<std::string> requested_;
  std::string currentName_;
  std::unique_ptr<Scope> scope_;
  std::unique_ptr<Scene> scene_;  // after its scope, so that it ends first
};

}  // namespace engine
