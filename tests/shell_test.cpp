// The application shell as a learner drives it: the main menu's keys, the
// channel prompt, the exit question with its tones, the colour schemes and
// the notes panels that interrupt the menu's prompts.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "ui/frame.h"
#include "platform/image/png.h"
#include "platform/wait_for_key.h"
#include "support/probe.h"
#include "support/shell_fixture.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

std::string Tones(const HeadlessBackend& b) { return b.ToneLog(); }

const PixelArea kLowerPanel = Corners(frame::kMenuPanel.left, frame::kMenuPanel.top, frame::kMenuPanel.right,
                                      frame::kMenuPanel.bottom);

TEST(Shell, VersionMarkIsShortAndNamesTheVersion) {
    const std::string mark = VersionMark();
    EXPECT_LE(mark.size(), 11u);
    EXPECT_NE(mark.find(KANALSIM_VERSION), std::string::npos) << mark;
}

TEST(MainMenu, EachKeyLeadsWhereTheMenuSays) {
    const struct {
        const char* script;
        ScreenId next;
    } cases[] = {
        {"f", ScreenId::ColourMenu},      {"F", ScreenId::ColourMenu},
        {"u", ScreenId::FetTypeOverview}, {"U", ScreenId::FetTypeOverview},
        {"s", ScreenId::AskChannel},      {"S", ScreenId::AskChannel},
        {"<Enter>", ScreenId::ConfirmExit},
        {"x", ScreenId::MainMenu},        {"1", ScreenId::MainMenu},
        {"<F5>", ScreenId::MainMenu},     {"<Esc>", ScreenId::MainMenu},
    };
    for (const auto& c : cases) {
        ShellRun run(c.script);
        EXPECT_EQ(RunScreen(ScreenId::MainMenu, run.program), c.next) << c.script;
    }
}

TEST(MainMenu, AScreenNobodyRegisteredRedrawsTheMenu) {
    ShellRun run;
    EXPECT_EQ(RunScreen(static_cast<ScreenId>(999), run.program), ScreenId::MainMenu);
}

TEST(MainMenu, KeyIsTakenAtTheStartOfABlinkAndShownForHalfASecond) {
    // Pressed at 1.0 s: read at the pass starting at 1.2 s, which ends at
    // 1.6 s; the key then stands 0.5 s.
    ShellRun run("<wait 1>x");
    EXPECT_EQ(RunScreen(ScreenId::MainMenu, run.program), ScreenId::MainMenu);
    EXPECT_NEAR(run.backend.Now(), 2.1, 1e-9);
}

TEST(MainMenu, ResetsTheVariantEachTimeItIsDrawn) {
    ShellRun run("x");
    run.program.learner.variant = 1;
    RunScreen(ScreenId::MainMenu, run.program);
    EXPECT_EQ(run.program.learner.variant, 0);
}

TEST(MainMenu, EnterEchoesGlyph13) {
    ShellRun run("<Enter>");
    RunScreen(ScreenId::MainMenu, run.program);
    Framebuffer expected;
    expected.Fill(0);  // the cleared screen: palette entry 0
    TextKit text(expected);
    text.RegisterFont(31, TestFonts().Registered(31));
    text.TextOut(288, 366, run.program.colours.bgLightGrey, 31, 1, "?");  // the erased prompt
    text.TextOut(288, 366, run.program.colours.hintColour, 31, 1, "\r");
    const PixelArea echo = Corners(366, 288, 380, 299);
    EXPECT_EQ(Sketch(run.pixels(), echo), Sketch(expected, echo));
    EXPECT_GT(CountColour(run.pixels(), run.program.colours.hintColour, echo), 0);
}

TEST(ChannelPrompt, TakesOnlyLowerCaseNAndP) {
    // Each from either channel: a wrong key leaves the channel chosen before.
    const struct {
        const char* script;
        ScreenId next;
        const char* prefix;  // nullptr: the channel before
    } cases[] = {
        {"n", ScreenId::CircuitOverview, "N-"}, {"p", ScreenId::CircuitOverview, "P-"},
        {"N", ScreenId::MainMenu, nullptr},     {"P", ScreenId::MainMenu, nullptr},
        {"<Enter>", ScreenId::MainMenu, nullptr}, {"x", ScreenId::MainMenu, nullptr},
    };
    for (const auto& c : cases) {
        for (const Channel before : {Channel::N, Channel::P}) {
            ShellRun run(c.script);
            run.program.learner.channel = before;
            EXPECT_EQ(RunScreen(ScreenId::AskChannel, run.program), c.next) << c.script;
            EXPECT_EQ(PrefixOf(run.program.learner.channel), c.prefix ? c.prefix : PrefixOf(before)) << c.script;
        }
    }
}

TEST(ExitQuestion, KeysAndTheirTones) {
    const std::string before = "698 3\n440 3\n1046 5\n";
    const std::string after = "1046 3\n440 3\n698 5\n";
    const struct {
        const char* script;
        ScreenId next;
        std::string tones;
    } cases[] = {
        {"j", ScreenId::Exit, before + after},      {"J", ScreenId::Exit, before + after},
        {"<Enter>", ScreenId::Exit, before + after}, {"n", ScreenId::MainMenu, before},
        {"N", ScreenId::MainMenu, before},          {"x", ScreenId::Exit, before},
        {"<F5>", ScreenId::Exit, before},
    };
    for (const auto& c : cases) {
        ShellRun run(c.script);
        EXPECT_EQ(RunScreen(ScreenId::ConfirmExit, run.program), c.next) << c.script;
        EXPECT_EQ(Tones(run.backend), c.tones) << c.script;
    }
}

TEST(ExitQuestion, TonesPlayToTheirEndBeforeTheQuestion) {
    ShellRun run("j");
    RunScreen(ScreenId::ConfirmExit, run.program);
    const std::vector<ToneRecord>& tones = run.backend.Tones();
    ASSERT_EQ(tones.size(), 6u);
    const double starts[] = {0, 3, 6, 11, 14, 17};  // in ticks, one tone after the other
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(tones[i].at, starts[i] / kTimerTickHz, 1e-9) << i;
    // The key is read at the first blink, right after the opening tones.
    EXPECT_NEAR(tones[3].at, 11 / kTimerTickHz + 0.4, 1e-9);
}

// Drawn main menu after choosing a scheme in the colour menu.
struct SchemeCase {
    const char* key;
    int title_bar, bottom_bar, n_column, p_column, background_ega, symbol_ink;
};

class SchemeColours : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeColours, MainMenuIsDrawnInTheChosenScheme) {
    const SchemeCase& c = GetParam();
    ShellRun run(std::string("f") + c.key + "x");
    EXPECT_EQ(RunScreen(ScreenId::MainMenu, run.program), ScreenId::ColourMenu);  // reads f
    EXPECT_EQ(RunScreen(ScreenId::ColourMenu, run.program), ScreenId::MainMenu);
    EXPECT_EQ(RunScreen(ScreenId::MainMenu, run.program), ScreenId::MainMenu);  // reads x
    const Framebuffer& px = run.pixels();
    EXPECT_EQ(px.At(300, 8), c.title_bar);
    EXPECT_EQ(px.At(300, 472), c.bottom_bar);
    EXPECT_EQ(px.At(507, 185), c.n_column);
    EXPECT_EQ(px.At(636, 185), c.p_column);
    EXPECT_EQ(run.backend.display().palette[0], EgaColour(c.background_ega));
    // The symbols on the coloured columns, and only they, use the symbol ink.
    const PixelArea columns = Corners(505, 17, 638, 176);
    EXPECT_GT(CountColour(px, c.symbol_ink, columns), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, SchemeColours,
    ::testing::Values(SchemeCase{"<Enter>", 1, 1, 9, 4, 7, 15}, SchemeCase{"c", 9, 15, 9, 12, 63, 15},
                      SchemeCase{"f", 9, 0, 9, 12, 0, 15}, SchemeCase{"w", 0, 0, 0, 0, 0, 15},
                      SchemeCase{"s", 15, 15, 15, 15, 63, 8},
                      // Not a scheme key: the colours stay, but the white
                      // symbols of scheme c are gone.
                      SchemeCase{"C", 9, 15, 9, 12, 63, 8}, SchemeCase{"x", 9, 15, 9, 12, 63, 8}),
    [](const auto& param_info) {
        const char* key = param_info.param.key;
        return key[0] == '<' ? std::string("Enter") : key[0] == 'C' ? std::string("UpperC") : std::string(key);
    });

TEST(ColourMenu, AtStartUpTheSymbolsAreWhiteOnTheColumns) {
    ShellRun run("x");
    RunScreen(ScreenId::MainMenu, run.program);
    const PixelArea columns = Corners(505, 17, 638, 176);
    EXPECT_GT(CountColour(run.pixels(), 15, columns), 100);
    EXPECT_EQ(CountColour(run.pixels(), 8, columns), 0);
    EXPECT_EQ(run.program.colours.fgWhite, 8);  // set back for the rest of the screen
}

TEST(ColourMenu, EchoesTheKeyInTheCharacterGrid) {
    ShellRun run("fw");
    RunScreen(ScreenId::MainMenu, run.program);
    RunScreen(ScreenId::ColourMenu, run.program);
    // The echo at cell (27, 73) lies in the lower panel, which is wiped
    // right after; the cursor tells it was written there.
    EXPECT_EQ(run.program.grid.Row(), 27);
    EXPECT_EQ(run.program.grid.Column(), 74);
    EXPECT_EQ(run.program.schemeKey, "w");
}

// A notes key while a prompt of the main menu waits: the panel shows, the
// key that closes it is used up, the prompt goes on with its meaning.
TEST(Notes, InterruptTheColourMenuAndItsKeysKeepTheirMeaning) {
    TempDir dir;
    ShellRun run("f<F1>k<shot " + dir.File("after.png") + ">c");
    RunScreen(ScreenId::MainMenu, run.program);
    EXPECT_EQ(RunScreen(ScreenId::ColourMenu, run.program), ScreenId::MainMenu);
    EXPECT_EQ(run.program.schemeKey, "c");  // "k" closed the notes, "c" chose
    const RgbImage after = ReadPng(dir.File("after.png"));
    for (int y = kLowerPanel.y; y <= kLowerPanel.Bottom(); ++y)
        for (int x = kLowerPanel.x; x <= kLowerPanel.Right(); ++x)
            ASSERT_EQ(after.At(x, y), VgaColour(15)) << "panel not empty at " << x << "," << y;
}

TEST(Notes, InterruptTheExitQuestionWhichStillEndsTheProgram) {
    ShellRun run("<Enter><F2>kj");
    EXPECT_EQ(RunScreen(ScreenId::MainMenu, run.program), ScreenId::ConfirmExit);
    EXPECT_EQ(RunScreen(ScreenId::ConfirmExit, run.program), ScreenId::Exit);
    EXPECT_EQ(Tones(run.backend), "698 3\n440 3\n1046 5\n1046 3\n440 3\n698 5\n");
}

TEST(Notes, AfterTheChannelPromptTheBarsLeftPartIsBlue) {
    // Full colour: the bottom bar is blue, the channel prompt's light grey.
    ShellRun run("f<Enter>s<wait 2><F1>kn");  // F1 comes while the prompt waits
    run.RunUntil(ScreenId::MainMenu, ScreenId::AskChannel);
    EXPECT_EQ(RunScreen(ScreenId::AskChannel, run.program), ScreenId::CircuitOverview);
    const Framebuffer& px = run.pixels();
    const ColourScheme& c = run.program.colours;
    EXPECT_EQ(CountColour(px, c.bgBlue, Corners(1, 464, 200, 478)), 200 * 15);
    EXPECT_GT(CountColour(px, c.hintColour, Corners(201, 464, 450, 478)), 0);  // the prompt's text stays
    EXPECT_EQ(CountColour(px, c.bgBlue, Corners(201, 464, 638, 478)), 0);
}

TEST(Notes, TheOtherNotesKeySwitchesAndAnyKeyCloses) {
    TempDir dir;
    const std::string shot = dir.File("printing.png");
    ShellRun run("<F1><F2><shot " + shot + ">kx");
    EXPECT_EQ(RunScreen(ScreenId::MainMenu, run.program), ScreenId::MainMenu);
    EXPECT_THROW(WaitForKey(run.program.platform), InputEnded) << "\"k\" closed the notes, the menu took \"x\"";
    // The printing notes were up: their commands are blue.
    const RgbImage printing = ReadPng(shot);
    int blue = 0;
    for (int y = 363; y < 433; ++y)
        for (int x = 338; x < 420; ++x) blue += printing.At(x, y) == VgaColour(run.program.colours.fgBlue);
    EXPECT_GT(blue, 20);
}

TEST(Notes, TheSameNotesKeyClosesThePanel) {
    ShellRun run("<F1><F1>x");
    EXPECT_EQ(RunScreen(ScreenId::MainMenu, run.program), ScreenId::MainMenu);
    EXPECT_THROW(WaitForKey(run.program.platform), InputEnded) << "the second F1 closed the notes, the menu took \"x\"";
    EXPECT_TRUE(run.backend.TrapArmed(TrapKey::F1));
    EXPECT_TRUE(run.backend.TrapArmed(TrapKey::F2));
}

// The panel's last lines have cells that reach y 463: no glyph of them may
// mark the frame line, open or closed, in any scheme.
TEST(Notes, LeaveTheFrameLineAboveTheBottomBarAsItWas) {
    for (const char* scheme : {"<Enter>", "c", "f", "w", "s"}) {
        for (const char* notes : {"<F1>", "<F2>"}) {
            TempDir dir;
            const std::string before = dir.File("before.png"), open = dir.File("open.png"),
                              after = dir.File("after.png");
            ShellRun run(std::string("f") + scheme + "<shot " + before + ">" + notes + "<shot " + open + ">k<shot " +
                         after + ">x");
            run.RunUntil(ScreenId::MainMenu, ScreenId::MainMenu);  // the colour menu
            RunScreen(ScreenId::MainMenu, run.program);
            const RgbImage pictures[] = {ReadPng(before), ReadPng(open), ReadPng(after)};
            for (int x = 0; x < kScreenWidth; ++x) {
                ASSERT_EQ(pictures[1].At(x, frame::kBottomBarLineY), pictures[0].At(x, frame::kBottomBarLineY))
                    << scheme << " " << notes << " open, x " << x;
                ASSERT_EQ(pictures[2].At(x, frame::kBottomBarLineY), pictures[0].At(x, frame::kBottomBarLineY))
                    << scheme << " " << notes << " closed, x " << x;
            }
        }
    }
}

TEST(Shell, ThousandsOfMenuRoundTripsRunInOneLoop) {
    std::string script;
    for (int i = 0; i < 3000; ++i) script += "fx";
    ShellRun run(script);
    const auto start = std::chrono::steady_clock::now();
    run.RunToEnd();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.program.schemeKey, "x");
    EXPECT_LT(took.count(), 60.0);
}

TEST(Shell, ExitConfirmedEndsTheRun) {
    ShellRun run("<Enter>j");
    run.RunToEnd();
    // "j" plays the closing tones; any other key would end without them.
    EXPECT_EQ(run.backend.ToneLog(), "698 3\n440 3\n1046 5\n1046 3\n440 3\n698 5\n");
}

}  // namespace
}  // namespace kanalsim
