// A seeded monkey that plays the whole game: taps, drags, second fingers, cancels and suspends, aimed
// mostly at things that take touches.
#pragma once

#include <cstdint>

namespace stress {

inline constexpr long framesPerMonkeyRound = 10'000;

// One launch of the game. The seed also chooses the platform, the language and the settings.
void monkeyRound(std::uint64_t seed);

}  // namespace stress
