// Where diagnostic lines go.
#pragma once

#include <ostream>
#include <string_view>

namespace platform {

class Console {
 public:
  explicit Console(std::ostream& out) : out_(out) {}

  void print(std::string_view line) { out_ << line << '\n' << std::flush; }

 private:
  std::ostream& out_;
};

}  // namespace platform
