// The pictures under docs/ are what their key scripts draw today: each
// docs/NAME.keys, run by the headless program, gives docs/NAME.png index for
// index, palette included.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/indexed_png.h"
#include "support/run_kanalsim.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

const std::filesystem::path kDocs = std::filesystem::path(KANALSIM_SOURCE_DIR) / "docs";

std::vector<std::filesystem::path> KeyScripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(kDocs))
        if (entry.path().extension() == ".keys") scripts.push_back(entry.path());
    return scripts;
}

bool Updating() {
    const char* value = std::getenv("KANALSIM_UPDATE_GOLDENS");
    return value && std::string_view(value) == "1";
}

std::string HowToRegenerate(const std::filesystem::path& keys, const std::filesystem::path& picture) {
    return "; draw it again with KANALSIM_UPDATE_GOLDENS=1 ctest -R DocsPictures (or " +
           std::string(BinaryOf(Build::Headless)) + " --headless --keys-file " + keys.string() + " --screenshot " +
           picture.string() + "), look at it and commit it";
}

// Empty when both are the same picture, else where they differ.
std::string Difference(const IndexedPng& expected, const IndexedPng& actual) {
    if (expected.width != actual.width || expected.height != actual.height)
        return "it is " + std::to_string(expected.width) + " x " + std::to_string(expected.height) + ", the run's " +
               std::to_string(actual.width) + " x " + std::to_string(actual.height);
    if (expected.palette != actual.palette) return "its palette differs";
    long count = 0;
    std::string first;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            if (expected.At(x, y) != actual.At(x, y) && count++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): index " +
                        std::to_string(expected.At(x, y)) + ", the run's " + std::to_string(actual.At(x, y));
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ, the first at " + first;
}

TEST(DocsPictures, EachIsWhatItsKeyScriptDrawsToday) {
    const std::vector<std::filesystem::path> scripts = KeyScripts();
    ASSERT_FALSE(scripts.empty()) << "no key script in " << kDocs;
    for (const std::filesystem::path& keys : scripts) {
        std::filesystem::path picture = keys;
        picture.replace_extension(".png");
        const TempDir dir;
        const std::string drawn = dir.File("drawn.png");
        const RunResult run =
            RunKanalsim("--headless --keys-file '" + keys.string() + "' --screenshot '" + drawn + "'");
        ASSERT_EQ(run.exit_code, 0) << keys << ": " << run.output;

        std::string problem = "is missing";
        if (std::filesystem::exists(picture)) problem = Difference(ReadIndexedPng(picture), ReadIndexedPng(drawn));
        if (problem.empty()) continue;
        if (Updating()) {
            std::filesystem::copy_file(drawn, picture, std::filesystem::copy_options::overwrite_existing);
            std::cerr << picture.string() << " drawn again (" << problem << ")\n";
            continue;
        }
        ADD_FAILURE() << picture.string() << " is not what " << keys.string() << " draws today: " << problem
                      << HowToRegenerate(keys, picture);
    }
}

}  // namespace
}  // namespace kanalsim
