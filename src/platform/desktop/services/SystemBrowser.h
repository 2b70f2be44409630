// Opens a page in the player's own browser, or says why not.
#pragma once

#include "platform/desktop/services/Desk.h"
#include "platform/services/Web.h"

namespace platform {

class SystemBrowser : public Browser {
 public:
  explicit SystemBrowser(const Desk& desk) : desk_(desk) {}

  void openUrl(std::string_view url) override;

 private:
  const Desk& desk_;
};

}  // namespace platform
