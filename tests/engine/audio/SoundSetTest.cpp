/*
 * Loads the game's sound folder once for the whole suite and compares the clips with the two lists
 * of names below. The suite setup leaves the library and the number of lines logged while loading
 * in static members, which the tests only read. Length, loudness and clipping are measured on the
 * rendered samples.
 */
#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.h"
#include "tests/engine/audio/LevelLog.h"
#include "tests/engine/audio/SoundTestSignals.h"

namespace engine {
namespace {

// The names the game asks for: one clip per sound and per music identifier.
const char* const kEffects[] = {
    "UI_BUTTON_CLICK",   "UI_BUTTON_CLICK2",   "UI_OPEN_LOADING", "UI_OPEN_POPUP",    "UI_UPGRADE_SUCCESS",
    "UI_FAIL",           "ALERT",              "SOUND_PICKUP",    "SOUND_LEVELUP",    "SKILL_GRANDE_SHOOT",
    "SKILL_PISTOL_SHOOT", "SKILL_AWP",         "SKILL_AWP_S",     "SKILL_CLAW",       "SKILL_CLAW_S",
    "SKILL_CROSSBOW",    "SKILL_CROSSBOW_S",   "SKILL_DRONE_LASER", "SKILL_KATANA",   "SKILL_KATANA_S",
    "SKILL_QUAKE",       "SKILL_SATELLITE",    "SKILL_SATELLITE_S", "SKILL_SWORD",    "SKILL_SWORD_S",
    "BOSS_DEATH",
};
const char* const kMusic[] = {"MUSIC_BG_1", "MUSIC_BG_2"};

class SoundSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Must exist before the load to catch its messages. It ends with this function, so only the
    // count is kept.
    testing::LevelLog log;
    library_ = new ClipLibrary(ClipLibrary::Load(SWARMBREAK_CONTENT_DIR "/sounds", 44100));
    problems_ = log.Lines().size();
  }
  static void TearDownTestSuite() { delete library_; }

  // Share of samples at either end of the 16-bit range, a sign of clipping. An empty clip counts
  // as 0, which avoids dividing by zero.
  static float FullScaleShare(const AudioClip& clip) {
    size_t loud = 0;
    for (int16_t s : clip.samples) loud += (s >= 32767 || s <= -32767) ? 1 : 0;
    return clip.samples.empty() ? 0.0f : static_cast<float>(loud) / clip.samples.size();
  }

  static ClipLibrary* library_;
  static size_t problems_;
};
ClipLibrary* SoundSetTest::library_ = nullptr;
size_t SoundSetTest::problems_ = 0;

TEST_F(SoundSetTest, EveryDescriptionLoadsAndNothingElseIsThere) {
  EXPECT_EQ(problems_, 0u);
  // Compares numbers only. The tests below look up each name, and together with an equal count
  // that leaves no room for an unlisted clip.
  EXPECT_EQ(library_->Clips().size(), std::size(kEffects) + std::size(kMusic));
}

TEST_F(SoundSetTest, EveryEffectIsAShortAudibleOneShot) {
  for (const char* name : kEffects) {
    const AudioClip* clip = library_->Find(name);
    // Ends the test at a missing name, because the checks that follow dereference the clip.
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_FALSE(clip->isMusic) << name;
    EXPECT_GT(clip->Seconds(), 0.02) << name;
    EXPECT_LT(clip->Seconds(), 2.5) << name;
    EXPECT_GT(testing::Peak(*clip, 0.0, clip->Seconds()), 0.2f) << name;
    EXPECT_LT(FullScaleShare(*clip), 0.01f) << name << " is clipped";
  }
}

TEST_F(SoundSetTest, EachMusicLoopIsARealTuneOfTwentyToFortySeconds) {
  for (const char* name : kMusic) {
    const AudioClip* clip = library_->Find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_TRUE(clip->isMusic) << name;
    EXPECT_GE(clip->Seconds(), 20.0) << name;
    EXPECT_LE(clip->Seconds(), 40.0) << name;
    EXPECT_GT(testing::Peak(*clip, 0.0, clip->Seconds()), 0.3f) << name;
    // Ten times stricter than for effects: at most one sample in a thousand may touch full scale,
    // against one in a hundred there.
    EXPECT_LT(FullScaleShare(*clip), 0.001f) << name << " is clipped";
  }
}

}  // namespace
}  // namespace engine
