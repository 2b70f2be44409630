// The mail composer: writes the letter as a draft, hands that to the player's mail program and shows
// where it is, since the program may be missing or slow to start.
#pragma once

#include <filesystem>

#include "platform/desktop/services/Desk.h"
#include "platform/services/Sheets.h"

namespace platform {

class DraftMail : public Mail {
 public:
  explicit DraftMail(const Desk& desk) : desk_(desk) {}

  void compose(const Letter& letter) override;

 private:
  const Desk& desk_;
};

// Among the documents, named after the attachment: "Drafts/Edit03.eml".
std::filesystem::path draftPath(const Files& files, const Letter& letter);

}  // namespace platform
