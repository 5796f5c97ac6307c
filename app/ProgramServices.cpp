#include "app/ProgramServices.h"

#include "app/CommandLine.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopRewardedVideo.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/RewardedVideoOverlay.h"
#include "shell/SoundController.h"

namespace swarmbreak {

ProgramServices::ProgramServices(const std::filesystem::path& contentRoot)
    : contentRoot_(contentRoot), texts_(contentRoot / "i18n") {}

ProgramServices::~ProgramServices() { Close(); }

void ProgramServices::Open(const ProgramOptions& options) {
  sound_.Open();
  sound_.LoadClips(contentRoot_ / "sounds");

  const std::filesystem::path folder =
      options.profileFolder.empty() ? engine::DefaultProfileFolder() : std::filesystem::path(options.profileFolder);
  store_ = std::make_unique<engine::SqliteStore>(folder);
  SoundController::UseServices(&sound_, store_.get());

  if (options.videos) {
    videos_ = std::make_unique<engine::ScriptedRewardedVideo>(*options.videos);
  } else {
    auto desktop = std::make_unique<engine::DesktopRewardedVideo>();
    desktop_ = desktop.get();
    videos_ = std::move(desktop);
  }
  videos_->Initialize();

  texts_.SetLanguage(options.language.empty() ? engine::Localization::SystemLanguage() : options.language);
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
  sound_.Close();
  return !store_ || store_->Commit();
}

}  // namespace swarmbreak
