/*
 * Hands the pacer invented points in time, so that seconds of play are checked without waiting for
 * them.
 */
#include <gtest/gtest.h>

#include "platform/desktop/FramePacer.h"

namespace test {
namespace {

using platform::FramePacer;
using namespace std::chrono_literals;

constexpr FramePacer::Clock::time_point start{};

TEST(FramePacer, KeepsSixtyFramesASecondOnAnyDisplay) {
  // Ten seconds at sixty frames make 600, whether a refresh is shorter than a frame, as at 4 ms,
  // or spans three, as at 50 ms.
  for (const auto refresh : {4ms, 13ms, 20ms, 50ms}) {
    FramePacer pacer(start);
    long frames = 0;
    for (auto now = start; now <= start + 10s; now += refresh) frames += pacer.takeDueFrames(now);
    EXPECT_NEAR(frames, 600, 2) << refresh.count();
  }
}

TEST(FramePacer, DoesNotRaceAfterAHitch) {
  FramePacer pacer(start);
  // A minute's pause would owe 3,600 frames. The excess is dropped and not carried over, so 1 ms
  // later nothing is due and 17 ms later one frame is.
  EXPECT_EQ(pacer.takeDueFrames(start + 1min), FramePacer::mostAtOnce);
  EXPECT_EQ(pacer.takeDueFrames(start + 1min + 1ms), 0);
  EXPECT_EQ(pacer.takeDueFrames(start + 1min + 17ms), 1);
}

}  // namespace
}  // namespace test
