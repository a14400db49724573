// The circuit overview: its key rules, the arrow keys that redraw the
// drain and gate cells, the blinking key loop, both channels, and the
// pictures of both variants as a learner sees them.

#include "catalogue/circuit_overview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/shell.h"
#include "support/golden.h"
#include "support/overlay.h"
#include "support/probe.h"
#include "support/shell_fixture.h"
#include "support/text_probe.h"

namespace kanalsim {
namespace {

using namespace std::literals;

// The overview entered from the channel prompt, with the main menu's traps
// still armed, run on its own.
struct OverviewRun {
    explicit OverviewRun(std::string_view script, std::string_view polarity = "n") : run(script) {
        Program& p = run.program;
        p.learner.channel = std::string_view(polarity) == "p" ? Channel::P : Channel::N;
        p.platform.ArmTrap(TrapKey::F1);
        p.platform.ArmTrap(TrapKey::F2);
    }

    // Until the overview returns; nothing when the script ran out first.
    std::optional<ScreenId> Show() {
        // Only the end of the script becomes nullopt. Other exceptions pass through: the trap test
        // expects ScreenTransfer here, and the picture test catches HeadlessTimeLimit itself.
        try {
            return ShowCircuitOverview(run.program);
        } catch (const InputEnded&) {
            return std::nullopt;
        }
    }

    ShellRun run;
};

// The picture when the overview has taken the script's keys.
std::unique_ptr<Display> PictureAfter(std::string_view script, std::string_view polarity = "n") {
    // What Show returns is ignored on purpose: with "" or "<Right>" the script runs out and the
    // picture is the one at that moment, with "2" it is the one left at the return. The display is
    // copied to the heap because the run ends with this function.
    OverviewRun overview(script, polarity);
    overview.Show();
    return std::make_unique<Display>(overview.run.backend.display());
}

// Looks the pixel up in the palette, so pictures are compared by the colour seen: a changed
// palette entry counts, two indexes with the same colour do not.
Rgb Seen(const Display& d, int x, int y) { return d.palette[d.pixels.At(x, y)]; }

// What the arrow keys redraw of a cell: below its title, inside its lines.
PixelArea VariantArea(int circuit) {
    // One column is left out on either side for the vertical lines. Horizontal lines lie 149 rows
    // apart (16, 165, 314, 463), so from a top on such a line, top + 148 is the last row before
    // the next one.
    const OverviewCell& cell = OverviewCellOf(circuit);
    return Corners(cell.left + 1, cell.top + 20, cell.right - 1, cell.top + 148);
}

bool InAnyVariantArea(int x, int y) {
    // The drain and gate cells that follow the variant. Circuits 8 and 9 are left out: a change in
    // their cells makes the arrow test fail.
    for (const int circuit : {2, 5, 3, 6}) {
        const PixelArea a = VariantArea(circuit);
        if (x >= a.x && x <= a.Right() && y >= a.y && y <= a.Bottom()) return true;
    }
    return false;
}

// ---------------------------------------------------------------- keys

struct KeyCase {
    // Becomes the name of the test as well, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* script;
    ScreenId next;
    int circuit;           // CircuitNumber afterwards; it was 5 before
    int variant;
    // A string_view because the echo of an extended key begins with character 0: as a plain C
    // string it would end there and pass for empty.
    std::string_view echo;  // what stands at (466, 430); empty: nothing
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// The variant is kept for any digit, even for 7, where the arrows redraw nothing. Keys without a
// digit set the number to 0, but Enter leaves the old 5 in place.
const KeyCase kKeyCases[] = {
    {"Digit2", "2", ScreenId::CircuitScreen, 2, 0, "2"},
    {"RightThen2", "<Right>2", ScreenId::CircuitScreen, 2, 1, "2"},
    {"RightLeftThen2", "<Right><Left>2", ScreenId::CircuitScreen, 2, 0, "2"},
    {"RightThen7", "<Right>7", ScreenId::CircuitScreen, 7, 1, "7"},
    {"LeftThen9", "<Left>9", ScreenId::CircuitScreen, 9, 0, "9"},
    {"Digit1", "1", ScreenId::CircuitScreen, 1, 0, "1"},
    {"Zero", "0", ScreenId::MainMenu, 0, 0, "0"},
    {"LetterX", "x", ScreenId::MainMenu, 0, 0, "x"},
    {"CapitalN", "N", ScreenId::MainMenu, 0, 0, "N"},
    // An extended key shows its two characters: code 0 and the scan code.
    {"F5", "<F5>", ScreenId::MainMenu, 0, 0, "\0?"sv},
    {"F1IsNotTrappedHere", "<F1>", ScreenId::MainMenu, 0, 0, "\0;"sv},
    {"Enter", "<Enter>", ScreenId::MainMenu, 5, 0, ""},
};

class OverviewKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(OverviewKeys, SelectionKeyDecidesWhereTheOverviewLeadsTo) {
    const KeyCase& c = GetParam();
    OverviewRun overview(c.script);
    Program& p = overview.run.program;
    p.learner.circuitNumber = 5;
    EXPECT_EQ(overview.Show(), c.next);
    EXPECT_EQ(p.learner.circuitNumber, c.circuit);
    EXPECT_EQ(p.learner.variant, c.variant);
    // The key is taken at the start of a 0.6 s cycle and acted on at its end.
    EXPECT_NEAR(overview.run.backend.Now(), 0.6, 1e-9);
    EXPECT_FALSE(p.platform.TrapArmed(TrapKey::Left));
    EXPECT_FALSE(p.platform.TrapArmed(TrapKey::Right));

    const ScreenText echo = OverviewKeyEcho(c.echo);
    const PixelArea echo_area = Corners(428, 464, 458, 478);
    if (c.echo.empty()) {
        EXPECT_EQ(CountColour(overview.run.pixels(), p.colours.hintColour, echo_area), 0);
    } else {
        EXPECT_TRUE(ShowsText(overview.run.pixels(), echo, p.colours.hintColour));
    }
}

INSTANTIATE_TEST_SUITE_P(CircuitOverview, OverviewKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(CircuitOverview, ChosenCircuitOpensItsScreen) {
    ShellRun run("sn2<Enter>");  // Enter alone in UB, or as any key
    EXPECT_EQ(run.RunUntil(ScreenId::MainMenu, ScreenId::CircuitScreen), ScreenId::CircuitScreen);
    EXPECT_EQ(run.program.learner.circuitNumber, 2);
    EXPECT_EQ(RunScreen(ScreenId::CircuitScreen, run.program), ScreenId::MainMenu);
    EXPECT_GT(CountColour(run.pixels(), run.program.colours.fgBlue, Corners(1, 1, 638, 15)), 100)
        << "the circuit's title";
}

TEST(CircuitOverview, KeyPressedAtAnyMomentOfTheCycleIsActedOn) {
    for (const double at : {0.0, 0.1, 0.29, 0.3, 0.31, 0.45, 0.59, 0.6, 0.61, 0.9, 1.19}) {
        OverviewRun overview("<wait " + std::to_string(at) + ">3");
        EXPECT_EQ(overview.Show(), ScreenId::CircuitScreen) << "pressed at " << at;
        EXPECT_EQ(overview.run.program.learner.circuitNumber, 3) << "pressed at " << at;
        // At the end of that cycle or the next one.
        const double done = overview.run.backend.Now();
        EXPECT_GT(done, at) << "pressed at " << at;
        EXPECT_LE(done, at + 1.2 + 1e-9) << "pressed at " << at;
        EXPECT_NEAR(std::remainder(done, 0.6), 0, 1e-9) << "pressed at " << at;
    }
}

TEST(CircuitOverview, ArrowKeysNeverArriveAsSelectionKeys) {
    for (const double at : {0.0, 0.15, 0.3, 0.45, 0.6, 0.75}) {
        OverviewRun overview("<wait " + std::to_string(at) + "><Right>5");
        EXPECT_EQ(overview.Show(), ScreenId::CircuitScreen) << "pressed at " << at;
        EXPECT_EQ(overview.run.program.learner.circuitNumber, 5) << "pressed at " << at;
        EXPECT_EQ(overview.run.program.learner.variant, 1) << "pressed at " << at;
    }
}

TEST(CircuitOverview, ArrowsDoNothingOnceTheSelectionKeyWasRead) {
    // "2" is read at the start of the first cycle; -> follows while the
    // cycle still runs.
    OverviewRun overview("2<wait 0.1><Right>");
    EXPECT_EQ(overview.Show(), ScreenId::CircuitScreen);
    EXPECT_EQ(overview.run.program.learner.variant, 0);
    const auto unpressed = PictureAfter("2");
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            ASSERT_EQ(Seen(overview.run.backend.display(), x, y), Seen(*unpressed, x, y)) << "(" << x << ", " << y << ")";
}

TEST(CircuitOverview, ArrowsAreDisarmedWhenATrapTransfersElsewhere) {
    OverviewRun overview("<wait 0.1><F10>");
    Platform& platform = overview.run.program.platform;
    platform.ArmTrap(TrapKey::F10);
    // The handler throws out of the running overview, so the arrows have to be disarmed while the
    // exception unwinds, not only on the normal return.
    platform.SetTrapHandler(TrapKey::F10, [] { throw ScreenTransfer(ScreenId::CircuitScreen); });
    EXPECT_THROW(overview.Show(), ScreenTransfer);
    EXPECT_FALSE(platform.TrapArmed(TrapKey::Left));
    EXPECT_FALSE(platform.TrapArmed(TrapKey::Right));
}

// ---------------------------------------------------------------- arrows

TEST(CircuitOverview, RightChangesOnlyTheDrainAndGateCellsAndLeftRestoresThem) {
    for (const std::string_view polarity : {"n", "p"}) {
        // None of the three scripts waits. Pictures stopped in different blinking phases would
        // differ in the key symbols of the bottom bar, outside the variant areas, and fail below.
        const auto first = PictureAfter("", polarity);
        const auto divider = PictureAfter("<Right>", polarity);
        const auto back = PictureAfter("<Right><Left>", polarity);
        // Seven entries so that circuits 2 to 6 can index it directly; the others stay 0.
        int changed[7] = {};  // by circuit
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                ASSERT_EQ(Seen(*back, x, y), Seen(*first, x, y)) << polarity << " (" << x << ", " << y << ")";
                if (Seen(*divider, x, y) == Seen(*first, x, y)) continue;
                ASSERT_TRUE(InAnyVariantArea(x, y)) << polarity << " (" << x << ", " << y << ") changed";
                for (const int circuit : {2, 5, 3, 6}) {
                    const PixelArea a = VariantArea(circuit);
                    changed[circuit] += x >= a.x && x <= a.Right() && y >= a.y && y <= a.Bottom();
                }
            }
        }
        // Counted per cell, because a sum over all four would hide a cell that was not redrawn.
        for (const int circuit : {2, 5, 3, 6}) EXPECT_GT(changed[circuit], 100) << polarity << " cell " << circuit;
    }
}

// A backend that lets a test look at the program each time it sleeps.
class WatchedBackend : public HeadlessBackend {
public:
    std::function<void()> onSleep;

protected:
    void SleepUpTo(double seconds) override {
        // Called before the clock moves on, so Now() is the start of the pause and the pixels are
        // what stands on the screen during it. The check is needed because StartUp runs before a
        // test sets the hook, and calling an empty std::function throws.
        if (onSleep) onSleep();
        HeadlessBackend::SleepUpTo(seconds);
    }
};

struct WatchedRun {
    explicit WatchedRun(std::string_view script) {
        backend.Type(script);
        StartUp(program);
        program.learner.channel = Channel::N;
    }
    WatchedBackend backend;
    Program program{backend, TestFonts()};
};

TEST(CircuitOverview, ArrowIsServedDuringThePauses) {
    for (const double at : {0.1, 0.45}) {
        WatchedRun watched("<wait " + std::to_string(at) + "><Right>5");
        double redrawn = -1;
        watched.backend.onSleep = [&] {
            if (redrawn < 0 && watched.program.learner.variant == 1) redrawn = watched.backend.Now();
        };
        EXPECT_EQ(ShowCircuitOverview(watched.program), ScreenId::CircuitScreen);
        EXPECT_NEAR(redrawn, at, 1e-9);
    }
}

TEST(CircuitOverview, KeySymbolsAlternateEveryThirdOfASecondWithThePrompt) {
    // Phase A from 0.3 s into a cycle: "?" and <- lit, -> erased; phase B
    // from the cycle's end: -> lit, the others erased.
    WatchedRun watched("<wait 1.3>x");
    // A reference, not a copy: the hook has to see the pixels as they are at each pause.
    const Framebuffer& pixels = watched.backend.pixels();
    const int hint = watched.program.colours.hintColour;
    int samples = 0;
    watched.backend.onSleep = [&] {
        const double now = watched.backend.Now();
        const bool left = CountColour(pixels, hint, Corners(255, 466, 266, 477)) > 0;
        const bool right = CountColour(pixels, hint, Corners(275, 466, 286, 477)) > 0;
        const bool prompt = CountColour(pixels, hint, Corners(420, 466, 427, 477)) > 0;
        ++samples;
        // In the first 0.3 s no phase has been drawn yet, so all three symbols are still dark.
        if (now < 0.3) {
            EXPECT_FALSE(left || right || prompt) << "at " << now;
            return;
        }
        // The small addition catches sums of pauses that end a hair short: 0.9 must give 0.3 and
        // count as phase A, while 0.6 gives 0 and counts as phase B.
        const bool phase_a = std::fmod(now + 1e-9, 0.6) >= 0.3;
        EXPECT_EQ(left, phase_a) << "at " << now;
        EXPECT_EQ(prompt, phase_a) << "at " << now;
        EXPECT_EQ(right, !phase_a) << "at " << now;
    };
    EXPECT_EQ(ShowCircuitOverview(watched.program), ScreenId::MainMenu);
    // Four cycles of two pauses make at least 8 calls. Without this check the test would pass even
    // if the hook never ran.
    EXPECT_GE(samples, 8);
    // "x" comes at 1.3, is read when the cycle at 1.8 begins and acted on at its end, 2.4.
    EXPECT_NEAR(watched.backend.Now(), 2.4, 1e-9);
}

// ---------------------------------------------------------------- drawing

TEST(CircuitOverview, CellsShowTheChosenChannel) {
    // Titles: the letter in rows 1 and 2, the prefix in row 3; "+" or "-"
    // before "UB" in all nine cells.
    for (const auto& [polarity, index, sign] : {std::tuple{"n", 0, "+"}, std::tuple{"p", 1, "-"}}) {
        const auto picture = PictureAfter("", polarity);
        const ColourScheme colours;
        for (const OverviewCell& cell : OverviewCells()) {
            EXPECT_TRUE(ShowsText(picture->pixels, cell.channel[index], colours.fgWhite)) << "cell " << cell.circuit;
            // The cells of the right column have their sign elsewhere: lower down, and at x 427 +
            // 173 = 600.
            const bool gate = cell.left == 427;
            const ScreenText shown{cell.top + (gate ? 96 : 18), cell.left + (gate ? 173 : 190), FontId::Running, 1, sign};
            EXPECT_TRUE(ShowsText(picture->pixels, shown, colours.fgWhite)) << "cell " << cell.circuit;
        }
    }
}

TEST(CircuitOverview, GridLinesStopAtTheTitleAndBottomBars) {
    ShellRun run;
    Program& p = run.program;
    // The frame is drawn here without the rest of the overview, so the ink the lines are counted
    // in is set first.
    p.screen.SetInk(p.colours.fgWhite);
    DrawOverviewFrame(p);
    const Framebuffer& pixels = run.pixels();
    for (const int y : {0, 16, 165, 314, 463, 479}) EXPECT_EQ(CountColour(pixels, p.colours.fgWhite, Corners(0, y, 639, y)), 640) << y;
    for (const int x : {213, 427}) {
        // Rows 16 to 463 with both ends make 448, so the line has no gap; the next two checks keep
        // it out of the bars.
        EXPECT_EQ(CountColour(pixels, p.colours.fgWhite, Corners(x, 16, x, 463)), 448) << x;
        EXPECT_EQ(CountColour(pixels, p.colours.fgWhite, Corners(x, 1, x, 15)), 0) << x;
        EXPECT_EQ(CountColour(pixels, p.colours.fgWhite, Corners(x, 464, x, 478)), 0) << x;
    }
    // Both bars are painted in the paper colour; the cells are not.
    const int paper = p.colours.bgLightGrey & 15;
    // Every pixel inside the bar, 638 columns by 15 rows, has to be paper, which also shows that
    // the frame alone writes no title.
    EXPECT_EQ(CountColour(pixels, paper, Corners(1, 1, 638, 15)), 638 * 15);
    EXPECT_EQ(CountColour(pixels, paper, Corners(1, 464, 638, 478)), 638 * 15);
    EXPECT_EQ(CountColour(pixels, paper, Corners(1, 17, 212, 164)), 0);
}

TEST(CircuitOverview, ArrowsSitInsideTheirKeyCaps) {
    const TextMeasure measure(TestFonts());
    const std::span<const ScreenText> symbols = OverviewKeySymbols();
    // The symbols come in pairs, the key cap first and its arrow next, so the list must have an
    // even length or i + 1 would run past its end.
    for (std::size_t i = 0; i < symbols.size(); i += 2) {
        const auto frame = measure.Ink(symbols[i]);
        const auto arrow = measure.Ink(symbols[i + 1]);
        ASSERT_TRUE(frame && arrow);
        // Strictly more than one pixel further in, so a blank column stays between them: with the
        // cap's edge at 255 the arrow may start at 257 at the earliest.
        EXPECT_GT(arrow->left, frame->left + 1) << *frame << " " << *arrow;
        EXPECT_LT(arrow->right, frame->right - 1) << *frame << " " << *arrow;
        EXPECT_GT(arrow->top, frame->top + 1) << *frame << " " << *arrow;
        EXPECT_LT(arrow->bottom, frame->bottom - 1) << *frame << " " << *arrow;
    }
}

TEST(CircuitOverview, CircuitNumberIsTheLeadingNumberOfTheKey) {
    EXPECT_EQ(CircuitNumberOf("7"), 7);
    EXPECT_EQ(CircuitNumberOf("0"), 0);
    // All leading digits are read, not just the first; reading stops at the first other character,
    // as in "4x".
    EXPECT_EQ(CircuitNumberOf("12"), 12);
    EXPECT_EQ(CircuitNumberOf("4x"), 4);
    EXPECT_EQ(CircuitNumberOf("x4"), 0);
    EXPECT_EQ(CircuitNumberOf(""), 0);
    // An extended key begins with character 0, which is no digit, so it counts as 0 like a letter.
    EXPECT_EQ(CircuitNumberOf(key::Extended(key::kLeft)), 0);
}

struct PictureCase {
    const char* name;
    const char* polarity;
    const char* script;
    // 0 means no limit: the picture is then taken when the script runs out.
    double stop_at = 0;  // a time limit on the virtual clock, or none
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class OverviewPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(OverviewPicture, LooksAsReviewed) {
    // The basic variant stops in the first phase A ("?" and <- lit), the
    // divider variant when the first cycle is done (-> lit).
    const PictureCase& c = GetParam();
    OverviewRun overview(c.script, c.polarity);
    // The limit of 0.45 lies inside the first phase A, 0.3 to 0.6. The long wait in those scripts
    // keeps them from running out before it.
    if (c.stop_at > 0) overview.run.backend.SetTimeLimit(c.stop_at);
    // Reaching the limit is the expected end here and the display keeps its last state, so the
    // exception is dropped and the picture compared.
    try {
        overview.Show();
    } catch (const HeadlessTimeLimit&) {
    }
    EXPECT_TRUE(MatchesGolden(overview.run.backend.display(), c.name));
}

// The names double as those of the reviewed pictures, so renaming a case also means renaming its
// picture.
INSTANTIATE_TEST_SUITE_P(
    CircuitOverview, OverviewPicture,
    ::testing::Values(PictureCase{"circuit_overview_n", "n", "<wait 5>x", 0.45},
                      PictureCase{"circuit_overview_n_divider", "n", "<wait 0.4><Right>"},
                      PictureCase{"circuit_overview_p", "p", "<wait 5>x", 0.45},
                      PictureCase{"circuit_overview_p_divider", "p", "<wait 0.4><Right>"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace kanalsim
