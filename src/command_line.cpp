#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/image/output_file.h"

namespace kanalsim {

namespace {

std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

struct Spec {
    const char* name;
    const char* value;  // what the value is, in the help; nullptr for a flag
    const char* allowed;  // what the value may be, for a missing one
    const char* help;
    std::function<void(CommandLine&, const std::string&)> take;
};

int WholeNumber(const std::string& name, const std::string& text, int lowest, int highest) {
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc{} || stop != end || value < lowest || value > highest)
        throw OptionError(name + " must be a whole number from " + std::to_string(lowest) + " to " +
                          std::to_string(highest) + ", not " + Quoted(text));
    return value;
}

void Store(std::optional<std::string>& field, const std::string& value) { field = value; }

const std::vector<Spec>& Specs() {
    static const std::vector<Spec> specs = {
        {"--scale", "N", "a whole number from 1 to 16",
         "window size: N times 640 x 480, a whole number from 1 to 16 (default 2)",
         [](CommandLine& c, const std::string& v) { c.options.scale = WholeNumber("--scale", v, 1, 16); }},
        {"--scaling", "MODE", "\"sharp\" or \"integer\"",
         "how the picture fills a larger window or the full screen: \"sharp\" (default; the largest 4:3 area, "
         "pixel edges kept sharp) or \"integer\" (whole-number steps only, wider bars)",
         [](CommandLine& c, const std::string& v) {
             if (v != "sharp" && v != "integer")
                 throw OptionError("--scaling must be \"sharp\" or \"integer\", not " + Quoted(v));
             c.options.integer_scaling = v == "integer";
         }},
        {"--fullscreen", nullptr, nullptr, "start in full screen (F11 switches)",
         [](CommandLine& c, const std::string&) { c.options.fullscreen = true; }},
        {"--mute", nullptr, nullptr, "start without sound (Ctrl+M switches)",
         [](CommandLine& c, const std::string&) { c.options.mute = true; }},
        {"--screenshot-dir", "DIR", "a folder",
         "the folder F12 saves pictures and F9 netlists into; it must exist and be writable (default: the "
         "pictures folder that xdg-user-dir PICTURES names, else the home folder)",
         [](CommandLine& c, const std::string& v) { Store(c.options.screenshot_dir, v); }},
        {"--headless", nullptr, nullptr, "run without a window on a virtual clock, fed by a key script",
         [](CommandLine& c, const std::string&) { c.options.headless = true; }},
        {"--keys", "TEXT", "a key script", "the key script (with --headless)",
         [](CommandLine& c, const std::string& v) { Store(c.options.keys, v); }},
        {"--keys-file", "FILE", "a file name",
         "the key script from a regular file of at most 16 MB (with --headless)",
         [](CommandLine& c, const std::string& v) { Store(c.options.keys_file, v); }},
        {"--screenshot", "FILE.png", "a file name ending in .png",
         "write the last screen as a 640 x 480 PNG (with --headless); the name ends in .png unless it names a "
         "device such as /dev/null",
         [](CommandLine& c, const std::string& v) {
             if (!TakesAPicture(v))
                 throw OptionError("--screenshot must name a file ending in .png or a device, not " + Quoted(v));
             Store(c.options.screenshot, v);
         }},
        {"--tones", "FILE", "a file name", "write the tones played, one a line (with --headless)",
         [](CommandLine& c, const std::string& v) { Store(c.options.tones, v); }},
        {"--record", "FILE", "a file name", "write the design record as JSON (with --headless)",
         [](CommandLine& c, const std::string& v) { Store(c.options.record, v); }},
        {"--netlist", "FILE", "a file name",
         "write the last finished design as a SPICE netlist (with --headless; a run without one fails)",
         [](CommandLine& c, const std::string& v) { Store(c.options.netlist, v); }},
        {"--simulation", "FILE", "a file name",
         "write what the simulation screen (F8) showed last as JSON (with --headless; a run without one fails)",
         [](CommandLine& c, const std::string& v) { Store(c.options.simulation, v); }},
        {"--help", nullptr, nullptr, "show this text", [](CommandLine& c, const std::string&) { c.help = true; }},
        {"--version", nullptr, nullptr, "show the version", [](CommandLine& c, const std::string&) { c.version = true; }},
    };
    return specs;
}

const Spec* Find(std::string_view name) {
    for (const Spec& spec : Specs())
        if (name == spec.name) return &spec;
    return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    std::set<std::string> seen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h") {
            line.help = true;
            continue;
        }
        if (!arg.starts_with("--") || arg == "--")
            throw OptionError("unexpected argument " + Quoted(arg) + ": kanalsim takes options only");
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Spec* spec = Find(name);
        if (!spec) throw OptionError("unknown option " + Quoted(name));
        if (!seen.insert(name).second) throw OptionError(name + " is given twice: give it once");
        std::string value;
        if (!spec->value) {
            if (equals != std::string::npos) throw OptionError(name + " takes no value, not " + Quoted(arg.substr(equals + 1)));
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc && !(std::string_view(argv[i + 1]).starts_with("--") && Find(argv[i + 1]))) {
            value = argv[++i];
        } else {
            throw OptionError(name + " needs a value: " + spec->allowed);
        }
        spec->take(line, value);
    }
    return line;
}

namespace {

constexpr std::size_t kHelpColumn = 25;
constexpr std::size_t kHelpWidth = 79;

// `words` in lines of at most kHelpWidth columns, from kHelpColumn on.
std::string Wrapped(std::string left, std::string_view words) {
    left.resize(std::max(left.size() + 1, kHelpColumn), ' ');
    std::string text = left;
    std::size_t column = left.size();
    bool first = true;
    while (!words.empty()) {
        const std::size_t end = std::min(words.find(' '), words.size());
        const std::string_view word = words.substr(0, end);
        words.remove_prefix(std::min(end + 1, words.size()));
        if (!first && column + 1 + word.size() > kHelpWidth) {
            text += "\n" + std::string(kHelpColumn, ' ');
            column = kHelpColumn;
        } else if (!first) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        first = false;
    }
    return text + "\n";
}

}  // namespace

std::string HelpText() {
    std::string text =
        "kanalsim: field-effect transistors and their basic circuits, in German.\n"
        "Usage: kanalsim [OPTION]...\n"
        "Without options it opens its window. There F12 saves the picture, F9 the\n"
        "netlist of the last design, F11 switches full screen and Ctrl+M the sound.\n\n";
    for (const Spec& spec : Specs())
        text += Wrapped("  " + std::string(spec.name) + (spec.value ? std::string(" ") + spec.value : ""), spec.help);
    return text;
}

}  // namespace kanalsim
