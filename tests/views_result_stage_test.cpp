// After a confirmed design: the result menu and the after-views menu with
// their keys and timing, the signal views on "o", the hint panel drawn
// again, the last line input, and the new calculation on F10 from every
// place it can be pressed.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "platform/headless/headless_backend.h"
#include "platform/wait_for_key.h"
#include "support/circuit_run.h"
#include "support/probe.h"
#include "support/text_probe.h"
#include "support/typed_design.h"
#include "support/views_fixture.h"
#include "ui/frame.h"
#include "ui/program.h"
#include "views/result_menu.h"
#include "views/result_stage.h"
#include "views/signal_views.h"

namespace kanalsim {
namespace {

const PixelArea kOscillogramPlot = Corners(459, 187, 607, 285);
const PixelArea kBottomBar = Corners(1, 464, 638, 478);
constexpr const char* kCueTones = "523 5\n784 5\n523 5\n659 5\n";

// The hint panel of a test circuit: two routines whose order shows.
void FillHintPanel(Program& p) { FillRect(p.screen, {428, 157, 638, 462}, 4); }
void FillLowerHintBox(Program& p) { FillRect(p.screen, {428, 334, 638, 462}, 1); }
constexpr HintRoutine kHints[] = {FillHintPanel, FillLowerHintBox};

struct StageRun : ShellRun {
    explicit StageRun(std::string_view script, int circuit = 1) : ShellRun(script) {
        DrawCircuitFrameLike(program);
        PutExample(program, ExampleOf(circuit));
    }
    ScreenId Run() { return RunResultStage(program, kHints); }
    bool ViewsDrawn() const { return CountColour(pixels(), program.colours.fgLightGreen, kOscillogramPlot) > 0; }
};

struct KeyCase {
    const char* key;
    bool views;
};

TEST(ResultStage, OnlyLowerCaseOShowsTheViewsAndEveryOtherKeyGoesOnWithoutThem) {
    const KeyCase cases[] = {{"o", true}, {"O", false}, {"<Left>", false}, {"<Up>", false},
                             {"<F5>", false}, {"x", false}, {" ", false}};
    for (const KeyCase& c : cases) {
        StageRun run(std::string(c.key) + "x5<Enter>");
        EXPECT_EQ(run.Run(), ScreenId::MainMenu) << c.key;
        EXPECT_EQ(run.ViewsDrawn(), c.views) << c.key;
        EXPECT_EQ(run.backend.ToneLog(), c.views ? std::string("beep\n") + kCueTones : "beep\n") << c.key;
        EXPECT_THROW(WaitForKey(run.program.platform), InputEnded) << c.key << ": \"x\" ended the after-views menu, the line took the rest";
        EXPECT_TRUE(ShowsText(run.pixels(), AfterViewsLegend()[2], run.program.colours.legendInk)) << c.key;
        // The after-views key was no Enter: the views (or the panel) stay.
        EXPECT_EQ(CountColour(run.pixels(), 4, Corners(428, 157, 638, 333)), 0) << c.key;
    }
}

TEST(ResultStage, EnterInTheResultMenuReturnsAtOnce) {
    StageRun run("<Enter>x");
    EXPECT_EQ(run.Run(), ScreenId::MainMenu);
    EXPECT_FALSE(ShowsText(run.pixels(), AfterViewsLegend()[2], run.program.colours.legendInk))
        << "the after-views menu was shown";
    EXPECT_FALSE(run.ViewsDrawn());
    EXPECT_TRUE(ShowsText(run.pixels(), ResultMenuLegend()[2], run.program.colours.legendInk));
    EXPECT_TRUE(run.program.platform.KeyWaiting()) << "the stage took a key after Enter";
}

TEST(ResultStage, EnterAfterTheViewsDrawsTheHintPanelAgainInItsOrder) {
    StageRun run("o<Enter>5<Enter>");
    EXPECT_EQ(run.Run(), ScreenId::MainMenu);
    EXPECT_EQ(run.pixels().At(500, 200), 4);  // first routine over the oscillograms
    EXPECT_EQ(run.pixels().At(500, 400), 1);  // second one after it
}

TEST(ResultStage, EndsOnlyWithTheLineInputAfterAKeyIsWaiting) {
    StageRun unfinished("ox5");
    EXPECT_THROW(unfinished.Run(), InputEnded);  // still reading the line
    StageRun run("ox<wait 3>5<Enter>");
    EXPECT_EQ(run.Run(), ScreenId::MainMenu);
    EXPECT_GE(run.backend.Now(), 3.0);
}

// The last line input after each design's views: its "?" and what is
// typed stand inside the frame, in the right-hand column, where they can
// be seen; the frame stays as it was.
TEST(ResultStage, TheLastLineInputStaysInsideTheFrame) {
    const Rect inside{428, 157, 638, 462};
    for (const CircuitExample& example : CircuitExamples()) {
        const std::string design = KeysOf(example.design, example.typed) + "jox";
        CircuitRun waiting(example.circuit, "n", design, example.variant);
        CircuitRun typed(example.circuit, "n", design + "12345678", example.variant);
        EXPECT_EQ(waiting.Run(), std::nullopt) << example.name;
        EXPECT_EQ(typed.Run(), std::nullopt) << example.name;
        int shown = 0, outside = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                if (waiting.px().At(x, y) == typed.px().At(x, y)) continue;
                ++shown;
                if (!inside.Contains(x, y) && outside++ == 0)
                    ADD_FAILURE() << example.name << ": (" << x << ", " << y << ") outside";
            }
        EXPECT_EQ(outside, 0) << example.name;
        // "?" and eight digits, each cell with ink of its own.
        EXPECT_GT(shown, 9 * 10) << example.name << ": what is typed cannot be seen";
    }
}

TEST(ResultStage, DrawsTheVersionMarkWhichTheAfterViewsMenuLeavesStanding) {
    StageRun run("ox<Enter>");
    run.Run();
    EXPECT_TRUE(ShowsText(run.pixels(), {frame::kLegendY, frame::kVersionMarkX, FontId::Menu, 1,
                                         run.program.versionMark},
                          run.program.colours.fgBlue));
}

TEST(ResultMenu, BeepsThenArmsF10) {
    StageRun run("x");
    EXPECT_FALSE(run.program.platform.TrapArmed(TrapKey::F10));
    EXPECT_EQ(ShowResultMenu(run.program), "x");
    EXPECT_EQ(run.backend.ToneLog(), "beep\n");
    EXPECT_TRUE(run.program.platform.TrapArmed(TrapKey::F10));
    for (const ScreenText& text : ResultMenuLegend())
        EXPECT_TRUE(ShowsText(run.pixels(), text, run.program.colours.*text.ink)) << text.utf8;
}

TEST(ResultMenu, KeyTakesEffectFourToEightTenthsOfASecondAfterItWasPressed) {
    // The beep ends at 0.25 s; blinks start every 0.4 s from there.
    for (const double pressed : {0.25, 0.3, 0.449, 0.5, 0.649, 0.65, 1.0, 2.37}) {
        StageRun run("<wait " + std::to_string(pressed) + ">x");
        ShowResultMenu(run.program);
        const double delay = run.backend.Now() - pressed;
        EXPECT_GE(delay, 0.4 - 1e-9) << "pressed at " << pressed;
        EXPECT_LE(delay, 0.8 + 1e-9) << "pressed at " << pressed;
    }
}

TEST(ResultMenu, PromptBlinksBehindWeiterMit) {
    StageRun run("<wait 0.5>x");
    const ScreenText prompt = ResultMenuPrompt();
    ShowResultMenu(run.program);
    // Erased at the end of every blink, also the last.
    EXPECT_EQ(CountColour(run.pixels(), run.program.colours.hintColour, Corners(prompt.x, 466, prompt.x + 6, 478)), 0);
}

TEST(AfterViewsMenu, ClearsOnlyTheBarUpToX550) {
    StageRun run("x");
    FillRect(run.program.screen, frame::kBottomBar, 12);
    EXPECT_EQ(ShowAfterViewsMenu(run.program), "x");
    EXPECT_EQ(CountColour(run.pixels(), 12, Corners(1, 464, 550, 478)), 0);
    EXPECT_EQ(CountColour(run.pixels(), 12, Corners(551, 464, 638, 478)), 88 * 15);
    for (const ScreenText& text : AfterViewsLegend())
        EXPECT_TRUE(ShowsText(run.pixels(), text, run.program.colours.*text.ink)) << text.utf8;
}

// ---------------------------------------------------------------- F10

// Runs `what` and returns the screen a transfer asked for, or nothing.
template <typename What>
std::optional<ScreenId> TransferOf(What what) {
    try {
        what();
    } catch (const ScreenTransfer& transfer) {
        return transfer.next();
    }
    return std::nullopt;
}

TEST(NewCalculation, F10AnywhereInTheStageReopensTheCircuitScreen) {
    const char* scripts[] = {
        "<F10>",                // result menu
        "o<F10>",               // after-views menu
        "x<Enter><F10>",        // after-views menu without the views
        "ox<F10>",              // the wait for a key
        "ox5<F10>",             // the line input
        "o<wait 0.6><F10>",     // the tone cue after the plot
    };
    for (const char* script : scripts) {
        StageRun run(script);
        EXPECT_EQ(TransferOf([&] { run.Run(); }), ScreenId::CircuitScreen) << script;
    }
}

TEST(NewCalculation, DoesNothingOutsideCircuitsOneToNine) {
    for (const int circuit : {0, 10, -1}) {
        StageRun run("<F10>x");
        run.program.learner.circuitNumber = circuit;
        EXPECT_EQ(ShowResultMenu(run.program), "x") << circuit;
    }
}

TEST(NewCalculation, F10InTheMainMenuReopensForTheChannelOfTheDesign) {
    // The main menu draws its symbols by switching the channel and leaves
    // it at "p"; a design for "n" must reopen for "n".
    StageRun run("<Enter><F10>");
    EXPECT_EQ(run.Run(), ScreenId::MainMenu);
    const auto next = TransferOf([&] { RunScreen(ScreenId::MainMenu, run.program); });
    EXPECT_EQ(next, ScreenId::CircuitScreen);
    EXPECT_EQ(run.program.learner.channel, Channel::N);
    EXPECT_EQ(PrefixOf(run.program.learner.channel), "N-");
    EXPECT_EQ(run.program.learner.circuitNumber, 1);
    // The main menu's notes keys do not follow into the circuit screen.
    EXPECT_FALSE(run.program.platform.TrapArmed(TrapKey::F1));
    EXPECT_FALSE(run.program.platform.TrapArmed(TrapKey::F2));
}

// F10 on an open notes panel closes it and starts at once: no further key
// is needed, and none is used up.
TEST(NewCalculation, F10OnOpenNotesClosesThemAndStarts) {
    for (const char* notes : {"<F1>", "<F2>", "<F1><F2>"}) {
        StageRun run(std::string("<Enter>") + notes + "<F10>x");
        EXPECT_EQ(run.Run(), ScreenId::MainMenu) << notes;
        EXPECT_EQ(TransferOf([&] { RunScreen(ScreenId::MainMenu, run.program); }), ScreenId::CircuitScreen) << notes;
        EXPECT_EQ(run.program.platform.ReadKey(), "x") << notes << ": the key after F10 is still waiting";
        EXPECT_FALSE(run.program.platform.TrapArmed(TrapKey::F1)) << notes;
    }
}

TEST(NewCalculation, KeepsTheChannelOfTheCircuitOpenedLast) {
    StageRun run("<Enter>");
    run.Run();
    // Another circuit opened for "p" from the overview keeps its own channel.
    PutExample(run.program, ExampleOf(4), "p");
    KeepNewCalculationCircuit(run.program);
    run.program.learner.channel = Channel::N;  // as the channel prompt might leave it
    EXPECT_THROW(StartNewCalculation(run.program), ScreenTransfer);
    EXPECT_EQ(run.program.learner.channel, Channel::P);
    EXPECT_EQ(PrefixOf(run.program.learner.channel), "P-");
}

TEST(NewCalculation, ReopensTheVariantTheMainMenuReset) {
    StageRun run("<Enter><F10>");
    run.program.learner.variant = 1;
    EXPECT_EQ(run.Run(), ScreenId::MainMenu);
    const auto next = TransferOf([&] { RunScreen(ScreenId::MainMenu, run.program); });
    EXPECT_EQ(next, ScreenId::CircuitScreen);
    EXPECT_EQ(run.program.learner.variant, 1) << "the divider design reopens as the divider variant";
}

// Presses F10 at a chosen serve point (a wait's or a ServeTraps' look at
// the keyboard), to hit the views in the middle of their drawing.
class ServePointBackend : public HeadlessBackend {
public:
    int servePoints = 0;   // counted since the start
    int pressF10At = -1;   // the serve point that finds F10 pressed

protected:
    void PumpEvents(bool key_poll) override {
        if (!key_poll && ++servePoints == pressF10At) PushKey(key::FunctionKey(10));
        HeadlessBackend::PumpEvents(key_poll);
    }
};

struct ServePointRun {
    ServePointBackend backend;
    Program program{backend, TestFonts()};
    explicit ServePointRun(int circuit) {
        backend.Type("x");
        StartUp(program);
        DrawCircuitFrameLike(program);
        PutExample(program, ExampleOf(circuit));
        ShowResultMenu(program);  // arms F10
    }
    int ServePoints() const { return backend.servePoints; }
};

int ServePointsOfTheViews(int circuit) {
    ServePointRun run(circuit);
    const int before = run.ServePoints();
    ShowSignalViews(run.program);
    return run.ServePoints() - before;
}

TEST(NewCalculation, F10WhileTheViewsDrawAbandonsThem) {
    const int total = ServePointsOfTheViews(1);
    ASSERT_GT(total, 2000) << "the views look at the keyboard between their points";

    // Halfway: inside the oscillogram's traces.
    ServePointRun run(1);
    run.backend.pressF10At = run.ServePoints() + total / 2;
    const std::size_t tones = run.backend.Tones().size();
    EXPECT_EQ(TransferOf([&] { ShowSignalViews(run.program); }), ScreenId::CircuitScreen);
    const auto u2 = InkBox(run.backend.pixels(), run.program.colours.fgLightGreen, Corners(459, 186, 608, 286));
    ASSERT_TRUE(u2.has_value());
    EXPECT_LT(u2->Right(), 600) << "the traces were finished";
    EXPECT_EQ(CountColour(run.backend.pixels(), run.program.colours.fgYellow, Corners(459, 340, 550, 438)), 0)
        << "the phase curve was drawn";
    EXPECT_EQ(run.backend.Tones().size(), tones);
}

TEST(NewCalculation, F10DuringTheToneCueStopsItAndTheDescription) {
    const int total = ServePointsOfTheViews(1);
    ServePointRun run(1);
    run.backend.pressF10At = run.ServePoints() + total - 4;
    const std::size_t tones = run.backend.Tones().size();
    EXPECT_EQ(TransferOf([&] { ShowSignalViews(run.program); }), ScreenId::CircuitScreen);
    EXPECT_LT(run.backend.Tones().size(), tones + 4);
    EXPECT_GT(run.backend.Tones().size(), tones);
    EXPECT_EQ(CountColour(run.backend.pixels(), run.program.colours.fgWhite, Corners(60, 410, 420, 410)), 0)
        << "the description was drawn";
}

}  // namespace
}  // namespace kanalsim
