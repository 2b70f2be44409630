// A letter as the text of an .eml file, marked unsent so that a mail program opens it for editing.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/services/Sheets.h"

namespace platform {

// `attached` is the content of the letter's attachment. Without it the letter goes alone.
std::string mimeDraft(const Letter& letter, const std::optional<std::string>& attached, const std::tm& date);

}  // namespace platform
