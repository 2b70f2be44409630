// The two ways out to the web: a request of the game's own, and a page opened for the player.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

class Http {
 public:
  using Answered = std::function<void(bool isError)>;

  virtual ~Http() = default;

  // Returns at once. The answer comes between events, on the game's thread.
  virtual void get(std::string_view url, Answered answered) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;

  virtual void openUrl(std::string_view url) = 0;
};

}  // namespace platform
