// A callback that may replace or clear itself while it runs.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

using Action = std::function<void()>;

template <class Signature>
class Listener;

template <class Result, class... Args>
class Listener<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  void set(Function function) {
    function_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
  }
  explicit operator bool() const { return function_ != nullptr; }

  // With no function set, the answer is a value-initialised Result.
  Result operator()(Args... args) const {
    const auto running = function_;
    return running ? (*running)(args...) : Result();
  }

 private:
  std::shared_ptr<Function> function_;
};

}  // namespace engine
