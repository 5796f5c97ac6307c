#include <cstdio>
#include <string>

#include "autoplay/AutoCampaignStarter.h"
#include "autoplay/AutoChestCloser.h"
#include "autoplay/AutoPicker.h"
#include "autoplay/AutoResultFinisher.h"
#include "autoplay/AutoReviver.h"
#include "autoplay/AutoplayThumb.h"
#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "app/GamePlay.h"
#include "app/Home.h"
#include "app/Loading.h"
#include "demos/InterfaceDemo.h"
#include "app/PoolLog.h"
#include "app/PositionLog.h"
#include "app/ProgramServices.h"
#include "demos/Showcase.h"
#include "demos/TestArena.h"
#include "battle/ButtonLearnSkill.h"
#include "common/GameTexts.h"
#include "home/MenuPopup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/driver/Application.h"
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
  swarmbreak::GameContent content(options.contentRoot);
  if (options.checkContent) return CheckContent(content);
  if (options.run.headless) engine::Log::SetQuiet(true);

  // Made before the application so that they outlive its world.
  swarmbreak::ProgramServices services(options.contentRoot);
  engine::Application app(options.run);
  if (!app.Start() || !content.Prepare()) return 1;
  services.Open(options);
  engine::World& world = app.world();
  content.AttachAtlas(world, app.renderer());
  services.Attach(world);
  swarmbreak::ButtonLearnSkill::Texts = &services.texts();
  swarmbreak::GameTexts::Use(&services.texts());
  content.LoadTuning(options.tuningFile);
  if (!options.positionLogPath.empty() && !world.System<swarmbreak::PositionLog>().Open(options.positionLogPath))
    return 1;
  if (!options.poolLogPath.empty() && !world.System<swarmbreak::PoolLog>().Open(options.poolLogPath)) return 1;
  if (options.autoplay) app.SetInputScript(swarmbreak::AutoplayThumb{});
  // Nobody can tap a headless run's windows: its level-up offers are picked
  // and its chests closed for it; the revive offer is left to run out.
  if (options.autoplay || options.run.headless) {
    world.System<swarmbreak::AutoPicker>();
    world.System<swarmbreak::AutoChestCloser>();
  }
  const bool headless = options.run.headless;
  // The autoplay plays the run's end as well (the revive video, then home)
  // and starts the next run from home. A headless run cannot wait for
  // stamina on the real clock: it stops there.
  if (options.autoplay) {
    world.System<swarmbreak::AutoReviver>();
    world.System<swarmbreak::AutoResultFinisher>();
    world.System<swarmbreak::AutoCampaignStarter>().OnOutOfStamina([&app, headless](int64_t secondsToNext) {
      const std::string wait = swarmbreak::MenuPopup::CountDownText(secondsToNext);
      std::fprintf(stderr, "swarmbreak: out of stamina for the next run; the next point comes in %s\n", wait.c_str());
      if (headless) app.Quit(3);
    });
  }

  swarmbreak::GameDynamicData::SelectChapterLevel = options.chapter;
  // A headless program is over with its first run unless told how many; a
  // window stays open unless told.
  const int runsWanted = options.runs > 0 ? options.runs : headless ? 1 : 0;
  int runsPlayed = 0;
  swarmbreak::RegisterGamePlay(world, [&app, runsWanted, &runsPlayed](const swarmbreak::RunSummary& run) {
    PrintRunSummary(run);
    if (runsWanted > 0 && ++runsPlayed >= runsWanted) app.Quit();
  });
  swarmbreak::RegisterLoading(world);
  swarmbreak::RegisterHome(world);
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
