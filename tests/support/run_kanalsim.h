#pragma once
// Runs the kanalsim binary as a user would, for command-line tests.

#include <string>

namespace kanalsim {

struct RunResult {
    int exit_code = -1;
    std::string output;  // stdout and stderr
};

// `args` go to a shell after the binary's path.
RunResult RunKanalsim(const std::string& args);

}  // namespace kanalsim
