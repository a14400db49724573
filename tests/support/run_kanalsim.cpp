/*
 * Puts together a shell command and collects what it prints through a pipe. RunShell captures
 * stdout only; RunKanalsim adds the redirection that brings in stderr.
 */
#include "support/run_kanalsim.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace kanalsim {

const char* BinaryOf(Build build) { return build == Build::Headless ? KANALSIM_HEADLESS_BINARY : KANALSIM_BINARY; }

RunResult RunKanalsim(const std::string& args, const RunOptions& options, Build build) {
    // exec runs the program in the shell's own process, so a ulimit from `before` applies to it.
    std::string command = options.before.empty() ? "exec " : options.before + "; exec ";
    if (options.give_up_after > 0) command += "timeout " + std::to_string(options.give_up_after) + " ";
    command += std::string(BinaryOf(build)) + " " + args + " 2>&1";
    return RunShell(command);
}

RunResult RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    RunResult result;
    if (!pipe) return result;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    // Death by a signal gives -1, like a failed popen.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace kanalsim
