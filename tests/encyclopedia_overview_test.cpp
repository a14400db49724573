// The FET type overview as a learner drives it: the two-key choice of a
// type page, the keys it keeps, the traps it leaves disarmed, its second
// legend, and that it redraws itself whole inside the frame it finds.

#include <gtest/gtest.h>

#include <string>

#include "encyclopedia/type_overview.h"
#include "support/overlay.h"
#include "support/probe.h"
#include "support/drawn_texts.h"
#include "support/shell_fixture.h"
#include "ui/frame.h"

namespace kanalsim {
namespace {

struct SelectionCase {
    const char* name;
    const char* script;
    ScreenId next;
    const char* fetKey;
    const char* mosKey;  // "-": the second prompt did not read one
};

void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

class TypeOverviewSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(TypeOverviewSelection, TwoKeysChooseThePage) {
    const SelectionCase& c = GetParam();
    ShellRun run(c.script);
    run.program.mosTypeKey = "-";  // as an earlier visit may have left it
    EXPECT_EQ(RunScreen(ScreenId::FetTypeOverview, run.program), c.next);
    EXPECT_EQ(run.program.fetTypeKey, c.fetKey);
    EXPECT_EQ(run.program.mosTypeKey, c.mosKey);
}


INSTANTIATE_TEST_SUITE_P(TypeOverview, TypeOverviewSelection, ::testing::Values(
    SelectionCase{"JunctionFet", "s", ScreenId::JfetPage, "s", "-"},
    SelectionCase{"Depletion", "mv", ScreenId::DepletionPage, "m", "v"},
    SelectionCase{"Enhancement", "ma", ScreenId::EnhancementPage, "m", "a"},
    // Only a first "m" counts for the MOS pages.
    SelectionCase{"OtherThenV", "xv", ScreenId::AskChannel, "x", "v"},
    SelectionCase{"OtherThenA", "xa", ScreenId::AskChannel, "x", "a"},
    SelectionCase{"JunctionFetBeforeV", "sv", ScreenId::JfetPage, "s", "-"},
    // Case-sensitive: upper case leads to the second prompt, then on.
    SelectionCase{"UpperS", "Sv", ScreenId::AskChannel, "S", "v"},
    SelectionCase{"UpperMThenV", "Mv", ScreenId::AskChannel, "M", "v"},
    SelectionCase{"MThenUpperV", "mV", ScreenId::AskChannel, "m", "V"},
    SelectionCase{"MThenUpperA", "mA", ScreenId::AskChannel, "m", "A"},
    SelectionCase{"MThenM", "mm", ScreenId::AskChannel, "m", "m"},
    SelectionCase{"EscThenV", "<Esc>v", ScreenId::AskChannel, "\x1b", "v"},
    // Enter at either prompt.
    SelectionCase{"EnterFirst", "<Enter>", ScreenId::MainMenu, "\r", "-"},
    SelectionCase{"MThenEnter", "m<Enter>", ScreenId::MainMenu, "m", "\r"},
    SelectionCase{"OtherThenEnter", "x<Enter>", ScreenId::MainMenu, "x", "\r"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(TypeOverview, KeysOfTheLastVisitStayForTheOutputPlots) {
    // "m" "a", then a visit that only reads "s": the second key stays "a".
    ShellRun run("mas");
    EXPECT_EQ(RunScreen(ScreenId::FetTypeOverview, run.program), ScreenId::EnhancementPage);
    EXPECT_EQ(RunScreen(ScreenId::FetTypeOverview, run.program), ScreenId::JfetPage);
    EXPECT_EQ(run.program.fetTypeKey, "s");
    EXPECT_EQ(run.program.mosTypeKey, "a");
}

TEST(TypeOverview, NonMosFirstKeyThenVLeadsToTheChannelPrompt) {
    ShellRun run("uxv");
    EXPECT_EQ(run.RunUntil(ScreenId::MainMenu, ScreenId::AskChannel), ScreenId::AskChannel);
}

TEST(TypeOverview, TrapsStayDisarmedHereOnThePagesAndInTheChannelPrompt) {
    // Each script ends while the screen named waits for a key.
    for (const char* script : {"u", "ux", "us", "umv", "uxv"}) {
        ShellRun run(script);
        run.RunToEnd();
        EXPECT_FALSE(run.program.platform.TrapArmed(TrapKey::F1)) << script;
        EXPECT_FALSE(run.program.platform.TrapArmed(TrapKey::F2)) << script;
    }
}

TEST(TypeOverview, F1IsAPlainKeyUntilTheMainMenuArmsItAgain) {
    // At the first prompt it is the first key; at the channel prompt from
    // here it is a wrong channel (a notes panel would wait for a key and
    // run the script out).
    ShellRun run("u<F1>v<F1>");
    ScreenId next = ScreenId::MainMenu;
    EXPECT_NO_THROW(next = run.RunUntil(ScreenId::MainMenu, ScreenId::MainMenu));
    EXPECT_EQ(next, ScreenId::MainMenu);
    EXPECT_EQ(run.program.fetTypeKey, key::FunctionKey(1));
    EXPECT_EQ(run.program.learner.channel, Channel::N) << "a wrong channel key chooses none";
    ShellRun back("u<Enter>");
    back.RunToEnd();
    EXPECT_TRUE(back.program.platform.TrapArmed(TrapKey::F1));
    EXPECT_TRUE(back.program.platform.TrapArmed(TrapKey::F2));
}

TEST(TypeOverview, PromptReadsFirstThenBlinksForAPass) {
    // Pressed at 1.0 s: read by the pass starting at 1.2 s, which ends at 1.6 s.
    ShellRun run("<wait 1>s");
    EXPECT_EQ(RunScreen(ScreenId::FetTypeOverview, run.program), ScreenId::JfetPage);
    EXPECT_NEAR(run.backend.Now(), 1.6, 1e-9);
}

// The bottom bar as the second prompt finds it: the first legend wiped,
// the second in its place.
TEST(TypeOverview, SecondPromptReplacesTheLegend) {
    ShellRun run("ux");
    run.RunToEnd();
    const ColourScheme& c = run.program.colours;
    Framebuffer expected;
    expected.Fill(c.bgLightGrey);
    TextKit text(expected);
    text.RegisterFont(31, TestFonts().Registered(31));
    const ScreenText& legend = TypeOverviewLegends()[1];
    text.TextOut(legend.y, legend.x, c.hintColour, 31, 1, legend.utf8);
    const PixelArea bar = Corners(75, frame::kBottomBar.top, 440, frame::kBottomBar.bottom);
    EXPECT_EQ(Sketch(run.pixels(), bar), Sketch(expected, bar));
}

TEST(TypeOverview, ReturningFromATypePageRedrawsItWhole) {
    // Each run ends at the second prompt (a run whose script ends with the
    // page's key would end in the page's look for more keys).
    ShellRun first("ux");
    first.RunToEnd();
    for (const char* script : {"us<Enter>x", "umv<Left>x", "uma x"}) {
        ShellRun again(script);
        again.RunToEnd();
        EXPECT_TRUE(again.pixels() == first.pixels()) << script;
    }
}

// The prompts blink beside their legends, the Enter legend stands between
// its two separator lines.
TEST(TypeOverview, PromptsAndSeparatorsKeepClearOfTheLegends) {
    const FontSet& fonts = TestFonts();
    const TextMeasure measure(fonts);
    const std::span<const ScreenText> legends = TypeOverviewLegends();
    const PromptPlace marks[] = {TypeOverviewFirstMark(), TypeOverviewSecondMark()};
    for (int i = 0; i < 2; ++i) {
        const ScreenText mark{marks[i].y, marks[i].x, marks[i].font, marks[i].mode, "?"};
        const Fit fit = measure.Overlay(legends[i], mark);
        EXPECT_TRUE(fit.Fits()) << legends[i] << fit.detail;
        const auto legend = measure.Ink(legends[i]);
        const auto question = measure.Ink(mark);
        ASSERT_TRUE(legend && question);
        EXPECT_LT(legend->right + 1, question->left) << "the mark runs into " << legends[i];
        EXPECT_LT(question->right, 483) << "the mark touches the separator";
    }
    bool found = false;
    for (const ScreenText& t : TourTexts()) {
        if (t.utf8 != "<┘=Menü") continue;
        found = true;
        const auto ink = measure.Ink(t);
        ASSERT_TRUE(ink);
        EXPECT_GT(ink->left, 483);
        EXPECT_LT(ink->right, 550);
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace kanalsim
