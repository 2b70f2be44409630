// The outside services in a form that notes every call and passes it on to the desktop's own, which
// work on a pretend computer. So their sheets show, and a test can give the answers.
#pragma once

#include <memory>

#include "harness/CallLog.h"
#include "harness/PretendComputer.h"
#include "platform/Services.h"
#include "platform/SystemInfo.h"

namespace harness {

class RecordingServices {
 public:
  RecordingServices(CallLog& log, engine::Engine& engine, platform::Files& files,
                    const platform::SystemInfo& system);
  ~RecordingServices();

  const platform::Services& services() const;
  // The services behind the recorders, and what they have done outside the game.
  const platform::Services& desktop() const;
  PretendComputer& computer() { return computer_; }

  // Presses that button of the alert on screen, counting from 1. Throws when no alert is open.
  void answerAlert(int button);
  // Answers the oldest open request. Throws when there is none.
  void answerHttp(bool isError) { computer_.answerHttp(isError); }
  void reportAd(const platform::AdEvent& event);

 private:
  struct Recorders;

  PretendComputer computer_;
  std::unique_ptr<Recorders> recorders_;
};

}  // namespace harness
