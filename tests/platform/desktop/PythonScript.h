// One of the scripts in this folder, running beside a test: a witness that shares no code with the game.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Owned.h"

namespace test {

class PythonScript {
 public:
  // The argument is a path of the test's own making.
  PythonScript(std::string_view script, const std::string& argument)
      : output_(::popen(fmt::format(R"(python3 "{}/tests/platform/desktop/{}" "{}")", KRUMHOLT_SOURCE_DIR,
                                    script, argument)
                            .c_str(),
                        "r")) {
    if (!output_) throw std::runtime_error("cannot start python3");
  }

  // Waits for the next line that it prints.
  std::string readLine() {
    std::string line;
    for (int byte = 0; (byte = std::fgetc(output_.get())) != EOF && byte != '\n';)
      line += static_cast<char>(byte);
    return line;
  }

 private:
  engine::Owned<std::FILE, ::pclose> output_;
};

}  // namespace test
