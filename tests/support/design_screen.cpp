#include "support/design_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "calculator/worked_solution.h"
#include "platform/image/png.h"
#include "support/probe.h"
#include "support/run_kanalsim.h"
#include "support/temp_dir.h"
#include "support/text_probe.h"

namespace kanalsim {

void PrintTo(const ScreenDesign& d, std::ostream* out) { *out << d.name; }

CircuitRun TypedOnScreen(const ScreenDesign& d, std::string_view after) {
    return CircuitRun(d.circuit, d.typed.polarity, KeysOf(d.design, d.typed) + std::string(after), d.variant);
}

::testing::AssertionResult RecordIsTheTypedOne(const DesignRecord& shown, const DesignRecord& typed) {
    for (const DesignValueField& field : DesignValueFields()) {
        const float a = shown.*field.member, b = typed.*field.member;
        // NaN never equals itself, so two undefined results need the second test to count as a
        // match; NaN against a number still fails.
        if (a == b || (std::isnan(a) && std::isnan(b))) continue;
        return ::testing::AssertionFailure() << field.name << " is " << a << ", typed " << b;
    }
    for (const DesignTextField& field : DesignTextFields()) {
        if (shown.*field.member == typed.*field.member) continue;
        return ::testing::AssertionFailure() << field.name << " is \"" << shown.*field.member << "\", typed \""
                                             << typed.*field.member << "\"";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShowsSolution(const CircuitRun& run, const std::vector<FilledText>& fill) {
    // An empty list would pass the loop without looking at a single pixel.
    if (fill.empty()) return ::testing::AssertionFailure() << "nothing to show";
    for (const FilledText& t : fill) {
        ::testing::AssertionResult shows = ShowsText(run.px(), t.Row(), run.colours().fgYellow);
        if (!shows) return shows;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShowsNoSolutionMessage(const CircuitRun& run, bool shown) {
    const ScreenText& message = NoSolutionMessage();
    // `ink` is a pointer to member, so the colour comes from the scheme of this run.
    const int colour = run.colours().*message.ink;
    // A sound design goes on to the result menu, whose legend shares the
    // key line (and, in some schemes, the colour): look for the message.
    const bool showing = ShowsText(run.px(), message, colour);
    if (showing == shown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the message is " << (showing ? "" : "not ") << "in the key line";
}

std::string TextAt(const std::vector<FilledText>& fill, int y, int x) {
    for (const FilledText& t : fill)
        if (t.y == y && t.x == x) return t.text;
    // The placeholder carries the coordinates, so a failed comparison with the expected text names
    // the spot that was empty.
    return "(none at y " + std::to_string(y) + ", x " + std::to_string(x) + ")";
}

ScreenText Note(int y, int x, std::string_view text, ColourRole ink) { return {y, x, FontId::Label, 1, text, ink}; }

ScreenText GridText(int row, int column, std::string_view text) {
    // Rows and columns count from 1, in cells 8 wide and 16 high: row 3, column 5 starts at y 32,
    // x 32.
    return {16 * (row - 1), 8 * (column - 1), FontId::Adapter8x16, 0, text, &ColourScheme::fgYellow};
}

::testing::AssertionResult ProgramShowsTheSame(const ScreenDesign& d) {
    CircuitRun here = TypedOnScreen(d);
    here.Run();

    TempDir dir;
    // The run above starts on the circuit screen; these keys must first get there, by polarity,
    // Right for variant 1, then the circuit number.
    std::string keys = std::string("s") + d.typed.polarity + (d.variant == 1 ? "<Right>" : "") +
                       std::to_string(d.circuit) + KeysOf(d.design, d.typed) + "j";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program reads it.
    std::ofstream(dir.File("keys.txt")) << keys;
    const RunResult r = RunKanalsim("--headless --keys-file " + dir.File("keys.txt") + " --record " +
                                    dir.File("record.json") + " --screenshot " + dir.File("shot.png"));
    if (r.exit_code != 0) return ::testing::AssertionFailure() << "exit " << r.exit_code << ": " << r.output;

    std::ifstream in(dir.File("record.json"));
    const nlohmann::json record = nlohmann::json::parse(in);
    for (const DesignValueField& field : DesignValueFields()) {
        const float value = here.record().*field.member;
        const nlohmann::json& written = record.at(std::string(field.name));
        // JSON has no NaN and the library writes it as null, so null is accepted where the kept
        // value is NaN; a number must match exactly as a float.
        if (std::isnan(value) ? written.is_null() : (written.is_number() && written.get<float>() == value)) continue;
        return ::testing::AssertionFailure() << field.name << " written " << written << ", kept " << value;
    }
    for (const DesignTextField& field : DesignTextFields()) {
        if (record.at(std::string(field.name)) == here.record().*field.member) continue;
        return ::testing::AssertionFailure() << field.name << " written " << record.at(std::string(field.name));
    }
    if (!(ReadPng(dir.File("shot.png")) == ToRgb(here.run.backend.display())))
        return ::testing::AssertionFailure() << "the screenshot differs from the design typed in here";
    return ::testing::AssertionSuccess();
}

void ExpectFilled(Design design, const Typed& typed, const std::vector<Place>& expected, bool complete) {
    const std::vector<FilledText> fill = FillOf(design, SolveDesign(design, Enter(design, typed)));
    if (complete) {
        EXPECT_EQ(fill.size(), expected.size());
    }
    for (const Place& place : expected) EXPECT_EQ(TextAt(fill, place.y, place.x), place.text);
}

void ExpectSolvedOnScreen(const ScreenDesign& d) {
    CircuitRun run = TypedOnScreen(d);
    EXPECT_EQ(run.Run(), std::nullopt) << d.name << ": the solution waits for a key";
    const Solution typed = SolveDesign(d.design, Enter(d.design, d.typed));
    EXPECT_TRUE(RecordIsTheTypedOne(run.record(), typed.record)) << d.name;
    EXPECT_TRUE(ShowsSolution(run, FillOf(d.design, typed))) << d.name;
    EXPECT_TRUE(ShowsNoSolutionMessage(run, false)) << d.name;
}

void ExpectEnterAloneEndsTheEntry(const ScreenDesign& d) {
    CircuitRun quit(d.circuit, d.typed.polarity, "<Enter>", d.variant);
    EXPECT_EQ(quit.Run(), ScreenId::MainMenu) << d.name;
    // Abandoned in Ugs, then left in UB of the screen drawn again.
    CircuitRun abandoned(d.circuit, d.typed.polarity, "20<Enter><Enter><Enter>", d.variant);
    EXPECT_EQ(abandoned.Run(), ScreenId::CircuitScreen) << d.name;
    EXPECT_GT(CountColour(abandoned.px(), abandoned.colours().fgYellow, Corners(77, 194, 120, 202)), 0)
        << d.name << ": UB is in the header before the redraw";
    EXPECT_EQ(abandoned.RunUntil(ScreenId::MainMenu), ScreenId::MainMenu) << d.name;
    EXPECT_EQ(abandoned.run.program.learner.circuitNumber, d.circuit);
    // The picture is that of a first entry of the same circuit.
    EXPECT_TRUE(abandoned.px() == quit.px()) << d.name << ": not the picture of a first entry of its circuit";
}

void ExpectMeaninglessShown(const BadDesign& bad) {
    const ScreenDesign& d = bad.design;
    CircuitRun run = TypedOnScreen(d);
    EXPECT_EQ(run.Run(), std::nullopt) << d.name;
    const Solution solution = SolveDesign(d.design, Enter(d.design, d.typed));
    std::vector<std::string_view> undefined = solution.undefined, expected = bad.undefined;
    std::sort(undefined.begin(), undefined.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(undefined, expected) << d.name;
    std::vector<std::string_view> implausible = solution.implausible, expectedImplausible = bad.implausible;
    std::sort(implausible.begin(), implausible.end());
    std::sort(expectedImplausible.begin(), expectedImplausible.end());
    EXPECT_EQ(implausible, expectedImplausible) << d.name;
    const std::vector<FilledText> fill = FillOf(d.design, solution);
    for (const Place& p : bad.shown) EXPECT_EQ(TextAt(fill, p.y, p.x), p.text) << d.name;
    for (const FilledText& t : fill) {
        std::string lower = t.text;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        EXPECT_EQ(lower.find("nan"), std::string::npos) << d.name << ": " << t.text;
        EXPECT_EQ(lower.find("inf"), std::string::npos) << d.name << ": " << t.text;
    }
    EXPECT_TRUE(ShowsSolution(run, fill)) << d.name;
    EXPECT_TRUE(RecordIsTheTypedOne(run.record(), solution.record)) << d.name;
    EXPECT_TRUE(ShowsNoSolutionMessage(run, !expected.empty() || !expectedImplausible.empty())) << d.name;
}

}  // namespace kanalsim
