// A sheet's button: a labelled key that sinks under the finger and acts when released on it.
#pragma once

#include <string_view>

#include "engine/display/Group.h"

namespace platform {

class SheetButton : public engine::Group {
 public:
  struct Def {
    std::string_view label{};
    engine::Box box{};
    bool standsOut = false;
  };
  SheetButton(engine::Display& display, const Def& def, engine::Action onRelease);
};

}  // namespace platform
