// The one source of chance. Its algorithm is fixed (SplitMix64) and it avoids the standard library's
// distributions, which differ between vendors, so a seed gives the same game everywhere.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // A whole number, both bounds included.
  int between(int low, int high);
  // A fraction from `low` up to `high`.
  float real(float low, float high);
  // An opaque colour whose channels are whole numbers between those of the two bounds.
  Color color(Color low, Color high);

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

}  // namespace engine
