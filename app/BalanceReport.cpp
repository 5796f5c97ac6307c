/*
 * Builds the report script's command line and replaces the running process with it, so the code
 * after the exec runs only when that fails.
 */
#include "app/BalanceReport.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace swarmbreak {

int RunBalanceReport(const ProgramOptions& options) {
  const std::filesystem::path script =
      std::filesystem::path(SWARMBREAK_CONTENT_DIR).parent_path() / "tools" / "balance_report";
  std::error_code error;
  // Resolved before the exec, since afterwards this link would lead to whatever runs the script.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  std::vector<std::string> args = {script.string(), options.balanceReportDir, "--game", self.string(),
                                   "--content", options.contentRoot};
  for (const std::string& preset : options.presets) args.insert(args.end(), {"--preset", preset});
  // With --runs the report also plays a new player's first runs through the home.
  if (options.runs > 0) args.insert(args.end(), {"--season", std::to_string(options.runs)});
  // Filled only once args is complete, because a later insert could move the strings and leave
  // these pointers dangling. execv needs the closing null.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  std::fprintf(stderr, "swarmbreak: cannot start the balance report %s\n", script.c_str());
  return 1;
}

}  // namespace swarmbreak
