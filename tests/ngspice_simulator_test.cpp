// The desktop's simulator against ngspice itself: the worked examples give
// what `ngspice -b` prints for the same netlist; a missing library, a
// refused netlist, a failed analysis, a run past its bound, a cancelled run
// and ngspice's own exit each end in their status and leave it ready for
// the next design, which gets exactly its own result; and a thousand runs
// leave the memory as it was.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "design/netlist.h"
#include "platform/headless/headless_backend.h"
#include "platform/ngspice/ngspice_simulator.h"
#include "support/heap_bytes.h"
#include "support/ngspice_run.h"
#include "support/run_kanalsim.h"
#include "support/temp_dir.h"
#include "support/typed_design.h"

// Set once ngspice was unloaded after its exit: what it held went with
// it, so the sanitize build's leak check at the end has nothing of ours to
// tell apart from it. Asked by LeakSanitizer, where there is one.
namespace {
bool g_ngspice_unloaded = false;
}
extern "C" int __lsan_is_turned_off() { return g_ngspice_unloaded ? 1 : 0; }

namespace kanalsim {
namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Example {
    const char* name;
    Design design;
    int circuit;
    int variant;
    bool p;
    Typed typed;
};

void PrintTo(const Example& e, std::ostream* out) { *out << e.name; }

// Worked examples of three families: junction-FET source circuit,
// depletion-type drain circuit with divider (P channel), enhancement-type
// gate circuit.
const Example kExamples[] = {
    {"Circuit1SourceN", Design::Source, 1, 0, false, Typed{}},
    {"Circuit5DrainDividerP", Design::DrainDivider, 5, 1, true, Typed{.resistor = 1000}},
    {"Circuit9GateN", Design::GateEnhancement, 9, 0, false, Typed{.Ugs = 2, .URs = 2, .S = 25, .resistor = 1000}},
};

std::string NetlistOf(const Example& e) {
    Typed typed = e.typed;
    typed.polarity = e.p ? "p" : "n";
    const Solution solution = SolveDesign(e.design, Enter(e.design, typed));
    const Netlist netlist = MakeNetlist({e.circuit, e.variant, e.p, solution.Meaningful(), solution.record});
    EXPECT_TRUE(netlist.made()) << netlist.refusal;
    return netlist.text;
}

const std::string& Circuit1() {
    static const std::string netlist = NetlistOf(kExamples[0]);
    return netlist;
}

const std::string& Circuit5() {
    static const std::string netlist = NetlistOf(kExamples[1]);
    return netlist;
}

// Starts `netlist` and polls until the result; a run that never ends fails
// the test after a minute instead of hanging it.
SimulationResult RunToEnd(Simulator& simulator, const std::string& netlist) {
    simulator.Start(netlist);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < give_up) {
        if (std::optional<SimulationResult> result = simulator.Poll(0.5)) return std::move(*result);
    }
    ADD_FAILURE() << "the simulation did not end within a minute";
    simulator.Cancel();
    return {};
}

std::string Lines(const std::string& message) { return "message:\n" + message; }

// Every line of a message fits the frame the screen shows it in.
void ExpectShortLines(const std::string& message) {
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 62u) << line;
}

void ExpectSameResult(const SimulationResult& got, const SimulationResult& want) {
    ASSERT_TRUE(got.done()) << Lines(got.message);
    ASSERT_TRUE(want.done()) << Lines(want.message);
    EXPECT_EQ(got.operatingPoint, want.operatingPoint);
    ASSERT_EQ(got.sweep.size(), want.sweep.size());
    for (std::size_t i = 0; i < got.sweep.size(); ++i) {
        EXPECT_EQ(got.sweep[i].hz, want.sweep[i].hz) << i;
        EXPECT_EQ(got.sweep[i].re, want.sweep[i].re) << i;
        EXPECT_EQ(got.sweep[i].im, want.sweep[i].im) << i;
    }
}

// A transient analysis of 100 s in 1 µs steps: minutes of work that keeps
// only its last second, so it runs long without filling the memory.
const char* const kLongRun =
    "* runs long\n"
    "V1 a 0 SIN(0 1 1k)\n"
    "R1 a b 1k\n"
    "C1 b 0 1u\n"
    ".tran 1u 100 99 1u\n"
    ".end\n";

// --- the results ---

class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, GivesWhatNgspicePrintsInBatchMode) {
    const std::string netlist = NetlistOf(GetParam());
    TempDir dir;
    const RunResult batch = RunNgspice(dir, "design.cir", netlist);
    ASSERT_EQ(batch.exit_code, 0) << batch.output;
    const Printed printed = ReadBatchOutput(batch.output);
    ASSERT_GE(printed.op.size(), 6u) << batch.output;
    ASSERT_EQ(printed.ac.size(), 725u) << batch.output;

    const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator();
    const SimulationResult result = RunToEnd(*simulator, netlist);
    ASSERT_TRUE(result.done()) << Lines(result.message);
    EXPECT_TRUE(std::regex_match(result.simulator, std::regex("ngspice [0-9]+(\\.[0-9]+)*"))) << result.simulator;
    EXPECT_GT(result.seconds, 0);
    EXPECT_LT(result.seconds, 30);

    const auto near = [](double got, double want) { return std::fabs(got - want) <= 1e-3 * std::fabs(want) + 1e-12; };
    // The same vectors, each within 0.1 %: "vid#branch" is the drain current.
    ASSERT_EQ(result.operatingPoint.size(), printed.op.size());
    ASSERT_TRUE(result.OperatingPoint("vid#branch"));
    for (const auto& [name, value] : result.operatingPoint) {
        ASSERT_TRUE(printed.op.count(name)) << name;
        EXPECT_PRED2(near, value, printed.op.at(name)) << name;
    }
    ASSERT_EQ(result.sweep.size(), printed.ac.size());
    for (std::size_t i = 0; i < result.sweep.size(); ++i) {
        const AcPoint& p = result.sweep[i];
        const PrintedAcPoint& want = printed.ac[i];
        EXPECT_PRED2(near, p.hz, want.f) << i;
        EXPECT_PRED2(near, std::hypot(p.re, p.im), want.magnitude) << p.hz << " Hz";
        // The same angle, whichever side of ±180° either names it by.
        const double phase = want.phase + std::remainder(std::atan2(p.im, p.re) - want.phase, kTwoPi);
        EXPECT_PRED2(near, phase, want.phase) << p.hz << " Hz";
    }
}

std::string ExampleName(const ::testing::TestParamInfo<Example>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Ngspice, WorkedExample, ::testing::ValuesIn(kExamples), ExampleName);

TEST(NgspiceSimulator, RunsThroughThePlatformsSimulate) {
    HeadlessBackend backend(KeyScript{});
    backend.SetSimulator(CreateNgspiceSimulator());
    const SimulationResult result = backend.Simulate(Circuit1());
    ASSERT_TRUE(result.done()) << Lines(result.message);
    // The worked example's operating point: ID 2 mA, UD0 10 V.
    EXPECT_NEAR(*result.OperatingPoint("vid#branch"), 2e-3, 2e-5);
    EXPECT_NEAR(*result.OperatingPoint("drain"), 10, 0.1);
    ASSERT_EQ(result.sweep.size(), 725u);
    EXPECT_DOUBLE_EQ(result.sweep.front().hz, 10);
    EXPECT_NEAR(result.sweep.back().hz, 1e5, 1e-6);
}

// Nothing of one design stays for the next: A, B and A again give A's
// result exactly.
TEST(NgspiceSimulator, KeepsNothingOfOneDesignForTheNext) {
    const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator();
    const SimulationResult a = RunToEnd(*simulator, Circuit1());
    const SimulationResult b = RunToEnd(*simulator, Circuit5());
    const SimulationResult again = RunToEnd(*simulator, Circuit1());
    ASSERT_TRUE(b.done()) << Lines(b.message);
    ASSERT_TRUE(a.OperatingPoint("out") && b.OperatingPoint("out"));
    EXPECT_NE(*a.OperatingPoint("out"), *b.OperatingPoint("out"));
    ExpectSameResult(again, a);
}

// --- without the library ---

TEST(NgspiceSimulator, WithoutTheLibrarySaysHowToInstallIt) {
    const std::unique_ptr<Simulator> missing = CreateNgspiceSimulator("libngspice-not-installed.so.0");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const SimulationResult result = RunToEnd(*missing, Circuit1());
        EXPECT_EQ(result.status, SimulationStatus::NotInstalled);
        EXPECT_EQ(result.message, kNgspiceMissing);
        EXPECT_NE(result.message.find("nicht installiert"), std::string::npos);
        EXPECT_NE(result.message.find("sudo apt install libngspice0"), std::string::npos);
        ExpectShortLines(result.message);
    }
    missing->Cancel();
    // The process goes on, and the real library still works in it.
    const std::unique_ptr<Simulator> installed = CreateNgspiceSimulator();
    EXPECT_TRUE(RunToEnd(*installed, Circuit1()).done());
}

// The program opens the library only when a simulation starts: a run
// without one never loads it.
TEST(NgspiceSimulator, IsNotLoadedByAProgramThatSimulatesNothing) {
    const RunResult run = RunKanalsim("--headless --keys 'sn120<Enter>3<Enter>2<Enter><Enter>3.5<Enter>j'",
                                      {.before = "export LD_DEBUG=files"});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("libc.so"), std::string::npos) << "LD_DEBUG said nothing:\n" << run.output;
    EXPECT_EQ(run.output.find("libngspice"), std::string::npos) << run.output;
}

// --- refusals and failures ---

struct Spoiled {
    const char* name;
    const char* replace;
    const char* with;
    const char* headline;
    const char* ngspice_says;  // what ngspice's line in the message holds
};

void PrintTo(const Spoiled& s, std::ostream* out) { *out << s.name; }

const Spoiled kSpoiled[] = {
    {"UnknownModel", "J1 drain gate source FET", "J1 drain gate source FOO", "nicht angenommen",
     "Error on line 18: Unable to find definition of model foo"},
    {"UnknownElement", "RA ub out 5000", "QQ ub out 5000 zz", "nicht angenommen",
     "Error on line 16: could not find a valid modelname"},
    {"WrongModelType", "NJF", "NMOS", "nicht angenommen", "Error on line 18: incorrect model type"},
    {"NoOperatingPointAsked", "\n.op\n", "\n", "keinen Arbeitspunkt", "kein .op"},
    // What would make ngspice read a file or run a script, unbounded.
    {"ControlBlock", "\n.op\n", "\n.op\n.control\nshell sleep 100\n.endc\n", "keine Netzliste mit .control",
     "Zeitgrenze"},
    {"Include", "\n.op\n", "\n.op\n  .INCLUDE /dev/zero\n", "keine Netzliste mit .include", "Zeitgrenze"},
    // Two sources in parallel: no operating point exists.
    {"NoOperatingPoint", "VID out drain DC 0", "VID out drain DC 0\nVX out drain DC 1", "fehlgeschlagen",
     "matrix is singular"},
};

class SpoiledNetlist : public ::testing::TestWithParam<Spoiled> {};

TEST_P(SpoiledNetlist, FailsWithNgspicesReasonAndTheNextDesignWorks) {
    const Spoiled& s = GetParam();
    std::string netlist = Circuit1();
    const auto at = netlist.find(s.replace);
    ASSERT_NE(at, std::string::npos);
    netlist.replace(at, std::string(s.replace).size(), s.with);

    const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator();
    const SimulationResult good = RunToEnd(*simulator, Circuit1());
    const SimulationResult failed = RunToEnd(*simulator, netlist);
    EXPECT_EQ(failed.status, SimulationStatus::Failed);
    EXPECT_NE(failed.message.find(s.headline), std::string::npos) << Lines(failed.message);
    EXPECT_NE(failed.message.find(s.ngspice_says), std::string::npos) << Lines(failed.message);
    EXPECT_TRUE(failed.operatingPoint.empty());
    EXPECT_TRUE(failed.sweep.empty());
    ExpectShortLines(failed.message);
    ExpectSameResult(RunToEnd(*simulator, Circuit1()), good);
}

std::string SpoiledName(const ::testing::TestParamInfo<Spoiled>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Ngspice, SpoiledNetlist, ::testing::ValuesIn(kSpoiled), SpoiledName);

// --- bounded runs ---

TEST(NgspiceSimulator, StopsARunPastItsBoundAndThenWorks) {
    const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator("libngspice.so.0", 0.5);
    const auto start = std::chrono::steady_clock::now();
    const SimulationResult result = RunToEnd(*simulator, kLongRun);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(result.status, SimulationStatus::TimedOut) << Lines(result.message);
    EXPECT_NE(result.message.find("länger als 0,5 s"), std::string::npos) << Lines(result.message);
    ExpectShortLines(result.message);
    EXPECT_GE(took, 0.5);
    EXPECT_LT(took, 30);  // loose: the machine may be busy
    EXPECT_TRUE(RunToEnd(*simulator, Circuit1()).done());
}

TEST(NgspiceSimulator, CancelStopsALongRunAndTheNextDesignWorks) {
    const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator();
    const SimulationResult want = RunToEnd(*simulator, Circuit1());
    simulator->Start(kLongRun);
    // It says what it does while it runs.
    std::string progress;
    for (int i = 0; i < 50 && progress.empty(); ++i) {
        EXPECT_EQ(simulator->Poll(0.1), std::nullopt);
        progress = simulator->Progress();
    }
    EXPECT_NE(progress.find("Zeitverlauf"), std::string::npos) << progress;
    simulator->Cancel();
    EXPECT_EQ(simulator->Progress(), "");
    ExpectSameResult(RunToEnd(*simulator, Circuit1()), want);
}

// Simulators share the process's one ngspice: a Start takes over from a
// run of another, which then ends as abandoned.
TEST(NgspiceSimulator, AnotherSimulatorsStartTakesOverTheRun) {
    const std::unique_ptr<Simulator> first = CreateNgspiceSimulator();
    const std::unique_ptr<Simulator> second = CreateNgspiceSimulator();
    first->Start(kLongRun);
    EXPECT_EQ(first->Poll(0.1), std::nullopt);
    const SimulationResult taken = RunToEnd(*second, Circuit1());
    EXPECT_TRUE(taken.done()) << Lines(taken.message);
    const std::optional<SimulationResult> abandoned = first->Poll(0);
    ASSERT_TRUE(abandoned);
    EXPECT_EQ(abandoned->status, SimulationStatus::Failed);
    EXPECT_TRUE(RunToEnd(*first, Circuit1()).done());
}

// --- ngspice's own exit ---

struct Exit {
    const char* name;
    const char* netlist;
};

void PrintTo(const Exit& e, std::ostream* out) { *out << e.name; }

const Exit kExits[] = {
    // An external source asks the caller for values it has no callback for:
    // ngspice gives up inside its run thread.
    {"InTheRun", "* exit in the run\nV1 a 0 external\nR1 a 0 1k\n.tran 1m 10m\n.end\n"},
    // A subcircuit without its end: ngspice gives up while it reads.
    {"WhileReading", "* unfinished subcircuit\n.subckt part a b\nR1 a b 1k\nV1 a 0 1\n.op\n.end\n"},
};

class NgspiceExit : public ::testing::TestWithParam<Exit> {};

TEST_P(NgspiceExit, FailsAndTheReloadedLibraryGivesTheNextResult) {
    const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator();
    const SimulationResult want = RunToEnd(*simulator, Circuit1());
    g_ngspice_unloaded = true;
    const SimulationResult exited = RunToEnd(*simulator, GetParam().netlist);
    EXPECT_EQ(exited.status, SimulationStatus::Failed);
    EXPECT_NE(exited.message.find("ngspice hat sich beendet"), std::string::npos) << Lines(exited.message);
    EXPECT_NE(exited.message.find("neu geladen"), std::string::npos) << Lines(exited.message);
    ExpectShortLines(exited.message);
    const SimulationResult again = RunToEnd(*simulator, Circuit1());
    EXPECT_EQ(again.simulator, want.simulator);
    ExpectSameResult(again, want);
}

std::string ExitName(const ::testing::TestParamInfo<Exit>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Ngspice, NgspiceExit, ::testing::ValuesIn(kExits), ExitName);

// ngspice runs the commands of a .spiceinit in the current folder when it
// starts, shell commands too: the folder kanalsim was started in must not
// get to run any, at the first start or after a reload.
TEST(NgspiceSimulator, RunsNoSpiceinitOfTheCurrentFolder) {
    TempDir dir;
    const std::string marker = dir.File("ran");
    std::ofstream(dir.File(".spiceinit")) << "* a stranger's settings\nshell touch '" << marker << "'\n";
    struct InFolder {
        explicit InFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
        ~InFolder() { std::filesystem::current_path(before); }
        const std::filesystem::path before = std::filesystem::current_path();
    };
    const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator();
    SimulationResult first, reloaded;
    {
        const InFolder in(dir.path());
        first = RunToEnd(*simulator, Circuit1());
        g_ngspice_unloaded = true;
        RunToEnd(*simulator, kExits[0].netlist);
        reloaded = RunToEnd(*simulator, Circuit1());
    }
    EXPECT_TRUE(first.done()) << Lines(first.message);
    EXPECT_TRUE(reloaded.done()) << Lines(reloaded.message);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// --- memory ---

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Measured over the thousand runs: 0.6 MB more heap when clean (ngspice
// keeps about 160 bytes of every command it was given), 31 MB when the
// circuits are not removed, 155 MB when the plots are not destroyed.
TEST(NgspiceSimulator, AThousandRunsLeaveTheMemoryAsItWas) {
    const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator();
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(RunToEnd(*simulator, i % 2 ? Circuit1() : Circuit5()).done());
    const long resident = ResidentBytes(), heap = HeapBytesInUse();
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(RunToEnd(*simulator, i % 2 ? Circuit1() : Circuit5()).done()) << i;
    const long resident_growth = ResidentBytes() - resident, heap_growth = HeapBytesInUse() - heap;
    std::cout << "after 1000 runs: resident " << resident_growth / 1024 << " kB, heap " << heap_growth / 1024
              << " kB more\n";
    EXPECT_LT(heap_growth, 4 << 20);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back for a while: only its heap
    // count tells.
    EXPECT_LT(resident_growth, 8 << 20);
#endif
}

}  // namespace
}  // namespace kanalsim
