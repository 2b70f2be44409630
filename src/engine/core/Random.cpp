/*
 * Each draw steps one shared 64-bit state and scrambles it, so results depend on the seed and on
 * the order of calls.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::between(int low, int high) {
  // Widened first, because the full int range has 2^32 values. `high` must not lie below `low`.
  // For 1 to 6 the count is 6, and a draw of 20 gives 1 + 20 % 6 = 3.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::real(float low, float high) {
  const float unit = static_cast<float>(next() >> 40) * 0x1p-24f;  // the 24 bits that a float holds
  return low + (high - low) * unit;
}

Color Random::color(Color low, Color high) {
  const auto channel = [this](float from, float to) {
    return static_cast<float>(between(static_cast<int>(from), static_cast<int>(to)));
  };
  // Braces evaluate from left to right, so red, green and blue take their draws in a fixed order.
  return {channel(low.r, high.r), channel(low.g, high.g), channel(low.b, high.b)};
}

std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

}  // namespace engine
