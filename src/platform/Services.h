// Everything outside that a phone supplies. A scene wraps its callbacks in Scope::guard, so that an
// answer never reaches a scene that has been left.
#pragma once

#include "platform/services/Advertising.h"
#include "platform/services/Sheets.h"
#include "platform/services/StatusBar.h"
#include "platform/services/Web.h"

namespace platform {

struct Services {
  Ads& ads;
  AdMediation& mediation;
  WebPopup& webPopup;
  Http& http;
  Browser& browser;
  Alerts& alerts;
  Share& share;
  Mail& mail;
  Leaderboard& leaderboard;
  StatusBar& statusBar;
};

}  // namespace platform
