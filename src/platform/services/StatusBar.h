// The strip with the time at the top of the screen. Its state outlasts scenes.
#pragma once

namespace platform {

class StatusBar {
 public:
  virtual ~StatusBar() = default;

  virtual void showTranslucent() = 0;
  virtual void hide() = 0;
};

}  // namespace platform
