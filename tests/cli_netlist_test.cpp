// --netlist FILE on the command line: a headless run writes its last
// finished design as the program's netlist; without one, or when the
// netlist is refused, it writes nothing, says why and exits 1. The path is
// checked before the run with the other outputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_kanalsim.h"
#include "support/shell_fixture.h"
#include "support/temp_dir.h"
#include "support/typed_design.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

// Runs the real binary through RunKanalsim and judges it by exit code, printed text and the files
// left behind. The expected netlist is not written out here: OfferAfter plays the same keys inside
// the test process, and the file must equal the text offered there. Key scripts are put together
// from the constants below and reach the binary through keys.txt in the fixture's folder, so that
// file shows up in folder listings. Cases within one test share that folder, so the loops over
// designs delete the outputs between cases.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Double quotes, as the program's messages put them around a path; this is for matching output,
// not for protecting an argument from the shell.
std::string Quoted(const std::string& text) { return std::string("\"").append(text).append("\""); }

// Sets only the polarity and fgu; everything else in Typed keeps its default, so two designs built
// here differ in nothing else.
Typed Channel(const char* polarity, float fgu = 20) {
    Typed t;
    t.polarity = polarity;
    t.fgu = fgu;
    return t;
}

// The final "j" accepts the entries. The same keys ending in "n" finish no design, as a case
// further down shows.
const std::string kExample1 = "sn1" + KeysOf(Design::Source, Channel("n")) + "j";
// Differs from kExample1 only in fgu, -20 instead of 20. The design counts as finished, but its
// netlist is refused with a reason.
const std::string kMeaningless1 = "sn1" + KeysOf(Design::Source, Channel("n", -20)) + "j";
const std::string kDivider5P = "sp<Right>5" + KeysOf(Design::DrainDivider, Channel("p")) + "j";

// What the program itself offers after the same keys.
NetlistOffer OfferAfter(const std::string& keys) {
    // The keys must be played to the end before the offer is taken, or it would describe an
    // earlier state than the one the binary exits in.
    ShellRun run(keys);
    run.RunToEnd();
    return run.program.OfferNetlist();
}

class CliNetlist : public ::testing::Test {
protected:
    std::string In(const std::string& name) const { return dir_.File(name); }
    // Runs the binary with the keys from a file: scripts hold "<" and ">".
    RunResult RunWithKeys(const std::string& keys, const std::string& args) {
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before the binary opens it. Opening it also truncates, so each case replaces the script
        // of the one before.
        std::ofstream(In("keys.txt")) << keys;
        return RunKanalsim("--headless --keys-file " + In("keys.txt") + " " + args);
    }
    TempDir dir_;
};

TEST_F(CliNetlist, WritesTheNetlistOfTheLastFinishedDesign) {
    const struct {
        const char* what;
        std::string keys;
    } cases[] = {
        {"worked example of circuit 1", kExample1},
        {"circuit 5, divider, P-channel", kDivider5P},
        {"the first design, a later one abandoned", kExample1 + "<Enter>sn230<Enter><Enter>"},
        {"the second of two designs", kMeaningless1 + "<Enter>" + kDivider5P},
        {"F9 in the script changes nothing", "<F9>" + kExample1 + "<F9>"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunWithKeys(c.keys, "--netlist " + In("design.cir"));
        ASSERT_EQ(r.exit_code, 0) << c.what << "\n" << r.output;
        EXPECT_EQ(r.output, "") << c.what;
        const std::string text = ReadFileText(In("design.cir"));
        const NetlistOffer offer = OfferAfter(c.keys);
        ASSERT_TRUE(offer.designed) << c.what;
        EXPECT_EQ(text, offer.text) << c.what;
        const std::vector<std::string> lines = Lines(text);
        ASSERT_GE(lines.size(), 3u) << c.what << "\n" << text;
        EXPECT_EQ(lines.front().rfind("*", 0), 0u) << c.what << ": the title line comes first\n" << text;
        EXPECT_NE(std::find(lines.begin(), lines.end(), ".op"), lines.end()) << c.what << "\n" << text;
        EXPECT_EQ(lines.back(), ".end") << c.what << "\n" << text;
        fs::remove(In("design.cir"));
    }
}

// Without a netlist the file is left as it was (or not made), and the
// run's other outputs are still written: they show what was designed.
TEST_F(CliNetlist, WritesNothingAndExits1WithoutAFinishedDesignOrForARefusedOne) {
    const std::string refusal = OfferAfter(kMeaningless1).refusal;
    ASSERT_NE(refusal, "");
    const std::string no_design = "the run finished no design";
    const struct {
        const char* what;
        std::string keys;
        std::string reason;
    } cases[] = {
        {"no circuit at all", "", no_design},
        {"the circuit screen only", "sn1", no_design},
        {"\"n\" at the question", "sn1" + KeysOf(Design::Source, Channel("n")) + "n", no_design},
        {"no meaningful solution", kMeaningless1, refusal},
        {"no meaningful solution, then another entry abandoned", kMeaningless1 + "<Enter>sn1<Enter>", refusal},
    };
    for (const bool old_file : {false, true}) {
        for (const auto& c : cases) {
            const std::string what = std::string(c.what) + (old_file ? ", over an old file" : "");
            fs::remove(In("design.cir"));
            fs::remove(In("record.json"));
            if (old_file) std::ofstream(In("design.cir")) << "old netlist";
            const RunResult r = RunWithKeys(c.keys, "--netlist " + In("design.cir") + " --record " + In("record.json"));
            EXPECT_EQ(r.exit_code, 1) << what << "\n" << r.output;
            EXPECT_NE(r.output.find("--netlist: " + Quoted(In("design.cir")) + " not written: " + c.reason),
                      std::string::npos)
                << what << "\n" << r.output;
            if (old_file) {
                EXPECT_EQ(ReadFileText(In("design.cir")), "old netlist") << what;
            } else {
                EXPECT_FALSE(fs::exists(In("design.cir"))) << what;
            }
            EXPECT_TRUE(fs::exists(In("record.json"))) << what;
            const std::vector<std::string> expected =
                old_file ? std::vector<std::string>{"design.cir", "keys.txt", "record.json"}
                         : std::vector<std::string>{"keys.txt", "record.json"};
            EXPECT_EQ(FileNamesIn(dir_.path()), expected) << what << ": a temporary file was left";
        }
    }
}

TEST_F(CliNetlist, IsCheckedBeforeTheRunWithTheOtherOutputs) {
    // A plain file to misuse as a parent folder, and below it a real folder to misuse as an output
    // file.
    std::ofstream(In("file.txt")) << "x";
    fs::create_directory(In("folder"));
    // Added as a witness: had any of these runs gone ahead, shot.png would exist afterwards.
    const std::string shot = "--screenshot " + In("shot.png");
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"--netlist " + In("n.cir"), "--netlist needs --headless"},
        {"--headless --netlist " + In("missing/n.cir") + " " + shot,
         "--netlist: cannot write " + Quoted(In("missing/n.cir")) + ": folder"},
        {"--headless --netlist " + In("file.txt/n.cir") + " " + shot, "--netlist: cannot write"},
        {"--headless --netlist " + In("folder") + " " + shot, "--netlist: " + Quoted(In("folder")) + " is a folder"},
        {"--headless --netlist '' " + shot, "--netlist: no file name given"},
        {"--headless --record " + In("same") + " --netlist " + In("./same") + " " + shot,
         "--record and --netlist both write " + Quoted(In("./same"))},
        {"--headless --netlist " + In("shot.png") + " " + shot, "--screenshot and --netlist both write"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunKanalsim(c.args);
        // Exit 2 marks a refusal before the run, unlike the 1 given when a run ends without a
        // netlist. "same" and "./same" must be caught too, though they differ as text.
        EXPECT_EQ(r.exit_code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    EXPECT_FALSE(fs::exists(In("shot.png"))) << "the run started";
    EXPECT_FALSE(fs::exists(In("same")));
    EXPECT_TRUE(fs::is_empty(In("folder")));
    EXPECT_NE(RunKanalsim("--help").output.find("--netlist"), std::string::npos);
}

TEST_F(CliNetlist, GoesToADeviceAndReportsAFailedWrite) {
    const RunResult null = RunWithKeys(kExample1, "--netlist /dev/null");
    EXPECT_EQ(null.exit_code, 0) << null.output;
    // Opening /dev/full succeeds but writing to it fails with ENOSPC, so this fault appears only
    // after the run, hence exit 1 and not 2.
    const RunResult full = RunWithKeys(kExample1, "--netlist /dev/full");
    EXPECT_EQ(full.exit_code, 1) << full.output;
    EXPECT_NE(full.output.find("\"/dev/full\""), std::string::npos) << full.output;
    EXPECT_NE(full.output.find(std::strerror(ENOSPC)), std::string::npos) << full.output;
}

}  // namespace
}  // namespace kanalsim
