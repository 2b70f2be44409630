// What the game has asked of the outside, in order.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace harness {

using Json = nlohmann::json;

class CallLog {
 public:
  void record(std::string_view call, Json arguments = Json::object()) {
    arguments["call"] = call;
    calls_.push_back(std::move(arguments));
  }
  // The calls since the last time.
  std::vector<Json> take() { return std::exchange(calls_, {}); }

 private:
  std::vector<Json> calls_;
};

}  // namespace harness
