/*
 * Turns an alert into a sheet for the queue, with one button per label that reports its own number
 * to the caller.
 */
#include "platform/desktop/services/AlertSheet.h"

namespace platform {

void AlertSheet::show(const Alert& alert, Clicked clicked) {
  Sheet sheet{.title = alert.title, .message = alert.message};
  // Without a button the sheet would never close.
  const std::vector<std::string> labels =
      alert.buttons.empty() ? std::vector<std::string>{"OK"} : alert.buttons;
  int number = 0;
  for (const std::string& label : labels) {
    // The numbers count from 1: of "Yes" and "No", the second reports 2.
    const auto report = [clicked, button = ++number] {
      if (clicked) clicked(button);
    };
    sheet.buttons.push_back({.label = label, .action = report});
  }
  sheets_.show(std::move(sheet));
}

}  // namespace platform
