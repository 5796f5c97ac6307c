#include "app/ProgramServices.h"

#include <stdlib.h>

#include "app/CommandLine.h"
#include "battle/InGameManager.h"
#include "battle/MainCharacter.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopRewardedVideo.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/platform/SdlHaptics.h"
#include "engine/platform/PurchaseLedger.h"
#include "engine/platform/ScriptedPurchaseService.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "engine/platform/SqliteAnalytics.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/RewardedVideoOverlay.h"
#include "progression/GameData.h"
#include "shell/RootScene.h"
#include "shell/SoundController.h"
#include "store/InAppPurchases.h"
#include "store/InitializeAD.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {
namespace {

// The gem packs as the desktop store sells them.
const std::vector<engine::Product> kGemProducts = {
    {"gem.package.1", "0.99"}, {"gem.package.2", "2.99"}, {"gem.package.3", "4.99"}, {"gem.package.4", "19.99"}};

}  // namespace

ProgramServices::ProgramServices(const std::filesystem::path& contentRoot)
    : contentRoot_(contentRoot), texts_(contentRoot / "i18n") {}

ProgramServices::~ProgramServices() {
  Close();
  if (throwawayProfile_.empty()) return;
  analytics_.reset();
  store_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(throwawayProfile_, ignored);
}

std::filesystem::path ProgramServices::ProfileFolder(const ProgramOptions& options) {
  if (!options.profileFolder.empty()) return options.profileFolder;
  if (!options.autoplay) return engine::DefaultProfileFolder();
  std::string pattern = (std::filesystem::temp_directory_path() / "swarmbreak-autoplay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return engine::DefaultProfileFolder() / "autoplay";
  throwawayProfile_ = pattern;
  return throwawayProfile_;
}

void ProgramServices::Open(const ProgramOptions& options) {
  sound_.Open();
  sound_.LoadClips(contentRoot_ / "sounds");

  const std::filesystem::path folder = ProfileFolder(options);
  auto store = std::make_unique<engine::SqliteStore>(folder);
  analytics_ = std::make_unique<engine::SqliteAnalytics>(store->SharedDatabase(), clock_);
  ledger_ = std::make_unique<engine::PurchaseLedger>(store->SharedDatabase());
  purchases_ = std::make_unique<engine::ScriptedPurchaseService>(kGemProducts, *ledger_, clock_);
  InAppPurchases::UsePurchases(purchases_.get());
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
  RewardedAdService::UseVideos(videos_.get());
  haptics_ = std::make_unique<engine::SdlHaptics>();
  MainCharacter::UseHaptics(haptics_.get());

  texts_.SetLanguage(options.language.empty() ? RootScene::LanguageOfSystem(engine::Localization::SystemLanguage())
                                              : options.language);
}

void ProgramServices::Attach(engine::World& world) {
  // The videos start once, for every scene to come.
  engine::Entity* ads = world.CreateEntity("InitializeAD");
  ads->SetSurvivesSceneLoad(true);
  ads->AddComponent<InitializeAD>();
  engine::Entity* purchases = world.CreateEntity("InAppPurchases");
  purchases->SetSurvivesSceneLoad(true);
  purchases->AddComponent<InAppPurchases>();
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
  InAppPurchases::UsePurchases(nullptr);
  MainCharacter::UseHaptics(nullptr);
  haptics_.reset();
  sound_.Close();
  return !store_ || store_->Commit();
}

}  // namespace swarmbreak
