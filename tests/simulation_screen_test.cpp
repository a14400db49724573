// The simulation screen: F8 after a design, the design beside the
// simulator's figures, the messages when there is nothing to compare, and
// the keys that lead away from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/cp437.h"
#include "support/design_cases.h"
#include "support/drawn_texts.h"
#include "support/golden.h"
#include "support/shell_fixture.h"
#include "support/test_simulators.h"
#include "support/typed_design.h"
#include "ui/program.h"
#include "views/simulation_figures.h"

namespace kanalsim {
namespace {

// The keys from the main menu into a circuit and through its entry.
std::string Into(int circuit, int variant, const char* channel) {
    return std::string("s") + channel + (variant ? "<Right>" : "") + std::to_string(circuit);
}

std::string Designed(const Case& c) {
    return Into(CircuitNumber(c.design, c.type), Variant(c.design), c.p ? "p" : "n") + KeysOf(c.design, c.typed) + "j";
}

Case Worked(const std::string& name) {
    for (const Case& c : WorkedExamples())
        if (c.name == name) return c;
    throw std::out_of_range(name);
}

const std::string kExample1 = Designed(Worked("Circuit1SourceN"));

struct Logged {
    std::shared_ptr<SimulatorLog> log = std::make_shared<SimulatorLog>();
    std::unique_ptr<Simulator> With(std::optional<SimulationResult> result, int polls = 0, std::string progress = {}) {
        return std::make_unique<ScriptedSimulator>(log, std::move(result), polls, std::move(progress));
    }
};

// Runs the program until it enters `wanted`, following every transfer.
void RunUntilEntering(ShellRun& run, ScreenId wanted) {
    for (ScreenId id = ScreenId::MainMenu; id != wanted && id != ScreenId::Exit;) {
        try {
            id = RunScreen(id, run.program);
        } catch (const ScreenTransfer& transfer) {
            id = transfer.next();
        }
    }
}

// The screen a screen leads to, by returning it or by a transfer.
ScreenId NextAfter(ShellRun& run, ScreenId id) {
    try {
        return RunScreen(id, run.program);
    } catch (const ScreenTransfer& transfer) {
        return transfer.next();
    }
}

bool SamePixels(const Framebuffer& a, const Framebuffer& b) {
    for (int y = 0; y < kScreenHeight; ++y)
        if (!std::equal(a.Row(y), a.Row(y) + kScreenWidth, b.Row(y))) return false;
    return true;
}

TEST(SimulationScreenPicture, WorkedExamplesBesideNgspice) {
    struct PictureCase {
        const char* golden;
        const char* example;
    };
    const PictureCase cases[] = {
        {"simulation_source_1_n", "Circuit1SourceN"},
        {"simulation_drain_2_n", "Circuit2DrainBasicN"},
        {"simulation_drain_5_divider_p", "Circuit5DrainDividerP"},
        {"simulation_gate_3_p", "Circuit3GateBasicP"},
        {"simulation_enhancement_7_n", "Circuit7SourceN"},
        {"simulation_enhancement_9_p", "Circuit9GateP"},
    };
    for (const PictureCase& c : cases) {
        ShellRun run(Designed(Worked(c.example)) + "<F8>");
        run.backend.SetSimulator(std::make_unique<BatchSimulator>());
        run.RunToEnd();
        EXPECT_TRUE(MatchesGolden(run.backend.display(), c.golden)) << c.golden;
    }
}

// Nothing to compare: the reason, in the same frame.
TEST(SimulationScreenPicture, SaysWhyThereIsNothingToCompare) {
    struct MessageCase {
        const char* golden;
        std::string keys;
        std::optional<SimulationResult> result;
    };
    const MessageCase cases[] = {
        {"simulation_no_netlist", Into(1, 0, "n") + KeysOf(Design::Source, Typed{.fgu = -20}) + "j<F8>", std::nullopt},
        {"simulation_not_installed", kExample1 + "<F8>",
         SimulationResult::Ended(SimulationStatus::NotInstalled,
                          "Der Schaltungssimulator ngspice ist nicht installiert.\nInstallieren: sudo apt install libngspice0")},
        {"simulation_failed", kExample1 + "<F8>",
         SimulationResult::Ended(SimulationStatus::Failed, "ngspice: Fehler in Zeile 12: unknown model FET")},
        {"simulation_timed_out", kExample1 + "<F8>",
         SimulationResult::Ended(SimulationStatus::TimedOut, "Nach 10 Sekunden abgebrochen.")},
    };
    for (const MessageCase& c : cases) {
        Logged simulator;
        ShellRun run(c.keys);
        run.backend.SetSimulator(simulator.With(c.result));
        run.RunToEnd();
        EXPECT_TRUE(MatchesGolden(run.backend.display(), c.golden)) << c.golden;
        EXPECT_EQ(simulator.log->starts, c.result ? 1 : 0) << c.golden;
        ASSERT_TRUE(run.program.learner.simulation) << c.golden;
    }
}

TEST(SimulationKey, DoesNothingBeforeTheFirstDesignAndReachesNoScreen) {
    // In the main menu and in a field: the same as without it.
    for (const auto& [with, without] : {std::pair<std::string, std::string>{"<F8>f", "f"},
                                        {"sn1<F8>2<F8>0<Enter>", "sn120<Enter>"}}) {
        Logged simulator;
        ShellRun pressed(with), plain(without);
        pressed.backend.SetSimulator(simulator.With(std::nullopt));
        pressed.RunToEnd();
        plain.RunToEnd();
        EXPECT_TRUE(SamePixels(pressed.pixels(), plain.pixels())) << with;
        EXPECT_EQ(simulator.log->starts, 0) << with;
    }
}

// From any screen once a design is confirmed, and always that design's
// netlist, the one F9 saves.
TEST(SimulationKey, OpensTheLastDesignFromAnyScreen) {
    const std::string after[] = {"<F8>", "<Enter>f<F8>", "<Enter>sn320<Enter>3<F8>", "o<F8>"};
    for (const std::string& keys : after) {
        Logged simulator;
        ShellRun run(kExample1 + keys + "<Enter>");
        run.backend.SetSimulator(simulator.With(SimulationResult::Ended(SimulationStatus::Failed, "x")));
        ScreenId last = ScreenId::MainMenu;
        try {
            RunUntilEntering(run, ScreenId::Simulation);
            last = ScreenId::Simulation;
            RunScreen(last, run.program);
        } catch (const InputEnded&) {
        }
        EXPECT_EQ(last, ScreenId::Simulation) << keys;
        EXPECT_EQ(simulator.log->starts, 1) << keys;
        EXPECT_EQ(simulator.log->netlist, run.program.OfferNetlist().text) << keys;
        ASSERT_TRUE(run.program.learner.simulation) << keys;
        EXPECT_EQ(run.program.learner.simulation->design.circuitNumber, 1) << keys;
    }
}

// "j" is read at the start of the prompt's blink and acted on at its end:
// F8 pressed in between opens the design just confirmed, not the one before
// (nor, before the first, nothing).
TEST(SimulationKey, PressedRightAfterTheConfirmationOpensThatDesign) {
    const std::string gate3 = Designed(Worked("Circuit3GateBasicN"));
    // F10 in that moment abandons the design: F8 then opens the one before.
    for (const auto& [keys, circuit] : {std::pair<std::string, int>{kExample1 + "<wait 0.1><F8>", 1},
                                        {kExample1 + "<Enter>" + gate3 + "<wait 0.1><F8>", 3},
                                        {kExample1 + "<Enter>" + gate3 + "<wait 0.1><F10><F8>", 1}}) {
        Logged simulator;
        ShellRun run(keys);
        run.backend.SetSimulator(simulator.With(SimulationResult::Ended(SimulationStatus::Failed, "x")));
        run.RunToEnd();
        ASSERT_TRUE(run.program.learner.simulation) << keys;
        EXPECT_EQ(run.program.learner.simulation->design.circuitNumber, circuit) << keys;
        EXPECT_EQ(simulator.log->starts, 1) << keys;
        // And F8 still acts once the design is done.
        EXPECT_TRUE(run.backend.TrapArmed(TrapKey::F8)) << keys;
    }
}

TEST(SimulationScreen, EnterLeadsToTheMainMenuAndF10ToANewCalculation) {
    for (const auto& [key, next] :
         {std::pair<std::string, ScreenId>{"<Enter>", ScreenId::MainMenu}, {"<F10>", ScreenId::CircuitScreen}}) {
        ShellRun run(kExample1 + "<F8>" + key);
        run.backend.SetSimulator(std::make_unique<BatchSimulator>());
        RunUntilEntering(run, ScreenId::Simulation);
        const ScreenId got = NextAfter(run, ScreenId::Simulation);
        EXPECT_EQ(got, next) << key;
    }
}

TEST(SimulationScreen, F10AbandonsARunningSimulation) {
    Logged simulator;
    ShellRun run(kExample1 + "<F8><wait 2><F10>");
    run.backend.SetSimulator(simulator.With(std::nullopt));
    RunUntilEntering(run, ScreenId::Simulation);
    const ScreenId got = NextAfter(run, ScreenId::Simulation);
    EXPECT_EQ(got, ScreenId::CircuitScreen);
    EXPECT_EQ(simulator.log->starts, 1);
    EXPECT_EQ(simulator.log->cancels, 1);
}

// While the simulator tells what it does, the screen shows it; the
// finished screen is the same as without it.
TEST(SimulationScreen, ShowsTheSimulatorsProgressUntilTheFiguresReplaceIt) {
    // As the page words it; drawn with three dots, which the fonts have.
    const std::string progress = "Simulator wird geladen … 40 %";
    const std::string drawnProgress = "Simulator wird geladen ... 40 %";
    const SimulationResult result = BatchSimulation(MakeNetlist(Finish(Worked("Circuit1SourceN"))).text);
    Logged slow, quick;
    ShellRun waited(kExample1 + "<F8>"), direct(kExample1 + "<F8>");
    TextRecorder drawn;
    drawn.Attach(waited.program);
    waited.backend.SetSimulator(slow.With(result, 3, progress));
    direct.backend.SetSimulator(quick.With(result));
    waited.RunToEnd();
    direct.RunToEnd();
    waited.program.text.Watch({});
    const auto& texts = drawn.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const ScreenText& t) { return t.utf8 == drawnProgress; }));
    EXPECT_TRUE(SamePixels(waited.pixels(), direct.pixels()));
}

// Every sentence the screen can show has its characters in the fonts.
TEST(SimulationScreen, ItsTextsAreAllInTheCodePage) {
    for (const Case& c : WorkedExamples()) {
        const FinishedDesign design = Finish(c);
        for (const std::string& line : CompareWithSimulation(design, BatchSimulation(MakeNetlist(design).text)).explanation) {
            bool ok = true;
            Cp437FromUtf8(line, &ok);
            EXPECT_TRUE(ok) << c.name << ": " << line;
        }
    }
}

}  // namespace
}  // namespace kanalsim

namespace kanalsim {
namespace {

// The placement and glyph checks read the tour's texts: the screen, with
// figures and with a message, is among them.
TEST(SimulationScreen, IsAmongTheTextsThePlacementChecksRead) {
    const auto& texts = TourTexts();
    for (std::string_view wanted : {std::string_view("Abweichung"), std::string_view("Wo und warum sich beide unterscheiden:"),
                                    std::string_view("Keine Simulation: dieser Entwurf ergibt keine Schaltung")})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const ScreenText& t) { return t.utf8 == wanted; }))
            << wanted;
}

}  // namespace
}  // namespace kanalsim
