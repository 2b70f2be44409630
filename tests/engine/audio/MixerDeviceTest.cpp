#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/MixerDevice.h"
#include "support/TestGame.h"

namespace test {
namespace {

constexpr int allChannels = -1;
constexpr int onlyAsk = -1;

// On a computer whose sound device cannot be opened.
class MixerDeviceTest : public testing::Test {
 protected:
  MixerDeviceTest() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "broken", SDL_HINT_OVERRIDE);
    device.emplace(Resources(harness::resourceDirectory()));
  }

  std::optional<MixerDevice> device;
};

TEST_F(MixerDeviceTest, PlaysManySoundsAtOnceAllUnderTheMasterVolume) {
  device->play("click.wav", std::nullopt);
  EXPECT_EQ(Mix_Volume(allChannels, onlyAsk), MIX_MAX_VOLUME / 2);
  device->setMasterVolume(0);
  device->loop("bgm.wav");
  for (int i = 0; i < 100; ++i) device->play("bgm.wav", std::nullopt);
  EXPECT_GE(Mix_Playing(allChannels), 24);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Volume(allChannels, onlyAsk) + Mix_VolumeMusic(onlyAsk), 0);

  device->stopAll();
  EXPECT_EQ(Mix_Playing(allChannels) + Mix_PlayingMusic(), 0);
}

TEST_F(MixerDeviceTest, KnowsASoundsLengthAndNamesAMissingOne) {
  EXPECT_THAT(device->lengthOf("bgm.wav"), testing::AllOf(testing::Ge(30s), testing::Le(40s)));
  const auto namesIt = testing::ThrowsMessage<ResourceError>(testing::HasSubstr("absent.wav"));
  EXPECT_THAT([&] { device->play("absent.wav", std::nullopt); }, namesIt);
  EXPECT_THAT([&] { device->loop("absent.wav"); }, namesIt);
  EXPECT_THAT([&] { device->lengthOf("absent.wav"); }, namesIt);
}

}  // namespace
}  // namespace test
