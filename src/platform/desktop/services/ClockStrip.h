// The status bar: a translucent strip with the time. It takes no touches, and starts hidden.
#pragma once

#include "engine/display/Text.h"
#include "engine/scene/Scope.h"
#include "platform/desktop/Computer.h"
#include "platform/services/StatusBar.h"

namespace platform {

class ClockStrip : public StatusBar {
 public:
  ClockStrip(engine::Scope& application, engine::Vec2 viewSize, const Computer& computer);

  void showTranslucent() override;
  void hide() override { strip_.hide(); }

 private:
  void tellTime();

  const Computer& computer_;
  engine::Group& strip_;
  engine::Text& time_;
};

}  // namespace platform
