// Sharing without an account anywhere: the player copies the post and pastes it where they like.
#pragma once

#include "platform/desktop/services/Desk.h"
#include "platform/services/Sheets.h"

namespace platform {

class ClipboardShare : public Share {
 public:
  explicit ClipboardShare(const Desk& desk) : desk_(desk) {}

  void show(const Post& post) override;

 private:
  const Desk& desk_;
};

}  // namespace platform
