// The desktop's form of every outside service. Each is small and honest: none pretends to have
// reached a network that it has not.
//
//   ThisComputer computer(engine.application());
//   DesktopServices desktop(engine, computer, files, system);
//   game::Game game(engine, {..., .services = desktop.services(), ...});
#pragma once

#include "engine/scene/Engine.h"
#include "platform/Services.h"
#include "platform/desktop/services/AlertSheet.h"
#include "platform/desktop/services/ClipboardShare.h"
#include "platform/desktop/services/ClockStrip.h"
#include "platform/desktop/services/DraftMail.h"
#include "platform/desktop/services/IdleAdvertising.h"
#include "platform/desktop/services/LocalLeaderboard.h"
#include "platform/desktop/services/SystemBrowser.h"

namespace platform {

class DesktopServices {
 public:
  // All four must outlast the services, and the engine must not advance after them.
  DesktopServices(engine::Engine& engine, Computer& computer, Files& files, const SystemInfo& system);
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  const Services& services() const { return services_; }
  SheetQueue& sheets() { return sheets_; }

 private:
  // These three draw, from back to front.
  ClockStrip statusBar_;
  SheetQueue sheets_;
  Notices notices_;

  Desk desk_;
  IdleAds ads_;
  IdleMediation mediation_;
  IdleWebPopup webPopup_;
  SystemBrowser browser_{desk_};
  AlertSheet alerts_{sheets_};
  ClipboardShare share_{desk_};
  DraftMail mail_{desk_};
  LocalLeaderboard leaderboard_{desk_};
  Services services_;
};

}  // namespace platform
