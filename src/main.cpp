// kanalsim: command line, backend choice and the outputs of a headless run.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/program.h"
#include "app/shell.h"
#include "platform/headless/headless_backend.h"
#include "platform/image/png.h"
#include "platform/image/screenshot_file.h"
#ifdef KANALSIM_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#endif

namespace {

using namespace kanalsim;

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;

struct Options {
    int scale = 2;
    bool fullscreen = false;
    bool mute = false;
    bool headless = false;
    std::optional<std::string> keys;
    std::optional<std::string> keys_file;
    std::optional<std::string> screenshot;
    std::optional<std::string> tones;
    std::optional<std::string> record;
    std::string screenshot_dir = ".";
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void CheckOptions(const Options& o) {
    if (!o.headless) {
        const char* headless_only[] = {"--keys", "--keys-file", "--screenshot", "--tones", "--record"};
        const bool given[] = {o.keys.has_value(), o.keys_file.has_value(), o.screenshot.has_value(),
                              o.tones.has_value(), o.record.has_value()};
        for (std::size_t i = 0; i < std::size(given); ++i)
            if (given[i]) throw UsageError(std::string(headless_only[i]) + " needs --headless");
    }
    if (o.keys && o.keys_file) throw UsageError("give either --keys or --keys-file, not both");
    if (o.screenshot && (o.screenshot->size() < 5 || o.screenshot->substr(o.screenshot->size() - 4) != ".png"))
        throw UsageError("--screenshot needs a file name ending in .png");
    if (const std::string problem = ScreenshotDirProblem(o.screenshot_dir); !problem.empty())
        throw UsageError("--screenshot-dir: " + problem);
}

std::string ReadScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError("cannot read key script file \"" + path + "\"");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write \"" + path + "\"");
}

int RunHeadless(const Options& o, const FontSet& fonts) {
    KeyScript script;
    try {
        script = ParseKeyScript(o.keys_file ? ReadScriptFile(*o.keys_file) : o.keys.value_or(""));
    } catch (const KeyScriptError& e) {
        throw UsageError(e.what());
    }
    HeadlessBackend backend(std::move(script));
    Program program(backend, fonts);
    try {
        RunProgram(program);
    } catch (const InputEnded&) {
        // The script is used up: the run ends here, as if the learner left.
    }
    if (o.screenshot) WritePng(backend.display(), *o.screenshot);
    if (o.tones) WriteTextFile(*o.tones, backend.ToneLog());
    if (o.record) WriteTextFile(*o.record, nlohmann::json::object().dump(2) + "\n");
    return 0;
}

int RunWindowed([[maybe_unused]] const Options& o, [[maybe_unused]] const FontSet& fonts) {
#ifdef KANALSIM_HAVE_SDL
    std::unique_ptr<Platform> backend = CreateSdlBackend({o.scale, o.fullscreen, o.mute, o.screenshot_dir});
    Program program(*backend, fonts);
    try {
        RunProgram(program);
    } catch (const QuitRequested&) {
        // The window was closed.
    }
    return 0;
#else
    std::cerr << "kanalsim: built without a window backend; use --headless\n";
    return kExitFailure;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"kanalsim: field-effect transistors and their basic circuits, in German.", "kanalsim"};
    app.set_version_flag("--version", std::string("kanalsim ") + KANALSIM_VERSION);
    app.add_option("--scale", o.scale, "window scale, a whole number (default 2)")->check(CLI::Range(1, 16));
    app.add_flag("--fullscreen", o.fullscreen, "start in full screen (F11 toggles)");
    app.add_flag("--mute", o.mute, "no sound");
    app.add_option("--screenshot-dir", o.screenshot_dir, "folder where F12 saves the picture (default: current folder)");
    app.add_flag("--headless", o.headless, "run without a window on a virtual clock, fed by a key script");
    app.add_option("--keys", o.keys, "key script text (headless)");
    app.add_option("--keys-file", o.keys_file, "key script file (headless)");
    app.add_option("--screenshot", o.screenshot, "write the last screen to FILE.png (headless)");
    app.add_option("--tones", o.tones, "write the tones played to FILE (headless)");
    app.add_option("--record", o.record, "write the design record as JSON to FILE (headless)");
    try {
        app.parse(argc, argv);
        CheckOptions(o);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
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
