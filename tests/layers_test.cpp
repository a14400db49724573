// The layers of the program core: each folder includes only its own layer
// and the layers below it. The build links them that way too; this check
// also catches an upward include of a header-only piece.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace kanalsim {
namespace {

// The layer a source file or an included header belongs to.
std::string LayerOf(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);  // "" : the entry points
}

const std::map<std::string, std::set<std::string>>& Allowed() {
    static const std::map<std::string, std::set<std::string>> allowed = [] {
        const std::set<std::string> kit = {"base", "platform", "draw", "design", "ui"};
        auto with = [&](std::initializer_list<std::string> more) {
            std::set<std::string> s = kit;
            s.insert(more);
            return s;
        };
        return std::map<std::string, std::set<std::string>>{
            {"base", {"base"}},
            {"platform", {"base", "platform"}},
            {"draw", {"base", "platform", "draw"}},
            {"design", {"design"}},
            {"ui", kit},
            {"encyclopedia", with({"encyclopedia"})},
            {"calculator", with({"calculator"})},
            {"views", with({"calculator", "views"})},
            {"catalogue", with({"encyclopedia", "calculator", "views", "catalogue"})},
            {"app", with({"encyclopedia", "calculator", "views", "catalogue", "app"})},
        };
    }();
    return allowed;
}

// Empty when allowed, else why not.
std::string IncludeProblem(const std::string& file, const std::string& header) {
    const std::string from = LayerOf(file);
    if (from.empty()) return "";  // main.cpp and web_main.cpp stand on top of everything
    // A folder missing from the table is refused whatever it includes, so a new folder cannot slip
    // by unjudged.
    const auto rules = Allowed().find(from);
    if (rules == Allowed().end()) return file + ": folder \"" + from + "\" has no place among the layers";
    // A header named without a folder has layer "", which is in no set, so a layered file that
    // includes "shell.h" is refused.
    if (rules->second.count(LayerOf(header))) return "";
    return file + " includes \"" + header + "\" from a layer above or beside \"" + from + "\"";
}

TEST(Layers, TheRuleRefusesUpwardIncludes) {
    EXPECT_EQ(IncludeProblem("encyclopedia/type_pages.cpp", "ui/program.h"), "");
    EXPECT_EQ(IncludeProblem("catalogue/circuit_screen.cpp", "encyclopedia/curves.h"), "");
    EXPECT_EQ(IncludeProblem("main.cpp", "app/shell.h"), "");
    EXPECT_NE(IncludeProblem("encyclopedia/type_pages.cpp", "app/shell.h"), "");
    EXPECT_NE(IncludeProblem("draw/text.cpp", "ui/screen_text.h"), "");
    EXPECT_NE(IncludeProblem("draw/text.cpp", "encyclopedia/fet_symbols.h"), "");
    EXPECT_NE(IncludeProblem("encyclopedia/x.cpp", "catalogue/schematics.h"), "");
    EXPECT_NE(IncludeProblem("design/solve.cpp", "ui/program.h"), "");
    EXPECT_NE(IncludeProblem("platform/platform.cpp", "draw/screen.h"), "");
    EXPECT_NE(IncludeProblem("newfolder/x.cpp", "ui/program.h"), "");
}

TEST(Layers, EverySourceIncludesOnlyItsLayerAndTheLayersBelow) {
    const std::filesystem::path src = std::filesystem::path(KANALSIM_SOURCE_DIR) / "src";
    // Only quoted includes match, so system headers in angle brackets are not judged. The `re`
    // delimiter is needed because the pattern itself contains `)"`, which would end a plain raw
    // string.
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        // LayerOf looks for '/', so the path is made relative to src and given forward slashes on
        // every platform.
        const std::string file = entry.path().lexically_relative(src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (std::regex_search(line, m, include)) {
                EXPECT_EQ(IncludeProblem(file, m[1]), "");
            }
        }
    }
    // Without this floor a tree holding no sources would pass with nothing checked.
    EXPECT_GT(files, 20) << "the source tree was not found at " << src;
}

}  // namespace
}  // namespace kanalsim
