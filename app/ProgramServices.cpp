/*
 * Opens the services the program plays on, owns them and hands bare pointers to the game classes
 * that use them. Open must come before Attach, which dereferences the videos, the purchases and
 * the rate prompt built there. Attach puts the components and dialogs that work on them into a
 * world, and Close takes pointers back and commits the store. Analytics and the purchase ledger
 * share the store's database, so the store is built before them.
 */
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
#include "engine/platform/StoredRatePrompt.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/RewardedVideoOverlay.h"
#include "home/ShopLookup.h"
#include "progression/GameData.h"
#include "shell/FrameDebug.h"
#include "shell/PurchaseDialog.h"
#include "shell/RateDialog.h"
#include "shell/RateUs.h"
#include "shell/RootScene.h"
#include "shell/SoundController.h"
#include "store/InAppPurchases.h"
#include "shell/Tutorial.h"
#include "home/DailyRewardUI.h"
#include "store/DailyOffersSystem.h"
#include "store/DailyRewardSystem.h"
#include "store/InitializeAD.h"
#include "store/OfferPool.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {
namespace {

// The gem packs and the starter package as the desktop store sells them.
const std::vector<engine::Product> kStoreProducts = {
    {"gem.package.1", "0.99"}, {"gem.package.2", "2.99"}, {"gem.package.3", "4.99"}, {"gem.package.4", "19.99"},
    {"swarmbreak.package.starter", "1.99"}};

}  // namespace

ProgramServices::ProgramServices(const std::filesystem::path& contentRoot)
    : contentRoot_(contentRoot), texts_(contentRoot / "i18n") {}

ProgramServices::~ProgramServices() {
  Close();
  // Only a throwaway folder is deleted; with a player's profile the work ends here.
  if (throwawayProfile_.empty()) return;
  // The analytics were built on the store's database, so they go before the store, and both go
  // before the folder is removed.
  analytics_.reset();
  store_.reset();
  // The overload with an error code is used because a destructor must not throw; a folder that
  // cannot be removed is simply left.
  std::error_code ignored;
  std::filesystem::remove_all(throwawayProfile_, ignored);
}

std::filesystem::path ProgramServices::RunProfileFolder(const ProgramOptions& options) {
  // A folder named in the options wins even for a bot.
  if (!options.profileFolder.empty() || !options.autoplay) return ProfileFolder(options);
  std::string pattern = (std::filesystem::temp_directory_path() / "swarmbreak-autoplay-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, hence the mutable string. If it fails, the bot
  // gets a fixed folder, which is not noted in throwawayProfile_ and therefore is kept at exit.
  if (!mkdtemp(pattern.data())) return engine::DefaultProfileFolder() / "autoplay";
  throwawayProfile_ = pattern;
  return throwawayProfile_;
}

std::filesystem::path ProgramServices::ProfileFolder(const ProgramOptions& options) {
  return options.profileFolder.empty() ? engine::DefaultProfileFolder() : std::filesystem::path(options.profileFolder);
}

void ProgramServices::Open(const ProgramOptions& options) {
  sound_.Open();
  sound_.LoadClips(contentRoot_ / "sounds");

  const std::filesystem::path folder = RunProfileFolder(options);
  // Held under its concrete type until SharedDatabase has been handed out; store_ then takes it
  // over as a general key-value store.
  auto store = std::make_unique<engine::SqliteStore>(folder);
  analytics_ = std::make_unique<engine::SqliteAnalytics>(store->SharedDatabase(), clock_);
  ledger_ = std::make_unique<engine::PurchaseLedger>(store->SharedDatabase());
  purchases_ = std::make_unique<engine::ScriptedPurchaseService>(kStoreProducts, *ledger_, clock_);
  InAppPurchases::UsePurchases(purchases_.get());
  store_ = std::move(store);
  SoundController::UseServices(&sound_, store_.get());
  GameData::UseSources({store_.get(), &clock_, contentRoot_});
  InGameManager::UseAnalytics(analytics_.get());

  if (options.videos) {
    videos_ = std::make_unique<engine::ScriptedRewardedVideo>(*options.videos);
  } else {
    auto desktop = std::make_unique<engine::DesktopRewardedVideo>();
    // The bare pointer is taken before ownership moves to videos_ and stays valid as long as
    // videos_ holds the object. It remains null when the videos are scripted.
    desktop_ = desktop.get();
    videos_ = std::move(desktop);
  }
  RewardedAdService::UseVideos(videos_.get());
  haptics_ = std::make_unique<engine::SdlHaptics>();
  MainCharacter::UseHaptics(haptics_.get());
  DailyOffersSystem::UseServices(store_.get(), &clock_, analytics_.get());
  DailyOffersSystem::UsePool(ReadOfferPool(contentRoot_ / "GameData" / "Shop" / "Daily" / "pool.json"));
  DailyRewardSystem::UseServices(store_.get(), &clock_);
  DailyRewardUI::UseServices(store_.get(), &clock_);
  ratePrompt_ = std::make_unique<engine::StoredRatePrompt>(*store_);
  RateUs::UseServices(ratePrompt_.get(), store_.get());
  // The bot plays the game it already knows; the cards would stand in its way.
  Tutorial::UseStore(options.autoplay ? nullptr : store_.get());
  showFps_ = options.fps;
  // Attach reads this to decide whether dialogs are hooked in.
  askPlayer_ = !options.run.headless && !options.autoplay;

  // A language given in the options wins over the one of the system.
  texts_.SetLanguage(options.language.empty() ? RootScene::LanguageOfSystem(engine::Localization::SystemLanguage())
                                              : options.language);
}

void ProgramServices::Attach(engine::World& world) {
  // The videos start once, for every scene to come.
  engine::Entity* ads = world.CreateEntity("InitializeAD");
  // Without this flag the next scene load would take the entity away, and its component with it.
  ads->SetSurvivesSceneLoad(true);
  ads->AddComponent<InitializeAD>();
  engine::Entity* purchases = world.CreateEntity("InAppPurchases");
  purchases->SetSurvivesSceneLoad(true);
  purchases->AddComponent<InAppPurchases>();
  auto& overlay = world.System<engine::RewardedVideoOverlay>();
  // The two calls pass different static types, which is why the desktop service is kept under its
  // own pointer besides videos_.
  if (desktop_)
    overlay.Play(*desktop_);
  else
    overlay.Play(*videos_);
  // The day's offers are drawn at every launch.
  world.CreateEntity("DailyOffersSystem")->AddComponent<DailyOffersSystem>();
  world.CreateEntity("DailyRewardSystem")->AddComponent<DailyRewardSystem>();
  // A player answers in the dialog; a headless or autoplayed run answers
  // "later" at once, so nothing waits on a tap that never comes.
  // The same for the store's confirmation: without a hook every purchase is
  // confirmed at once.
  if (askPlayer_) {
    // This hook and the next hold the world by reference, so they may only be called while that
    // world lives.
    ratePrompt_->SetAskHook([&world](std::function<void(engine::RateAnswer)> answer) {
      RateDialog::Open(world, std::move(answer));
    });
    purchases_->SetConfirmationHook(
        [&world](const engine::Product& product, engine::ScriptedPurchaseService::Answer answer) {
          // The price is stored without a currency sign, so "0.99" is shown as "0.99$".
          PurchaseDialog::Open(world, shop::ProductTitle(product.id), product.localizedPrice + "$", std::move(answer));
        });
  }
  engine::Entity* rate = world.CreateEntity("RateUs");
  rate->AddComponent<RateUs>();
  if (showFps_) FrameDebug::Show(world);
  SoundController::Instance();
}

bool ProgramServices::Close() {
  // The destructor calls Close again after the program has done so. The repeat does nothing and
  // returns true, whatever the first call returned.
  if (closed_) return true;
  closed_ = true;
  // The game's pointers are cleared before the haptics are destroyed and the sound is closed, so
  // no later call through them can reach the freed haptics object.
  InGameManager::UseAnalytics(nullptr);
  RateUs::UseServices(nullptr, nullptr);
  Tutorial::UseStore(nullptr);
  DailyOffersSystem::UseServices(nullptr, nullptr, nullptr);
  DailyRewardSystem::UseServices(nullptr, nullptr);
  DailyRewardUI::UseServices(nullptr, nullptr);
  RewardedAdService::UseVideos(nullptr);
  InAppPurchases::UsePurchases(nullptr);
  MainCharacter::UseHaptics(nullptr);
  haptics_.reset();
  sound_.Close();
  // No store means Open never got that far, and with nothing to save this counts as success.
  // Otherwise the result tells whether the commit worked.
  return !store_ || store_->Commit();
}

}  // namespace swarmbreak
