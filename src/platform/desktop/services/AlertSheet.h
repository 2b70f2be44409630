// The alert, as a sheet.
#pragma once

#include "platform/desktop/sheets/SheetQueue.h"
#include "platform/services/Sheets.h"

namespace platform {

class AlertSheet : public Alerts {
 public:
  explicit AlertSheet(SheetQueue& sheets) : sheets_(sheets) {}

  void show(const Alert& alert, Clicked clicked) override;

 private:
  SheetQueue& sheets_;
};

}  // namespace platform
