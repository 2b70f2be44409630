// A game showing an empty scene, for tests of the engine to build in.
#pragma once

#include "support/TestGame.h"

namespace test {

class Sandbox : public TestGame {
 public:
  Sandbox() {
    engine().scenes().add(name, [](Scope&) { return std::make_unique<Scene>(); });
    engine().scenes().change(name);
    engine().scenes().carryOutChange();
    takeCalls();
  }

  static constexpr std::string_view name = "Sandbox";

  Group& view() const { return scope().view; }
  Rect& rect(Box box) const { return view().add<Rect>({.box = box}); }
};

}  // namespace test
