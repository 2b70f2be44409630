// What the desktop's environment variables and the executable's place say in place of a phone's own
// settings.
#pragma once

#include <functional>
#include <string>

#include "platform/Files.h"
#include "platform/SystemInfo.h"

namespace platform {

// A variable's value, empty when it is unset.
using Environment = std::function<std::string(const char* name)>;

std::string processEnvironment(const char* name);

// The player's directories follow XDG, and none is made until something is written to it. Throws a
// ResourceError when the resources lie neither where a build nor where an installation puts them.
Directories desktopDirectories(const Environment& environment = processEnvironment);

// The interface's language is that of messages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), the locale's
// that of everything else (LC_ALL, LANG).
SystemInfo desktopSystemInfo(const Environment& environment = processEnvironment);

}  // namespace platform
