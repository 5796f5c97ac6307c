/*
 * Checks that haptic pulses can be asked for without a device, and that the default profile folder
 * follows XDG_DATA_HOME and exists on return.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/ProfileFolder.h"
#include "engine/platform/SdlHaptics.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

TEST(SdlHaptics, WithoutADevicePulsesDoNothing) {
  SdlHaptics haptics;
  if (haptics.HasDevice()) GTEST_SKIP() << "this machine has a haptic device";
  haptics.Pulse(0.8f, std::chrono::milliseconds(40));
  // Negative strength and duration must be accepted quietly too.
  haptics.Pulse(-3.0f, std::chrono::milliseconds(-1));
}

TEST(ProfileFolder, IsThePlatformsDataFolderForTheGame) {
  test::TempFolder home;
  // Set before the call, so the folder is made under the temporary home.
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  std::filesystem::path folder = DefaultProfileFolder();
  EXPECT_TRUE(folder.string().starts_with(home.Path().string())) << folder;
  EXPECT_NE(folder.string().find("Swarmbreak"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace engine
