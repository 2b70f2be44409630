// Feeds damaged settings, score and stage files to the scenes that load them, and plays on.
#pragma once

#include <cstdint>

namespace stress {

inline constexpr int inputsPerFuzzRound = 100;

void fuzzRound(std::uint64_t seed);

}  // namespace stress
