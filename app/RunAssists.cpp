/*
 * Turns the run options into a list of helper names, and such a list into systems of a world. Only
 * names pass between the two functions, so a list read from a recording can be added the same way.
 */
#include "app/RunAssists.h"

#include "app/CommandLine.h"
#include "autoplay/AutoCampaignStarter.h"
#include "autoplay/AutoChestCloser.h"
#include "autoplay/AutoPicker.h"
#include "autoplay/AutoResultFinisher.h"
#include "autoplay/AutoReviver.h"
#include "engine/core/World.h"

namespace swarmbreak::RunAssists {

std::vector<std::string> For(const ProgramOptions& options) {
  std::vector<std::string> assists;
  // A headless run without autoplay gets these two; autoplay gets all five, headless or not.
  if (options.autoplay || options.run.headless) assists = {kPicker, kChestCloser};
  if (options.autoplay) {
    assists.push_back(kReviver);
    assists.push_back(kResultFinisher);
    assists.push_back(kCampaignStarter);
  }
  return assists;
}

bool Add(engine::World& world, const std::vector<std::string>& assists, std::string& error) {
  for (const std::string& assist : assists) {
    if (assist == kPicker) {
      world.System<AutoPicker>();
    } else if (assist == kChestCloser) {
      world.System<AutoChestCloser>();
    } else if (assist == kReviver) {
      world.System<AutoReviver>();
    } else if (assist == kResultFinisher) {
      world.System<AutoResultFinisher>();
    } else if (assist == kCampaignStarter) {
      world.System<AutoCampaignStarter>();
    } else {
      // The first unknown name ends the loop, but helpers named before it are already in the
      // world.
      error = "the run has an assist this game does not know: " + assist;
      return false;
    }
  }
  return true;
}

}  // namespace swarmbreak::RunAssists
