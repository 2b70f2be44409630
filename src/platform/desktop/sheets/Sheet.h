// What a sheet says and offers, apart from how it looks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Listener.h"

namespace platform {

struct Sheet {
  // A line of a ranked list.
  struct Row {
    std::string value{};
    std::string remark{};
  };
  struct Button {
    std::string label{};
    engine::Action action{};
    bool closes = true;
  };

  // From top to bottom. Whatever is empty takes no room.
  std::string title{};
  std::string message{};
  std::string quotation{};  // set apart in a box: a post, an address, a path
  std::vector<Row> rows{};
  std::string footnote{};
  std::vector<Button> buttons{};  // the first stands out
};

}  // namespace platform
