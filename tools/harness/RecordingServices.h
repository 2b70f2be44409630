// The outside services in a form that notes every call, and lets a test give the answers.
#pragma once

#include <memory>

#include "harness/CallLog.h"
#include "platform/Services.h"

namespace harness {

class RecordingServices {
 public:
  explicit RecordingServices(CallLog& log);
  ~RecordingServices();

  const platform::Services& services() const { return services_; }

  // Each answers the oldest open request, and throws when there is none.
  void answerAlert(int button);
  void answerHttp(bool isError);
  void reportAd(const platform::AdEvent& event);

 private:
  struct Recorders;

  std::unique_ptr<Recorders> recorders_;
  platform::Services services_;
};

}  // namespace harness
