// What a player could see: each picture, text and shape that is neither hidden nor fully transparent.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"

namespace harness {

struct Sight {
  const engine::Node* node = nullptr;
  engine::Box box{};  // its bounds in the view, which it may lie outside
  float alpha = 1;    // with that of its groups
  engine::Paint fill{};
  std::string image{};  // a picture's file name, without folder
  std::string text{};
};

// Back to front.
std::vector<Sight> sightsOf(const engine::Display& display);

}  // namespace harness
