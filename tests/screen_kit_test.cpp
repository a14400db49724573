// The screen kit under every screen: state guards that give back what they
// changed on every way out, the screen loop with its transfers, and the
// registry of screens.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "app/screens.h"
#include "app/shell.h"
#include "support/probe.h"
#include "support/drawn_texts.h"
#include "support/shell_fixture.h"
#include "ui/frame.h"
#include "ui/scoped.h"

namespace kanalsim {
namespace {

struct Abandon : std::runtime_error {
    Abandon() : std::runtime_error("abandon") {}
};

TEST(ScopedState, AThrowThroughEachGuardLeavesTheStateAsItWas) {
    ShellRun run;
    Program& p = run.program;
    p.colours.fgWhite = 8;
    const ScopedOrigin outer(p.screen, 3, 4);
    p.platform.ArmTrap(TrapKey::F1);
    p.platform.DisarmTrap(TrapKey::F2);
    EXPECT_THROW(
        {
            const ScopedValue<int> ink(p.colours.fgWhite, 15);
            const ScopedOrigin origin(p.screen, 428, 3);
            const ScopedTrapsDisarmed notes_keys(p.platform, {TrapKey::F1, TrapKey::F2});
            EXPECT_EQ(p.colours.fgWhite, 15);
            EXPECT_EQ(p.screen.origin().x, 428);
            EXPECT_FALSE(p.platform.TrapArmed(TrapKey::F1));
            throw Abandon();
        },
        Abandon);
    EXPECT_EQ(p.colours.fgWhite, 8);
    EXPECT_EQ(p.screen.origin().x, 3);
    EXPECT_EQ(p.screen.origin().y, 4);
    EXPECT_TRUE(p.platform.TrapArmed(TrapKey::F1));
    EXPECT_FALSE(p.platform.TrapArmed(TrapKey::F2)) << "a trap that was not armed stays disarmed";
}

// Every primitive and the text kit draw from the origin: the same
// drawing inside a ScopedOrigin is the one outside it moved by the origin.
TEST(ScopedState, PrimitivesAndTextsDrawFromTheOrigin) {
    ShellRun moved_run, plain_run;
    const auto draw = [](Program& p, int dx, int dy) {
        const auto x = static_cast<float>(dx), y = static_cast<float>(dy);
        p.screen.Line(x + 10, y + 10, x + 40, y + 25, 15);
        p.screen.Box(x + 50, y + 5, x + 70, y + 30, 14);
        p.screen.FillBox(x + 75, y + 5, x + 90, y + 20, 13);
        p.screen.Circle(x + 110, y + 20, 9, 12);
        p.screen.Arc(x + 140, y + 20, 9, 0, 2, 11);
        p.screen.SetPoint(x + 160, y + 7, 10);
        p.screen.Fill(x + 110, y + 20, 9, 12);
        DrawText(p, {dy + 40, dx + 10, FontId::Label, 1, "Ra=1kΩ"}, 15);
        p.text.TextOutCp437(dy + 55, dx + 10, 14, FontId::Menu, 1, "j");
    };
    {
        const ScopedOrigin origin(moved_run.program.screen, 200, 300);
        draw(moved_run.program, 0, 0);
    }
    draw(plain_run.program, 200, 300);
    EXPECT_GT(CountColour(plain_run.pixels(), 15, Corners(200, 300, 639, 479)), 20);
    EXPECT_TRUE(moved_run.pixels() == plain_run.pixels());
}

TEST(ScopedState, NotesPanelLeftByTheEndOfInputRearmsItsKeys) {
    ShellRun run("<F1>");  // the panel waits for a key that never comes
    EXPECT_THROW(RunScreen(ScreenId::MainMenu, run.program), InputEnded);
    EXPECT_TRUE(run.backend.TrapArmed(TrapKey::F1));
    EXPECT_TRUE(run.backend.TrapArmed(TrapKey::F2));
}

// A trap handler that abandons whatever runs and goes to another screen,
// as the new calculation will.
TEST(ScreenLoop, ATransferUnwindsToTheLoopAndContinuesThere) {
    ShellRun run("<F10>j");
    run.backend.ArmTrap(TrapKey::F10);
    run.backend.SetTrapHandler(TrapKey::F10, [] { throw ScreenTransfer(ScreenId::ConfirmExit); });
    run.RunToEnd();
    // "j" answered the exit question: its closing tones.
    EXPECT_EQ(run.backend.ToneLog(), "698 3\n440 3\n1046 5\n1046 3\n440 3\n698 5\n");
}

TEST(ScreenLoop, ThousandsOfTransfersDoNotGrowTheStack) {
    std::string script;
    for (int i = 0; i < 2000; ++i) script += "<F10>n";
    ShellRun run(script + "<Enter>j");
    run.backend.ArmTrap(TrapKey::F10);
    run.backend.SetTrapHandler(TrapKey::F10, [] { throw ScreenTransfer(ScreenId::ConfirmExit); });
    run.RunToEnd();  // would overflow the stack if each transfer nested a call
    // "j" answered the last exit question: its closing tones end the log.
    const std::string tones = run.backend.ToneLog();
    const std::string closing = "1046 3\n440 3\n698 5\n";
    ASSERT_GE(tones.size(), closing.size());
    EXPECT_EQ(tones.substr(tones.size() - closing.size()), closing);
}

TEST(ScreenRegistry, EachIdIsRegisteredOnceWithARunFunctionAndAName) {
    std::set<ScreenId> ids;
    std::set<std::string_view> names;
    for (const ScreenEntry& screen : AllScreens()) {
        EXPECT_TRUE(ids.insert(screen.id).second) << screen.name << " registered twice";
        EXPECT_TRUE(names.insert(screen.name).second) << screen.name;
        EXPECT_NE(screen.run, nullptr) << screen.name;
        EXPECT_NE(screen.id, ScreenId::Exit);
        EXPECT_EQ(FindScreen(screen.id), &screen);
    }
    // Every screen of the program is built now.
    for (int id = 0; id < static_cast<int>(ScreenId::Exit); ++id)
        EXPECT_TRUE(ids.count(static_cast<ScreenId>(id))) << "screen id " << id << " is not registered";
}

TEST(ScreenRegistry, TheTourDrawsTheShellsPanelsAndPrompts) {
    const std::vector<ScreenText>& texts = TourTexts();
    auto has = [&](std::string_view utf8) {
        for (const ScreenText& t : texts)
            if (t.utf8 == utf8) return true;
        return false;
    };
    EXPECT_TRUE(has("* Farbdarstellung in vollen Farben  "));  // colour menu
    EXPECT_TRUE(has("-> Weiter mit beliebiger Taste !"));      // notes, with the main menu
    EXPECT_TRUE(has("N-Kanal-Typ = n    P-Kanal-Typ = p"));    // channel prompt
}

TEST(Frame, RectsCountBothCorners) {
    EXPECT_EQ(frame::kMenuPanel.Width(), 638);
    EXPECT_EQ(frame::kBottomBar.Height(), 15);
    EXPECT_TRUE(frame::kBottomBar.Contains(638, 478));
    EXPECT_FALSE(frame::kBottomBar.Contains(639, 478));
    ShellRun run;
    run.program.screen.Clear();
    FillRect(run.program.screen, {10, 20, 12, 21}, 5);
    int filled = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) filled += run.pixels().At(x, y) == 5;
    EXPECT_EQ(filled, 6);
}

}  // namespace
}  // namespace kanalsim
