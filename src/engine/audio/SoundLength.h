// How long a sound file plays, known without a sound device.
#pragma once

#include <filesystem>

#include "engine/time/Duration.h"

namespace engine {

// Throws a ResourceError if the file is missing or is no WAV file.
Duration soundLength(const std::filesystem::path& file);

}  // namespace engine
