/*
 * Drives the mixer device and then asks SDL_mixer's own global state what came of it, so the
 * checks don't rest on the device's word alone. Each test makes its device through one helper,
 * with a driver that opens or one that can't.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/MixerDevice.h"
#include "support/TestGame.h"

namespace test {
namespace {

constexpr int allChannels = -1;
constexpr int onlyAsk = -1;

constexpr const char* workingDriver = "dummy";
constexpr const char* brokenDriver = "no such driver";

std::unique_ptr<MixerDevice> deviceOn(const char* driver) {
  // Set before the device is made, since SDL reads the hint when audio opens. Override priority
  // lets it win over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return std::make_unique<MixerDevice>(Resources(harness::resourceDirectory()));
}

TEST(MixerDevice, PlaysManySoundsAtOnceAllUnderTheMasterVolume) {
  const auto device = deviceOn(workingDriver);
  device->play("click.wav", std::nullopt);
  // For all channels at once Mix_Volume gives their average. No master volume has been set yet, so
  // half is the level the device starts with.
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

TEST(MixerDevice, PlaysOnInSilenceWhereTheDeviceWillNotOpen) {
  const auto device = deviceOn(brokenDriver);
  EXPECT_NO_THROW({
    device->setMasterVolume(1);
    device->loop("bgm.wav");
    device->play("click.wav", 100ms);
    device->stopAll();
  });
}

TEST(MixerDevice, KnowsASoundsLengthAndNamesAMissingOne) {
  // Lengths and missing files must be known even where nothing can be played.
  for (const char* driver : {workingDriver, brokenDriver}) {
    SCOPED_TRACE(driver);
    const auto device = deviceOn(driver);
    EXPECT_THAT(device->lengthOf("bgm.wav"), testing::AllOf(testing::Ge(30s), testing::Le(40s)));
    const auto namesIt = testing::ThrowsMessage<ResourceError>(testing::HasSubstr("absent.wav"));
    EXPECT_THAT([&] { device->play("absent.wav", std::nullopt); }, namesIt);
    EXPECT_THAT([&] { device->loop("absent.wav"); }, namesIt);
    EXPECT_THAT([&] { device->lengthOf("absent.wav"); }, namesIt);
  }
}

}  // namespace
}  // namespace test
