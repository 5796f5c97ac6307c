#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace swarmbreak {

struct ProgramOptions;

// The helpers that play parts of a run for whoever is not there to tap: they
// press the game's buttons directly, not through input events, so a
// recording names them and its replay has exactly those, no more.
namespace RunAssists {

// Picks the level-up offers; closes the treasure chests.
constexpr const char* kPicker = "picker";
constexpr const char* kChestCloser = "chest-closer";
// Takes the revive video once; leaves the result screen for home.
constexpr const char* kReviver = "reviver";
constexpr const char* kResultFinisher = "result-finisher";
// Presses PLAY on the campaign screen for the next run.
constexpr const char* kCampaignStarter = "campaign-starter";

// Nobody can tap a headless run's windows: its level-up offers are picked
// and its chests closed for it (the revive offer is left to run out). The
// autoplay plays the run's end as well.
std::vector<std::string> For(const ProgramOptions& options);

// Adds the named helpers to the world; false, naming it in `error`, for a
// name this game does not have (a recording of another version).
bool Add(engine::World& world, const std::vector<std::string>& assists, std::string& error);

}  // namespace RunAssists
}  // namespace swarmbreak
