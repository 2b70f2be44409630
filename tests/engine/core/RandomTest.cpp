#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, ReachesBothBoundsAndNothingBeyond) {
  Random random(7);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(random.between(-1, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
}

// Recorded games depend on the sequence. The figure is SplitMix64's published first output for seed 0.
TEST(Random, KeepsItsAlgorithm) { EXPECT_EQ(Random(0).between(0, 0xffffff), 0xe220a8397b1dcdaf & 0xffffff); }

}  // namespace
}  // namespace engine
