#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/SoundSystem.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/SystemWallClock.h"

namespace engine {
class AnalyticsService;
class DesktopRewardedVideo;
class KeyValueStore;
class PurchaseLedger;
class ScriptedPurchaseService;
class RewardedVideoService;
class SdlHaptics;
class StoredRatePrompt;
class World;
}  // namespace engine

namespace swarmbreak {

struct ProgramOptions;

// The outside services the program plays on, opened at start and handed to
// the game's own services: the sound device with the game's clips, the
// profile store with its analytics table, the real-world clock, the rewarded
// videos, the gem packs' store, the device's vibration and the texts of the chosen language.
class ProgramServices {
 public:
  explicit ProgramServices(const std::filesystem::path& contentRoot);
  // The folder the player's profile and its analytics file live in.
  static std::filesystem::path ProfileFolder(const ProgramOptions& options);
  ~ProgramServices();
  ProgramServices(const ProgramServices&) = delete;
  ProgramServices& operator=(const ProgramServices&) = delete;

  // Without a sound device the game plays on silently; the profile that
  // cannot be opened is reported by the store and kept in memory only. A bot
  // given no profile plays in a throwaway one: it never spends a player's
  // stamina nor writes their best times.
  void Open(const ProgramOptions& options);
  // Gives the world its video overlay, starts the videos, the rate prompt and,
  // when asked, the frame-rate label, and gives the sound service its volumes.
  void Attach(engine::World& world);
  // Makes the profile durable and lets the sound device go; the program
  // calls it as it quits, while SDL still runs. The game may go on calling
  // the services afterwards: they stay valid and silent.
  bool Close();

  engine::SoundSystem& sound() { return sound_; }
  engine::KeyValueStore& store() { return *store_; }
  engine::RewardedVideoService& videos() { return *videos_; }
  const engine::WallClock& clock() const { return clock_; }
  const engine::Localization& texts() const { return texts_; }

 private:
  // The player's folder, or for a bot given none a throwaway one that goes
  // with the program: a bot never spends a player's stamina.
  std::filesystem::path RunProfileFolder(const ProgramOptions& options);

  std::filesystem::path contentRoot_;
  // The bot's own profile when none is named, removed as the program ends.
  std::filesystem::path throwawayProfile_;
  engine::SoundSystem sound_;
  std::unique_ptr<engine::KeyValueStore> store_;
  engine::SystemWallClock clock_;
  std::unique_ptr<engine::AnalyticsService> analytics_;
  // The desktop store: every purchase is paid at once, on the profile's ledger.
  std::unique_ptr<engine::PurchaseLedger> ledger_;
  std::unique_ptr<engine::ScriptedPurchaseService> purchases_;
  std::unique_ptr<engine::RewardedVideoService> videos_;
  // The same service when it is the desktop's, which the overlay draws.
  engine::DesktopRewardedVideo* desktop_ = nullptr;
  std::unique_ptr<engine::SdlHaptics> haptics_;
  std::unique_ptr<engine::StoredRatePrompt> ratePrompt_;
  bool showFps_ = false;
  bool askPlayer_ = false;
  engine::Localization texts_;
  bool closed_ = false;
};

}  // namespace swarmbreak
