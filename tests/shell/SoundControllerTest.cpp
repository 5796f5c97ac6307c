/*
 * Plays effects and music through the controller and checks the mixer's channels, its volumes and
 * what the store keeps. The controller is a single shared object that works on the mixer and store
 * given to UseServices, and it loads the volumes from the store as it is made. So the services
 * must be set before the first Instance(), and a test that changes the store afterwards has to
 * make a new controller. Time moves only when a test changes now, which decides when clips end and
 * may repeat.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "shell/PlaySound.h"
#include "shell/ShellComponents.h"
#include "shell/SoundController.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The clip is silent and lasts one second. minInterval is the shortest time between two plays in
// seconds, and zero lets a clip repeat within one frame.
engine::AudioClip Clip(std::string name, float minInterval = 0.0f, bool isMusic = false) {
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.samples.assign(44100, 0);  // one second
  clip.minInterval = minInterval;
  clip.isMusic = isMusic;
  return clip;
}

// A silent mixer with three effect channels on a hand-moved clock, the store,
// and a controller made over them.
class SoundControllerTest : public engine::testing::TestWorld {
 protected:
  SoundControllerTest() : sound(3, [this] { return now; }) {
    SoundController::Reset();
    for (const char* name : {"UI_BUTTON_CLICK", "UI_UPGRADE_SUCCESS", "ALERT"}) sound.AddClip(Clip(name));
    sound.AddClip(Clip("SOUND_PICKUP", 10.0f));
    sound.AddClip(Clip("MUSIC_BG_1", 0, true));
    sound.AddClip(Clip("MUSIC_BG_2", 0, true));
    UseStore(store);
  }
  ~SoundControllerTest() override {
    // The services are pointers to members of this fixture, so they are withdrawn before those are
    // destroyed.
    SoundController::UseServices(nullptr, nullptr);
    SoundController::Reset();
  }
  // Changes the store alone; the mixer stays the same, along with the volumes it has.
  void UseStore(engine::KeyValueStore& kept) { SoundController::UseServices(&sound, &kept); }

  // Declared before the mixer, whose clock reads it through the captured fixture; changing it
  // moves the mixer's time at once.
  double now = 100.0;
  engine::SoundSystem sound;
  engine::MemoryStore store;
};

TEST_F(SoundControllerTest, ClicksInOneFrameTakeTheFreeChannelsThenTheFirstAgain) {
  SoundController* controller = SoundController::Instance();
  std::vector<int> channels;
  for (int i = 0; i < 4; ++i) channels.push_back(controller->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK));
  // Three clicks fill channels 0 to 2, and the fourth finds none free and takes over channel 0.
  EXPECT_EQ(channels, (std::vector<int>{0, 1, 2, 0}));
  now += 1.5;  // every click has ended
  EXPECT_EQ(controller->PlaySound(SOUND_TYPE::ALERT), 0);
}

TEST_F(SoundControllerTest, ATypeWithoutAClipIsReportedOnceAndPlaysNothing) {
  engine::Entity* holder = world.CreateEntity("SoundController");
  // Inactive while its lists are filled, so that the controller does not wake before they are
  // complete.
  holder->SetActive(false);
  SoundController* controller = holder->AddComponent<SoundController>();
  // Authored pairs: the type list is one longer than the clip list.
  controller->soundTypes = {SOUND_TYPE::UI_BUTTON_CLICK, SOUND_TYPE::ALERT};
  controller->soundClips = {"UI_BUTTON_CLICK"};
  holder->SetActive(true);

  engine::LogCapture log;
  // ALERT stands second among the types, where there is no second clip. The mixer does have a clip
  // of that name, so the refusal comes from the controller's own lists.
  EXPECT_EQ(controller->PlaySound(SOUND_TYPE::ALERT), -1);
  EXPECT_EQ(controller->PlaySound(SOUND_TYPE::ALERT), -1);
  EXPECT_EQ(log.Count("SoundController: no clip for SOUND_TYPE.ALERT"), 1);
  EXPECT_EQ(controller->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK), 0);
}

TEST_F(SoundControllerTest, EachMusicSwitchPutsTheOtherTrackOn) {
  SoundController* controller = SoundController::Instance();
  EXPECT_TRUE(controller->entity().survivesSceneLoad());
  controller->PlayMusic(MUSIC_BG::MUSIC_BG_1);
  EXPECT_EQ(sound.CurrentMusic(), "MUSIC_BG_1");
  controller->PlayMusic(MUSIC_BG::MUSIC_BG_2);
  EXPECT_EQ(sound.CurrentMusic(), "MUSIC_BG_2");
  controller->PlayMusic(MUSIC_BG::MUSIC_BG_1);
  EXPECT_EQ(sound.CurrentMusic(), "MUSIC_BG_1");
}

TEST_F(SoundControllerTest, VolumesStartFullAndAreStoredAsSet) {
  SoundController* controller = SoundController::Instance();
  // The fallback of -1 would show a missing key, so reading 1 proves that making the controller
  // wrote the volume.
  EXPECT_EQ(store.GetFloat(SoundController::SOUND_VOLUME, -1.0f), 1.0f);
  EXPECT_EQ(store.GetFloat(SoundController::MUSIC_VOLUME, -1.0f), 1.0f);

  controller->SoundVolumeChanged(0.25f);
  controller->MusicVolumeChanged(1.7f);  // a slider cannot go past full
  EXPECT_EQ(sound.EffectsVolume(), 0.25f);
  EXPECT_EQ(sound.MusicVolume(), 1.0f);
  // Read returns the value together with its kind, so this also checks that the volume was stored
  // as a float.
  EXPECT_EQ(store.Read("SOUND_VOLUME"), engine::StoredValue{0.25f});
  EXPECT_EQ(store.Read("MUSIC_VOLUME"), engine::StoredValue{1.0f});
}

TEST_F(SoundControllerTest, AVolumeOfAnotherKindIsKeptAsideAndTheVolumeStartsFull) {
  // Put in place before the controller is made, since that is when the volumes are read. The text
  // then moves to the key ending in .corrupt, and 1 takes its place.
  store.SetText(SoundController::MUSIC_VOLUME, "quiet");
  engine::LogCapture log;
  SoundController::Instance();
  EXPECT_TRUE(log.Contains("\"MUSIC_VOLUME\" holds a text, not a decimal number"));
  EXPECT_EQ(sound.MusicVolume(), 1.0f);
  EXPECT_EQ(store.Read("MUSIC_VOLUME"), engine::StoredValue{1.0f});
  EXPECT_EQ(store.GetText("MUSIC_VOLUME.corrupt"), "quiet");
}

TEST_F(SoundControllerTest, AVolumeSetBeforeQuittingIsInForceAtTheNextLaunch) {
  engine::test::TempFolder folder;
  {
    engine::SqliteStore disk(folder.Path());
    UseStore(disk);
    SoundController::Instance()->MusicVolumeChanged(0.3f);
    ASSERT_TRUE(disk.Commit());  // the program commits the store as it quits
    // The first controller goes while its store still exists, as the store ends with this block.
    world.DestroyImmediate(&SoundController::Instance()->entity());
  }
  // The mixer is shared by both launches and would still be at 0.3. Raising it first means the 0.3
  // found below must come from the disk.
  sound.SetMusicVolume(1.0f);
  engine::SqliteStore disk(folder.Path());
  UseStore(disk);
  SoundController::Reset();
  SoundController::Instance();
  EXPECT_EQ(sound.MusicVolume(), 0.3f);
  EXPECT_EQ(sound.EffectsVolume(), 1.0f);
}

TEST_F(SoundControllerTest, APlaySoundComponentPlaysItsEffectEachTimeItIsShown) {
  RegisterShellComponents();
  const engine::ComponentRegistry::Type* type = engine::ComponentRegistry::Instance().Find("PlaySound");
  ASSERT_NE(type, nullptr);
  engine::Entity* badge = world.CreateEntity("Badge");
  // Hidden while the component is added and bound, so no effect plays before its sound is set.
  badge->SetActive(false);
  engine::BindContext ctx("badge.json", nullptr);
  // The cast is valid because the type was looked up under the name PlaySound.
  auto* component = static_cast<PlaySound*>(type->add(*badge));
  type->bind(*component, nlohmann::json{{"sound", "SOUND_PICKUP"}}, ctx);
  ASSERT_TRUE(ctx.ok());
  EXPECT_EQ(component->sound, SOUND_TYPE::SOUND_PICKUP);

  SoundController* controller = SoundController::Instance();
  // The pick-up clip does not repeat within ten seconds: a refused play shows
  // it has just been played.
  badge->SetActive(true);
  EXPECT_EQ(controller->PlaySound(SOUND_TYPE::SOUND_PICKUP), -1);
  // Eleven seconds outlast the clip's ten, so the next play is accepted unless hiding the badge
  // has itself played the clip.
  now += 11;
  badge->SetActive(false);
  EXPECT_NE(controller->PlaySound(SOUND_TYPE::SOUND_PICKUP), -1);  // hiding plays nothing
  // The accepted play above started the ten seconds anew. Without moving on again, the last
  // refusal would say nothing about the badge.
  now += 11;
  badge->SetActive(true);
  EXPECT_EQ(controller->PlaySound(SOUND_TYPE::SOUND_PICKUP), -1);
}

}  // namespace
}  // namespace swarmbreak
