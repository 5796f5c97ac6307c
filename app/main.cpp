#include <cstdio>
#include <string>

#include "autoplay/AutoChestCloser.h"
#include "autoplay/AutoPicker.h"
#include "autoplay/AutoResultFinisher.h"
#include "autoplay/AutoReviver.h"
#include "autoplay/AutoplayThumb.h"
#include "app/BalanceReport.h"
#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "app/GamePlay.h"
#include "app/HomeWaiting.h"
#include "demos/InterfaceDemo.h"
#include "app/PoolLog.h"
#include "app/PositionLog.h"
#include "app/RunLog.h"
#include "app/ProgramServices.h"
#include "demos/Showcase.h"
#include "demos/TestArena.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/driver/Application.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UiSystem.h"
#include "progression/GameDynamicData.h"

namespace {

int CheckContent(swarmbreak::GameContent& content) {
  const auto faults = content.Check();
  for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
  std::printf("content check: %zu fault(s) in %s\n", faults.size(), content.root().string().c_str());
  return faults.empty() ? 0 : 1;
}

// ", revived once" and so on; nothing for a run without a revive.
std::string Revives(int count) {
  if (count == 0) return {};
  if (count == 1) return ", revived once";
  return ", revived " + std::to_string(count) + " times";
}

void PrintRunSummary(const swarmbreak::RunSummary& run) {
  const int seconds = static_cast<int>(run.seconds);
  std::printf("%s after %02d:%02d, level %d, %d kills, %d gold%s\n", run.survived ? "survived" : "died",
              seconds / 60, seconds % 60, run.level, run.kills, run.gold, Revives(run.revives).c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  swarmbreak::ProgramOptions options;
  std::string error;
  if (!swarmbreak::ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "swarmbreak: %s\n%s", error.c_str(), swarmbreak::kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(swarmbreak::kUsage, stdout);
    return 0;
  }
  if (!options.balanceReportDir.empty()) return swarmbreak::RunBalanceReport(options);
  swarmbreak::GameContent content(options.contentRoot);
  if (options.checkContent) return CheckContent(content);
  if (options.run.headless) engine::Log::SetQuiet(true);

  // Made before the application so that they outlive its world.
  swarmbreak::ProgramServices services(options.contentRoot);
  engine::Application app(options.run);
  if (!app.Start() || !content.Prepare()) return 1;
  services.Open(options);
  engine::World& world = app.world();
  world.System<engine::UiSystem>().SetSafeAreaInsets({.top = options.safeAreaTop, .bottom = options.safeAreaBottom});
  content.AttachAtlas(world, app.renderer());
  services.Attach(world);
  engine::Localization::UseCurrent(&services.texts());
  content.LoadTuning(options.tuningFile);
  if (!options.positionLogPath.empty() && !world.System<swarmbreak::PositionLog>().Open(options.positionLogPath))
    return 1;
  if (!options.poolLogPath.empty() && !world.System<swarmbreak::PoolLog>().Open(options.poolLogPath)) return 1;
  swarmbreak::RunLog* runLog = nullptr;
  if (!options.runLogPath.empty()) {
    runLog = &world.System<swarmbreak::RunLog>();
    if (!runLog->Open(options.runLogPath)) return 1;
  }
  if (options.autoplay) app.SetInputScript(swarmbreak::AutoplayThumb{});
  // Nobody can tap a headless run's windows: its level-up offers are picked
  // and its chests closed for it; the revive offer is left to run out.
  if (options.autoplay || options.run.headless) {
    world.System<swarmbreak::AutoPicker>();
    world.System<swarmbreak::AutoChestCloser>();
  }
  // The autoplay plays the run's end as well: the revive video, then home.
  if (options.autoplay) {
    world.System<swarmbreak::AutoReviver>();
    world.System<swarmbreak::AutoResultFinisher>();
  }

  swarmbreak::GameDynamicData::SelectChapterLevel = options.chapter;
  // A headless run is over when its battle is; a window stays open.
  const bool headless = options.run.headless;
  swarmbreak::RegisterGamePlay(world, [&app, headless, runLog](const swarmbreak::RunSummary& run) {
    PrintRunSummary(run);
    if (runLog) runLog->WriteEnd(run);
    if (headless) app.Quit();
  });
  swarmbreak::RegisterHome(world, services.texts(), services.clock());
  swarmbreak::RegisterTestArena(world);
  swarmbreak::RegisterShowcase(world);
  swarmbreak::RegisterInterfaceDemo(world, services.videos(), services.texts(), services.store());
  if (!world.scenes().Has(options.scene)) {
    std::fprintf(stderr, "swarmbreak: no scene named %s\n", options.scene.c_str());
    return 2;
  }
  world.scenes().LoadScene(options.scene);
  const int exitCode = app.Run();
  return services.Close() ? exitCode : 1;
}
