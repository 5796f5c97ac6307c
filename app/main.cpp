#include <cstdio>
#include <string>

#include "app/AutoplayThumb.h"
#include "app/CommandLine.h"
#include "app/PositionLog.h"
#include "app/TestArena.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/driver/Application.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/DebugShapes.h"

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
  if (options.run.headless) engine::Log::SetQuiet(true);

  engine::Application app(options.run);
  if (!app.Start()) return 1;
  engine::World& world = app.world();
  world.System<engine::PoolManager>();
  world.System<engine::DebugShapes>().SetRenderer(app.renderer());
  if (!options.positionLogPath.empty() && !world.System<swarmbreak::PositionLog>().Open(options.positionLogPath))
    return 1;
  if (options.autoplay) app.SetInputScript(swarmbreak::AutoplayThumb{});

  swarmbreak::RegisterTestArena(world);
  world.scenes().LoadScene(swarmbreak::kTestArenaScene);
  return app.Run();
}
