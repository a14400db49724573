#pragma once
// The command line of both binaries: each option once, each refusal one
// line in the program's own words saying what is wrong and what is allowed.

#include <optional>
#include <stdexcept>
#include <string>

namespace kanalsim {

struct Options {
    int scale = 2;
    bool integer_scaling = false;  // --scaling integer; sharp otherwise
    bool fullscreen = false;
    bool mute = false;
    bool headless = false;
    std::optional<std::string> screenshot_dir;
    std::optional<std::string> keys;
    std::optional<std::string> keys_file;
    std::optional<std::string> screenshot;
    std::optional<std::string> tones;
    std::optional<std::string> record;
    std::optional<std::string> netlist;
    std::optional<std::string> simulation;
};

struct CommandLine {
    Options options;
    bool help = false;
    bool version = false;
};

// A command line refused before anything runs: what() is the line to show
// after "kanalsim: ".
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the options and checks each value on its own (whether files and
// folders can be written is the caller's to check; only --screenshot looks
// whether a name without ".png" is a device). Throws OptionError.
CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string HelpText();

}  // namespace kanalsim
