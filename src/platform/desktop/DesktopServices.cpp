/*
 * Builds the desktop's services and gathers references to them in one Services; only the network
 * comes from the computer.
 */
#include "platform/desktop/DesktopServices.h"

namespace platform {

// Members are built in the order the header declares them: sheets_ and notices_ before the desk_
// that is given them, and services_ last, once all it refers to exists.
DesktopServices::DesktopServices(engine::Engine& engine, Computer& computer, Files& files,
                                 const SystemInfo& system)
    : statusBar_(engine.application(), engine.display().viewSize(), computer),
      sheets_(engine.application(), engine.display().viewSize()),
      notices_(engine.application(), engine.display().viewSize()),
      desk_{.computer = computer, .files = files, .system = system, .sheets = sheets_, .notices = notices_},
      webPopup_(files),
      services_{.ads = ads_,
                .mediation = mediation_,
                .webPopup = webPopup_,
                .http = computer.network(),
                .browser = browser_,
                .alerts = alerts_,
                .share = share_,
                .mail = mail_,
                .leaderboard = leaderboard_,
                .statusBar = statusBar_} {}

}  // namespace platform
