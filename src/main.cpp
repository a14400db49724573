// kanalsim: command line, backend choice and the outputs of a headless run.

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "command_line.h"
#include "simulation_json.h"
#include "ui/program.h"
#include "app/shell.h"
#include "platform/headless/headless_backend.h"
#include "platform/image/output_file.h"
#include "platform/image/png.h"
#include "platform/image/screenshot_file.h"
#include "platform/ngspice/ngspice_simulator.h"
#ifdef KANALSIM_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#include "window_notice.h"
#endif

namespace {

using namespace kanalsim;

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Quoted(const std::string& text) { return std::string("\"").append(text).append("\""); }

void CheckOptions(const Options& o) {
    if (!o.headless) {
        const char* headless_only[] = {"--keys",   "--keys-file", "--screenshot", "--tones",
                                       "--record", "--netlist",   "--simulation"};
        const bool given[] = {o.keys.has_value(),   o.keys_file.has_value(), o.screenshot.has_value(),
                              o.tones.has_value(),  o.record.has_value(),    o.netlist.has_value(),
                              o.simulation.has_value()};
        for (std::size_t i = 0; i < std::size(given); ++i)
            if (given[i]) throw UsageError(std::string(headless_only[i]) + " needs --headless");
    }
    if (o.keys && o.keys_file) throw UsageError("give either --keys or --keys-file, not both");
    // Only a folder the user chose is checked at start: the default one is
    // looked up at each save, so the program starts in any folder.
    if (!o.screenshot_dir) return;
    if (const std::string problem = ScreenshotDirProblem(*o.screenshot_dir); !problem.empty())
        throw UsageError("--screenshot-dir needs a folder that exists and may be written to: " + problem);
}

// Only a regular file, and only so much of it: a folder, a pipe or
// /dev/zero is no key script. Opened without blocking, so a pipe is
// refused rather than waited on.
std::string ReadScriptFile(const std::string& path) {
    const std::string name = "key script file " + Quoted(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw UsageError("cannot read " + name + ": " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw UsageError("cannot read " + name + ": " + std::strerror(errno));
    if (S_ISDIR(status.st_mode)) throw UsageError(name + " is a folder");
    if (!S_ISREG(status.st_mode)) throw UsageError(name + " is not a regular file");
    const std::string too_large = name + " is larger than " + kMaxKeyScriptSize;
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxKeyScriptBytes) throw UsageError(too_large);
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw UsageError("cannot read " + name + ": " + std::strerror(errno));
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kMaxKeyScriptBytes) throw UsageError(too_large);  // it grew meanwhile
    }
    return text;
}

// Every file the run is to write, checked before it starts: a run of an
// hour must not end in "cannot write". Two outputs on one file would
// overwrite each other, whatever names they reach it by; a device such as
// /dev/null may take several.
void CheckOutputs(const Options& o, const KeyScript& script) {
    std::vector<std::pair<std::string, std::string>> outputs;  // what, path
    if (o.screenshot) outputs.emplace_back("--screenshot", *o.screenshot);
    if (o.tones) outputs.emplace_back("--tones", *o.tones);
    if (o.record) outputs.emplace_back("--record", *o.record);
    if (o.netlist) outputs.emplace_back("--netlist", *o.netlist);
    if (o.simulation) outputs.emplace_back("--simulation", *o.simulation);
    for (const std::string& shot : script.ShotPaths()) outputs.emplace_back("<shot " + shot + ">", shot);

    std::map<OutputFileId, std::string> seen;  // file -> what writes it
    for (const auto& [what, path] : outputs) {
        if (const std::string problem = OutputPathProblem(path); !problem.empty())
            throw UsageError(what + ": " + problem);
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) continue;
        const auto [it, fresh] = seen.emplace(IdentifyOutputFile(path), what);
        if (!fresh) throw UsageError(it->second + " and " + what + " both write " + Quoted(path));
    }
}

// A float as the shortest decimal that reads back as the same float, so
// the record shows 53.051643 rather than the double it widens to.
double ShortestDecimal(float value) {
    char text[32];
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) return std::strtod(text, nullptr);
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

// Every field of the design record under its name; a result without a
// meaningful value (NaN) is null.
std::string RecordJson(const DesignRecord& record) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const DesignValueField& field : DesignValueFields()) {
        const float value = record.*field.member;
        json[std::string(field.name)] = std::isfinite(value) ? nlohmann::ordered_json(ShortestDecimal(value)) : nullptr;
    }
    for (const DesignTextField& field : DesignTextFields()) json[std::string(field.name)] = record.*field.member;
    return json.dump(2) + "\n";
}

// The netlist of the run's last finished design; a run without one, or
// with one the netlist refuses, writes nothing and fails.
int WriteNetlist(const std::string& path, const NetlistOffer& offer) {
    if (!offer.designed) {
        std::cerr << "kanalsim: --netlist: " << Quoted(path)
                  << " not written: the run finished no design (confirm one with \"j\")\n";
        return kExitFailure;
    }
    if (offer.text.empty()) {
        std::cerr << "kanalsim: --netlist: " << Quoted(path) << " not written: " << offer.refusal << "\n";
        return kExitFailure;
    }
    WriteOutputFile(path, offer.text);
    return 0;
}

// What the simulation screen showed last; a run that never opened it
// writes nothing and fails.
int WriteSimulation(const std::string& path, const std::optional<Learner::ShownSimulation>& shown) {
    if (!shown) {
        std::cerr << "kanalsim: --simulation: " << Quoted(path)
                  << " not written: the run opened no simulation (F8 after a design)\n";
        return kExitFailure;
    }
    WriteOutputFile(path, SimulationJson(*shown));
    return 0;
}

// The desktop's simulator, for the window and the headless run alike: it
// loads ngspice only when a simulation starts.
void AttachSimulator(Platform& backend) { backend.SetSimulator(CreateNgspiceSimulator()); }

int RunHeadless(const Options& o, const FontSet& fonts) {
    KeyScript script;
    try {
        script = ParseKeyScript(o.keys_file ? ReadScriptFile(*o.keys_file) : o.keys.value_or(""));
    } catch (const KeyScriptError& e) {
        throw UsageError(e.what());
    }
    CheckOutputs(o, script);
    HeadlessBackend backend(std::move(script));
    AttachSimulator(backend);
    Program program(backend, fonts);
    try {
        RunProgram(program);
    } catch (const InputEnded&) {
        // The script is used up: the run ends here, as if the learner left.
    }
    // Each is written whole or not at all; a failure throws with its reason.
    if (o.screenshot) WritePng(backend.display(), *o.screenshot);
    if (o.tones) WriteOutputFile(*o.tones, backend.ToneLog());
    if (o.record) WriteOutputFile(*o.record, RecordJson(program.learner.record));
    int status = 0;
    if (o.netlist) status = WriteNetlist(*o.netlist, program.OfferNetlist());
    if (o.simulation) status = std::max(status, WriteSimulation(*o.simulation, program.learner.simulation));
    return status;
}

int RunWindowed([[maybe_unused]] const Options& o, [[maybe_unused]] const FontSet& fonts) {
#ifdef KANALSIM_HAVE_SDL
    std::unique_ptr<Platform> backend =
        CreateSdlBackend({.scale = o.scale,
                          .fullscreen = o.fullscreen,
                          .mute = o.mute,
                          .scaling = o.integer_scaling ? Scaling::Integer : Scaling::Sharp,
                          .screenshot_dir = o.screenshot_dir.value_or(""),
                          .render_notice = [&fonts](std::string_view text) { return RenderNotice(fonts, text); }});
    AttachSimulator(*backend);
    Program program(*backend, fonts);
    try {
        RunProgram(program);
    } catch (const QuitRequested&) {
        // The window was closed.
    }
    return 0;
#else
    std::cerr << "kanalsim: this build has no window: run it with --headless, or start kanalsim built with SDL\n";
    return kExitUsage;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        const CommandLine line = ParseCommandLine(argc, argv);
        if (line.help) {
            std::cout << HelpText();
            return 0;
        }
        if (line.version) {
            std::cout << "kanalsim " << KANALSIM_VERSION << "\n";
            return 0;
        }
        o = line.options;
        CheckOptions(o);
    } catch (const OptionError& e) {
        std::cerr << "kanalsim: " << e.what() << "\nRun with --help for the options.\n";
        return kExitUsage;
    } catch (const UsageError& e) {
        std::cerr << "kanalsim: " << e.what() << "\nRun with --help for the options.\n";
        return kExitUsage;
    }

    try {
        const FontSet fonts = FontSet::LoadEmbedded();
        return o.headless ? RunHeadless(o, fonts) : RunWindowed(o, fonts);
    } catch (const UsageError& e) {
        std::cerr << "kanalsim: " << e.what() << "\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        std::cerr << "kanalsim: " << e.what() << "\n";
        return kExitFailure;
    }
}
