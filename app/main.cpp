/*
 * Turns the command line into either a report that prints and ends or a session of the game. The
 * reports and option checks that need no application come first. For a game, the services, tuning,
 * logs, assists and scenes are then set up on one world, in an order later steps depend on, before
 * the frame loop takes over. From there control comes back through two callbacks, one for a
 * finished run and one for a lack of stamina, and either may end the loop. Exit status 2 stands
 * for a request that cannot be met, 1 for a failed check, set-up or close.
 */
#include <cstdio>
#include <string>

#include "autoplay/AutoCampaignStarter.h"
#include "autoplay/AutoplayThumb.h"
#include "app/BalanceReport.h"
#include "app/AnalyticsReport.h"
#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "app/GamePlay.h"
#include "app/Home.h"
#include "app/Loading.h"
#include "demos/InterfaceDemo.h"
#include "app/PoolLog.h"
#include "app/PositionLog.h"
#include "app/RunLog.h"
#include "app/ProgramServices.h"
#include "app/RunAssists.h"
#include "demos/Showcase.h"
#include "demos/TestArena.h"
#include "home/MenuPopup.h"
#include "engine/core/JobSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/driver/Application.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/SqliteAnalytics.h"
#include "engine/platform/SystemWallClock.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/UiSystem.h"
#include "progression/GameDynamicData.h"

namespace {

// Prints the faults one to a line, then their count, and returns the exit status, so a calling
// script can tell the outcome without reading the text.
int CheckContent(swarmbreak::GameContent& content) {
  const auto faults = content.Check();
  for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
  std::printf("content check: %zu fault(s) in %s\n", faults.size(), content.root().string().c_str());
  return faults.empty() ? 0 : 1;
}

int PrintAnalyticsReport(const swarmbreak::ProgramOptions& options) {
  engine::SqliteStore store(swarmbreak::ProgramServices::ProfileFolder(options));
  engine::SystemWallClock clock;
  // Built from the store's database and the clock, so it is declared after both: locals are
  // destroyed in reverse order and the two outlast it.
  const engine::SqliteAnalytics analytics(store.SharedDatabase(), clock);
  std::fputs(swarmbreak::AnalyticsReport(analytics.Events()).c_str(), stdout);
  return 0;
}

// ", revived once" and so on; nothing for a run without a revive.
std::string Revives(int count) {
  if (count == 0) return {};
  if (count == 1) return ", revived once";
  return ", revived " + std::to_string(count) + " times";
}

// ", boss beaten" once a boss of the run has fallen, with the count past one.
std::string BossesBeaten(int count) {
  if (count == 0) return {};
  if (count == 1) return ", boss beaten";
  return ", " + std::to_string(count) + " bosses beaten";
}

// ", SHOTGUN dealt 48210" for each skill the command line forced.
std::string ForcedSkillDamage(const swarmbreak::RunSummary& run) {
  std::string text;
  for (const auto& [skill, damage] : run.forcedSkillDamage)
    text += ", " + std::string(swarmbreak::ToString(skill)) + " dealt " + std::to_string(damage);
  return text;
}

void PrintRunSummary(const swarmbreak::RunSummary& run) {
  const int seconds = static_cast<int>(run.seconds);
  // Each optional part is either empty or brings its own leading comma, so the format has no
  // separators between them. Fractions of a second are dropped: 754.9 seconds prints as 12:34.
  std::printf("%s after %02d:%02d, level %d, %d kills, %d gold%s%s%s\n", run.survived ? "survived" : "died",
              seconds / 60, seconds % 60, run.level, run.kills, run.gold, Revives(run.revives).c_str(),
              BossesBeaten(run.bossesBeaten).c_str(), ForcedSkillDamage(run).c_str());
  // Piped output is usually buffered in blocks; the flush lets a reader see each run as it ends.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  swarmbreak::ProgramOptions options;
  std::string error;
  if (!swarmbreak::ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "swarmbreak: %s\n%s", error.c_str(), swarmbreak::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(swarmbreak::Usage().c_str(), stdout);
    return 0;
  }
  if (!options.balanceReportDir.empty()) return swarmbreak::RunBalanceReport(options);
  swarmbreak::GameContent content(options.contentRoot);
  if (options.checkContent) return CheckContent(content);
  if (options.analyticsReport) return PrintAnalyticsReport(options);
  // The chapter can only be judged once the content has told how many there are, so this is apart
  // from the parsing. The content check and the analytics report have left by now and do not
  // depend on it.
  if (!swarmbreak::CheckChapter(options, content.ChapterCount(), error)) {
    std::fprintf(stderr, "swarmbreak: %s\n", error.c_str());
    return 2;
  }
  if (options.run.headless) engine::Log::SetQuiet(true);

  // Made before the application so that they outlive its world.
  swarmbreak::ProgramServices services(options.contentRoot);
  engine::JobSystem physicsJobs(options.threads);
  // Has to be filled in before the next line, which constructs the application from these run
  // options.
  options.run.assists = swarmbreak::RunAssists::For(options);
  engine::Application app(options.run);
  // The order matters: content is prepared only when the application has started.
  if (!app.Start() || !content.Prepare()) return 1;
  services.Open(options);
  engine::World& world = app.world();
  world.System<engine::UiSystem>().SetSafeAreaInsets({.top = options.safeAreaTop, .bottom = options.safeAreaBottom});
  content.AttachAtlas(world, app.renderer());
  // Before the services: what they make at launch (the day's offers, pending
  // purchases) may load the profile, and a new profile's purse and the hero's
  // starting stats come from the tuning.
  content.LoadTuning(options.tuningFile);
  services.Attach(world);
  engine::Localization::UseCurrent(&services.texts());
  if (!options.positionLogPath.empty() && !world.System<swarmbreak::PositionLog>().Open(options.positionLogPath))
    return 1;
  if (!options.poolLogPath.empty() && !world.System<swarmbreak::PoolLog>().Open(options.poolLogPath)) return 1;
  // Stays null without a log path; the callback for a finished run tests it before writing the
  // end.
  swarmbreak::RunLog* runLog = nullptr;
  if (!options.runLogPath.empty()) {
    runLog = &world.System<swarmbreak::RunLog>();
    if (!runLog->Open(options.runLogPath)) return 1;
  }
  if (options.autoplay) app.SetInputScript(swarmbreak::AutoplayThumb{});
  if (!swarmbreak::RunAssists::Add(world, app.assists(), error)) {
    std::fprintf(stderr, "swarmbreak: %s\n", error.c_str());
    return 1;
  }
  const bool headless = options.run.headless;
  // A headless run cannot wait for stamina on the real clock: the autoplay
  // stops there.
  if (auto* starter = world.FindSystem<swarmbreak::AutoCampaignStarter>()) {
    // Windowed, this only prints the wait and the starter goes on waiting for the refill.
    // Headless, it quits with 3, a status main uses for nothing else.
    starter->OnOutOfStamina([&app, headless](int64_t secondsToNext) {
      const std::string wait = swarmbreak::MenuPopup::CountDownText(secondsToNext);
      std::fprintf(stderr, "swarmbreak: out of stamina for the next run; the next point comes in %s\n", wait.c_str());
      if (headless) app.Quit(3);
    });
  }

  // Only a starting value when the campaign starter is at work: it sets the selected chapter
  // itself before each press of Play, given a game config.
  swarmbreak::GameDynamicData::SelectChapterLevel = options.chapter;
  swarmbreak::GameDynamicData::ForcedSkills = options.skills;
  // A headless program is over with its first run unless told how many; a
  // window stays open unless told.
  const int runsWanted = options.runs > 0 ? options.runs : headless ? 1 : 0;
  int runsPlayed = 0;
  // The counter is captured by reference because it must last from run to run; it lives in main,
  // which is still active while the loop runs. The summary and the log's end are written before
  // quitting. Runs are counted only under a limit: with 3 wanted, the third finish quits.
  swarmbreak::RegisterGamePlay(world, [&app, runsWanted, &runsPlayed, runLog](const swarmbreak::RunSummary& run) {
    PrintRunSummary(run);
    if (runLog) runLog->WriteEnd(run);
    if (runsWanted > 0 && ++runsPlayed >= runsWanted) app.Quit();
  }, &physicsJobs);
  swarmbreak::RegisterLoading(world);
  swarmbreak::RegisterHome(world);
  swarmbreak::RegisterTestArena(world);
  swarmbreak::RegisterShowcase(world);
  swarmbreak::RegisterInterfaceDemo(world, services.videos(), services.texts(), services.store());
  // Checked only after the registrations above, which supply the scene names.
  if (!world.scenes().Has(options.scene)) {
    std::fprintf(stderr, "swarmbreak: no scene named %s\n", options.scene.c_str());
    return 2;
  }
  world.scenes().LoadScene(options.scene);
  const int exitCode = app.Run();
  // Closing is attempted whatever the loop returned, and a failed close replaces its status: 3
  // becomes 1.
  return services.Close() ? exitCode : 1;
}
