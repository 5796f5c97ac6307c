#include "app/ProgramServices.h"

#include "app/CommandLine.h"
#include "battle/InGameManager.h"
#include "battle/MainCharacter.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopRewardedVideo.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/platform/SdlHaptics.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "engine/platform/SqliteAnalytics.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/RewardedVideoOverlay.h"
#include "progression/GameData.h"
#include "shell/RootScene.h"
#include "shell/SoundController.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {

ProgramServices::ProgramServices(const std::filesystem::path& contentRoot)
    : contentRoot_(contentRoot), texts_(contentRoot / "i18n") {}

ProgramServices::~ProgramServices() { Close(); }

void ProgramServices::Open(const ProgramOptions& options) {
  sound_.Open();
  sound_.LoadClips(contentRoot_ / "sounds");

  const std::filesystem::path folder =
      options.profileFolder.empty() ? engine::DefaultProfileFolder() : std::filesystem::path(options.profileFolder);
  auto store = std::make_unique<engine::SqliteStore>(folder);
  analytics_ = std::make_unique<engine::SqliteAnalytics>(store->SharedDatabase(), clock_);
  store_ = std::move(store);
  SoundController::UseServices(&sound_, store_.get());
  GameData::UseSources({store_.get(), &clock_, contentRoot_});
  InGameManager::UseAnalytics(analytics_.get());

  if (options.videos) {
    videos_ = std::make_unique<engine::ScriptedRewardedVideo>(*options.videos);
  } else {
    auto desktop = std::make_unique<engine::DesktopRewardedVideo>();
    desktop_ = desktop.get();
    videos_ = std::move(desktop);
  }
  videos_->Initialize();
  RewardedAdService::UseVideos(videos_.get());
  haptics_ = std::make_unique<engine::SdlHaptics>();
  MainCharacter::UseHaptics(haptics_.get());

  texts_.SetLanguage(options.language.empty() ? RootScene::LanguageOfSystem(engine::Localization::SystemLanguage())
                                              : options.language);
}

void ProgramServices::Attach(engine::World& world) {
  auto& overlay = world.System<engine::RewardedVideoOverlay>();
  if (desktop_)
    overlay.Play(*desktop_);
  else
    overlay.Play(*videos_);
  SoundController::Instance();
}

bool ProgramServices::Close() {
  if (closed_) return true;
  closed_ = true;
  InGameManager::UseAnalytics(nullptr);
  RewardedAdService::UseVideos(nullptr);
  MainCharacter::UseHaptics(nullptr);
  haptics_.reset();
  sound_.Close();
  return !store_ || store_->Commit();
}

}  // namespace swarmbreak
