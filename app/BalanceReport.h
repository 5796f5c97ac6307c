#pragma once

namespace swarmbreak {

struct ProgramOptions;

// `--balance-report DIR`: hands the program over to the balance report
// script of the source tree (tools/balance_report), which plays this very
// program many times headless and draws the report into DIR. Returns only
// when the script cannot be started, with the exit code to leave with.
int RunBalanceReport(const ProgramOptions& options);

}  // namespace swarmbreak
