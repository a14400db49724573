#pragma once
// Runs the kanalsim binary as a user would, for command-line tests, and
// other programs the tests hand files to.

#include <string>

namespace kanalsim {

struct RunResult {
    int exit_code = -1;
    std::string output;  // stdout and stderr
};

// Which binary: kanalsim-headless (no SDL, quicker to start) for headless
// runs, kanalsim with its window for the window and for keeping its own
// headless path tested.
enum class Build { Headless, Windowed };

struct RunOptions {
    std::string before;      // shell commands run first (a ulimit, a trap)
    int give_up_after = 0;   // seconds before the run is killed; 0: never
};

const char* BinaryOf(Build build);

// `args` go to a shell after the binary's path.
RunResult RunKanalsim(const std::string& args, const RunOptions& options = {}, Build build = Build::Headless);

// Any command line, through the shell, its output and exit code.
RunResult RunShell(const std::string& command);

}  // namespace kanalsim
