// The value entry every circuit shares: how a 0 ends it, the suggestion
// field, the signs of header, labels and schematic against the magnitudes
// the record keeps, the confirmation prompt and the hint panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "calculator/design_forms.h"
#include "calculator/value_entry.h"
#include "support/circuit_run.h"
#include "support/probe.h"
#include "support/text_probe.h"
#include "support/typed_design.h"
#include "support/views_fixture.h"
#include "ui/program.h"

namespace kanalsim {
namespace {

using enum FontId;

// The worked example of the source circuit, the suggestion taken for UD0.
const std::string kSourceExample = Fields({"20", "3", "2", "", "3.5", "20", "20", "100"});

// Takes y before x, in pixels, whereas Corners and Framebuffer::At take x first; swapping them
// here makes a text check look in the wrong place.
ScreenText Yellow(int y, int x, std::string_view text) { return {y, x, Label, 1, text, &ColourScheme::fgYellow}; }
// Turns a 1-based row and column of 16 by 8 pixel cells into a pixel position, so Cell(14, 70)
// lies at y 208, x 552. A row or column counted from 0 would give a negative position.
ScreenText Cell(int row, int column, std::string_view text) {
    return {16 * (row - 1), 8 * (column - 1), Adapter8x16, 0, text, &ColourScheme::fgYellow};
}

// ---------------------------------------------------------------- 0 ends it

TEST(ValueEntry, EnterAloneInUBLeavesForTheMainMenu) {
    // Enter without a digit counts as 0, and UB is the first field, so there is nothing to start
    // anew and the entry goes back to the menu on either channel.
    for (int circuit : {1, 4}) {
        for (const char* channel : {"n", "p"}) {
            CircuitRun c(circuit, channel, "<Enter>");
            EXPECT_EQ(c.Run(), ScreenId::MainMenu) << circuit << channel;
        }
    }
}

TEST(ValueEntry, EnterAloneInUgsRedrawsTheSameCircuitAndAsksAnew) {
    for (int circuit : {1, 4}) {
        // Abandoned in Ugs, drawn again, then left in UB.
        CircuitRun abandoned(circuit, "n", "20<Enter><Enter><Enter>");
        EXPECT_EQ(abandoned.Run(), ScreenId::CircuitScreen) << circuit;
        EXPECT_GT(CountColour(abandoned.px(), abandoned.colours().fgYellow, Corners(82, 194, 120, 202)), 0)
            << "UB is in the header before the redraw";
        EXPECT_EQ(abandoned.RunUntil(ScreenId::MainMenu), ScreenId::MainMenu);
        EXPECT_EQ(abandoned.run.program.learner.circuitNumber, circuit);
        // The picture is that of a first entry of the same circuit: the
        // header values and labels typed before are gone.
        CircuitRun fresh(circuit, "n", "<Enter>");
        fresh.Run();
        EXPECT_TRUE(abandoned.px() == fresh.px()) << circuit;
    }
}

TEST(ValueEntry, ZeroInAPlainFieldKeepsTheFieldsTypedBefore) {
    CircuitRun c(1, "n", Fields({"20", "3", "2", "", "0"}));
    c.run.program.learner.record.rDS = 33;
    c.run.program.learner.record.S_AV = 0.007f;
    EXPECT_EQ(c.Run(), ScreenId::CircuitScreen);
    const DesignRecord& r = c.record();
    EXPECT_EQ(r.UB, 20);
    EXPECT_EQ(r.Ugs, 3);
    EXPECT_FLOAT_EQ(r.ID_A, 0.002f);
    EXPECT_EQ(r.UD0, 10);
    // The 0 is kept as typed; nothing is derived from it, later fields stay.
    EXPECT_EQ(r.S, 0);
    EXPECT_FLOAT_EQ(r.S_AV, 0.007f);
    EXPECT_EQ(r.rDS, 33);
}

// Each case fills UB only. The reprinted number takes five characters between the sign and the V,
// so 5 becomes two blanks and 5.0, while 123.45 loses its decimals and shows as 123.
TEST(ValueEntry, ValueIsPrintedAgainInsideItsLabel) {
    // Typed text that ran over the unit leaves the label whole.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"20", "UB=+ 20.0V"}, {"20.000", "UB=+ 20.0V"}, {"5", "UB=+  5.0V"}, {"123.45", "UB=+  123V"}};
    for (const auto& c : cases) {
        CircuitRun run(1, "n", Fields({c.typed}));
        // Run gives nullopt when the scripted keys are used up and the circuit still waits for
        // input, here in Ugs.
        EXPECT_EQ(run.Run(), std::nullopt);
        EXPECT_TRUE(ShowsText(run.px(), Cell(14, 70, c.shown), run.colours().fgYellow)) << c.typed;
    }
}

// ---------------------------------------------------------------- suggestion

TEST(ValueEntry, SuggestionIsShownAndTakenWithEnterAlone) {
    // A typed 0 in the suggestion field takes the suggestion just as Enter alone does; it does not
    // end the entry as it would in a plain field. The suggestion here is UB/2, 20/2 = 10.
    const struct {
        const char* channel;
        const char* typed;
        float UD0;
        const char* text;
    } cases[] = {
        {"n", "", 10, "+10.0"}, {"p", "", 10, "-10.0"}, {"n", "7", 7, " +7.0"}, {"p", "7.5", 7.5f, "- 7.5"},
        {"n", "0", 10, "+10.0"},
    };
    for (const auto& c : cases) {
        CircuitRun run(1, c.channel, Fields({"20", "3", "2", c.typed}));
        EXPECT_EQ(run.Run(), std::nullopt);  // waiting in S
        // The record holds the magnitude on both channels; only the text carries the sign. On the
        // p channel UD0 stays 10 while UD0Text reads -10.0.
        EXPECT_EQ(run.record().UD0, c.UD0) << c.channel << " " << c.typed;
        // The text is always five characters in these cases, but a one-digit value is padded
        // differently: the blank stands before the plus on the n channel and after the minus on
        // the p channel.
        EXPECT_EQ(run.record().UD0Text, c.text);
        const int yellow = run.colours().fgYellow;
        EXPECT_TRUE(ShowsText(run.px(), Yellow(194, 355, c.text), yellow));
        // The value starts at column 74 because the label UD0= fills columns 70 to 73; the same
        // text also goes into the header.
        EXPECT_TRUE(ShowsText(run.px(), Cell(21, 74, c.text), yellow));
        EXPECT_TRUE(ShowsText(run.px(), Cell(21, 70, "UD0="), yellow));
    }
}

// Only a value of 0 takes the suggestion: a negative one is taken as typed,
// its own sign shown; a huge one as typed; a malformed one as far as the
// entry takes its keys (one point, a sign only first, nothing else).
TEST(ValueEntry, SuggestionFieldsTakeEveryOtherValueAsTyped) {
    const std::string fields = Fields({"20", "3", "2"});
    const std::string dividerFields = Fields({"20", "2", "2", "6"});
    const struct {
        const char* field;
        int circuit, variant;
        const char* channel;
        std::string before;
        const char* typed;
        float DesignRecord::*member;
        float value;
        const char* shown;  // in the field and in the header
    } cases[] = {
        {"UD0", 1, 0, "n", fields, "-3", &DesignRecord::UD0, -3, " -3.0"},
        {"UD0", 1, 0, "n", fields, "-0", &DesignRecord::UD0, 10, "+10.0"},
        {"UD0", 1, 0, "n", fields, "0.0", &DesignRecord::UD0, 10, "+10.0"},
        {"UD0", 1, 0, "n", fields, "-", &DesignRecord::UD0, 10, "+10.0"},
        {"UD0", 1, 0, "n", fields, ".", &DesignRecord::UD0, 10, "+10.0"},
        {"UD0", 1, 0, "n", fields, "9999", &DesignRecord::UD0, 9999, "+9999"},
        {"UD0", 1, 0, "n", fields, "1.2.5", &DesignRecord::UD0, 1.25f, " +1.3"},
        {"UD0", 1, 0, "n", fields, "3-", &DesignRecord::UD0, 3, " +3.0"},
        {"UD0", 1, 0, "n", fields, "x7,5", &DesignRecord::UD0, 7.5f, " +7.5"},
        {"UD0", 1, 0, "n", fields, "+4", &DesignRecord::UD0, 4, " +4.0"},
        {"UD0", 4, 0, "p", fields, "0.0", &DesignRecord::UD0, 10, "-10.0"},
        {"UD0", 4, 0, "p", fields, ".", &DesignRecord::UD0, 10, "-10.0"},
        {"US0", 2, 0, "n", fields, "-3", &DesignRecord::US0, -3, " -3.0"},
        {"US0", 2, 0, "n", fields, "-0", &DesignRecord::US0, 10, "+10.0"},
        {"US0", 5, 1, "n", fields, "9999", &DesignRecord::US0, 9999, "+9999"},
        {"UDS", 3, 0, "n", fields, "-3", &DesignRecord::UDS, -3, " -3.0"},
        {"UDS", 3, 0, "n", fields, ".", &DesignRecord::UDS, 8.5f, " +8.5"},
        {"UDS", 6, 0, "n", fields, "1.2.5", &DesignRecord::UDS, 1.25f, " +1.3"},
        {"UDS divider", 6, 1, "n", dividerFields, "-3", &DesignRecord::UDS, -3, " -3.0"},
        {"UDS divider", 6, 1, "n", dividerFields, "-", &DesignRecord::UDS, 7, " +7.0"},
        {"UDS divider", 9, 0, "n", dividerFields, "-3", &DesignRecord::UDS, -3, " -3.0"},
        {"UDS divider", 9, 0, "n", dividerFields, "9999", &DesignRecord::UDS, 9999, "+9999"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.field) + " of circuit " + std::to_string(c.circuit) + c.channel +
                                 " typed \"" + c.typed + "\"";
        CircuitRun run(c.circuit, c.channel, c.before + c.typed + "<Enter>", c.variant);
        EXPECT_EQ(run.Run(), std::nullopt) << name << ": waiting in S";
        EXPECT_EQ(run.record().*c.member, c.value) << name;
        const int yellow = run.colours().fgYellow;
        const bool divider = std::string_view(c.field) == "UDS divider";
        EXPECT_TRUE(ShowsText(run.px(), Cell(21, 74, c.shown), yellow)) << name;
        EXPECT_TRUE(ShowsText(run.px(), Yellow(194, divider ? 384 : 355, c.shown), yellow)) << name;
    }
}

TEST(ValueEntry, SuggestionStaysVisibleWhileTheLearnerTypes) {
    // Typing starts in the suggestion's first digit, without a "?".
    CircuitRun run(1, "n", Fields({"20", "3", "2"}) + "7");
    EXPECT_EQ(run.Run(), std::nullopt);
    // The 7 replaces only the 1 of the suggested +10.0, which gives +70.0 until Enter is pressed.
    // The sign and the other digits stay in place.
    EXPECT_TRUE(ShowsText(run.px(), Cell(21, 74, "+70.0"), run.colours().fgYellow));
    EXPECT_TRUE(ShowsText(run.px(), Cell(22, 63, "wenn ja, dann <─┘"), run.colours().fgYellow));
}

// ---------------------------------------------------------------- signs

// Header, labels and schematic of the source circuit after its last field.
TEST(ValueEntry, SignsFollowTheChannelWhileTheRecordKeepsMagnitudes) {
    // UB, ID and UD0 share the sign of the channel, while Ugs has the opposite one. The source
    // potential has the size of Ugs but the sign of UB: Ugs = -3.0 V goes with +3.0 V at the
    // source.
    const struct {
        const char* channel;
        const char* UB;
        const char* Ugs;
        const char* ID;
        const char* UD0;
        const char* ubLabel;
        const char* ugsLabel;
        const char* source;
        const char* current;
    } cases[] = {
        {"n", "+20.0", "-3.0", "+ 2.0", "+10.0", "UB=+", "UGS=-", "+3.0V", "+ID="},
        {"p", "-20.0", "+3.0", "- 2.0", "-10.0", "UB=-", "UGS=+", "-3.0V", "-ID="},
    };
    for (const auto& c : cases) {
        CircuitRun run(4, c.channel, kSourceExample);
        EXPECT_EQ(run.Run(), std::nullopt);  // at the prompt
        const Framebuffer& px = run.px();
        const ColourScheme& k = run.colours();
        EXPECT_TRUE(ShowsText(px, Yellow(194, 82, c.UB), k.fgYellow));
        EXPECT_TRUE(ShowsText(px, Yellow(194, 178, c.Ugs), k.fgYellow));
        EXPECT_TRUE(ShowsText(px, Yellow(194, 254, c.ID), k.fgYellow));
        EXPECT_TRUE(ShowsText(px, Yellow(194, 355, c.UD0), k.fgYellow));
        EXPECT_TRUE(ShowsText(px, Yellow(206, 80, " 3.5"), k.fgYellow));
        EXPECT_TRUE(ShowsText(px, Yellow(206, 382, " 100kΩ"), k.fgYellow));
        EXPECT_TRUE(ShowsText(px, Cell(14, 70, c.ubLabel), k.fgYellow));
        EXPECT_TRUE(ShowsText(px, Cell(17, 70, c.ugsLabel), k.fgYellow));
        EXPECT_TRUE(ShowsText(px, Cell(28, 68, "reing= 100kΩ"), k.fgYellow));
        // The schematic repeats the header's text with the unit added, so the sign and rounding of
        // both must agree.
        EXPECT_TRUE(ShowsText(px, {32, 600, Label, 1, std::string(c.UB) + "V"}, k.fgBlue));
        EXPECT_TRUE(ShowsText(px, {97, 560, Label, 1, c.source}, k.fgBlue));
        EXPECT_TRUE(ShowsText(px, {57, 563, Label, 1, std::string(c.UD0) + "V"}, k.fgBlue));
        EXPECT_TRUE(ShowsText(px, {72, 570, Label, 1, c.current}, k.fgRed));
        // The current arrow runs down through the leading blank at x 565.
        EXPECT_TRUE(ShowsText(px, {80, 569, Label, 1, "2.0mA"}, k.fgRed));
        EXPECT_EQ(px.At(565, 85), k.fgRed) << "the current arrow";
        const DesignRecord& r = run.record();
        EXPECT_EQ(r.UB, 20);
        EXPECT_EQ(r.Ugs, 3);
        EXPECT_EQ(r.ID, 2);
        EXPECT_EQ(r.UD0, 10);
        // At the prompt UBText still carries the sign, although UB itself is a plain 20.
        EXPECT_EQ(r.UBText, c.UB);
    }
}

// A sign typed that the entry already shows before the value is taken as
// given, not doubled; another sign keeps its meaning.
TEST(ValueEntry, ASignTypedAsShownIsTakenAsGiven) {
    const struct {
        const char* what;
        int circuit;
        const char* channel;
        std::string keys;
        float DesignRecord::*member;
        float value;
        ScreenText header;  // empty text: not checked
    } cases[] = {
        // N-channel junction FET: "UGS=-?".
        {"Ugs -3 under UGS=-", 1, "n", Fields({"20", "-3"}), &DesignRecord::Ugs, 3, Yellow(194, 178, "-3.0")},
        {"Ugs +3 under UGS=-", 1, "n", Fields({"20", "+3"}), &DesignRecord::Ugs, 3, Yellow(194, 178, "-3.0")},
        // P-channel: "UB=-?" and "UGS=+?".
        {"UB -20 under UB=-", 1, "p", Fields({"-20"}), &DesignRecord::UB, 20, Yellow(194, 82, "-20.0")},
        {"Ugs -3 under UGS=+", 1, "p", Fields({"20", "-3"}), &DesignRecord::Ugs, -3, {}},
        {"UB -20 under UB=+", 1, "n", Fields({"-20"}), &DesignRecord::UB, -20, {}},
        // The suggestion shows the channel's sign before it.
        {"UD0 -8 after -10.0", 1, "p", Fields({"20", "3", "2", "-8"}), &DesignRecord::UD0, 8,
         Yellow(194, 355, "- 8.0")},
        {"UD0 -8 after +10.0", 1, "n", Fields({"20", "3", "2", "-8"}), &DesignRecord::UD0, -8, {}},
        // Enhancement type: the gate-source sign is the channel's.
        {"Ugs -2 under UGS=-", 7, "p", Fields({"20", "-2"}), &DesignRecord::Ugs, 2, {}},
        // A sign alone is still nothing: the field ends the entry.
        {"UB - alone", 1, "p", Fields({"-"}), &DesignRecord::UB, 0, {}},
    };
    for (const auto& c : cases) {
        CircuitRun run(c.circuit, c.channel, c.keys);
        run.Run();
        EXPECT_EQ(run.record().*c.member, c.value) << c.what;
        if (!c.header.utf8.empty()) {
            EXPECT_TRUE(ShowsText(run.px(), c.header, run.colours().fgYellow)) << c.what;
        }
    }
}

// A value typed far too wide, in every field of every design: its echo and
// the value printed again stay in the field's cells (those of its label),
// so nothing wraps to the next row or marks the frame. The picture is the
// same as with a short value everywhere else.
TEST(ValueEntry, WideValuesStayInTheirFieldsCells) {
    for (const CircuitExample& example : CircuitExamples()) {
        const Typed& t = example.typed;
        std::vector<std::string> values = {Number(t.UB), Number(t.Ugs), Number(t.ID)};
        if (example.design == Design::GateDivider || example.design == Design::GateEnhancement)
            values.push_back(Number(t.URs));
        values.insert(values.end(), {t.op == 0 ? "" : Number(t.op), Number(t.S), Number(t.rDS), Number(t.fgu),
                                     Number(t.resistor)});
        const std::span<const FieldStep> steps = DesignFormOf(example.design).fields();
        ASSERT_EQ(steps.size(), values.size()) << example.name;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const auto keysWith = [&](const std::string& typed) {
                std::string keys;
                for (std::size_t i = 0; i < k; ++i) keys += values[i] + "<Enter>";
                return keys + typed + "<Enter>";
            };
            CircuitRun narrow(example.circuit, "n", keysWith("1"), example.variant),
                wide(example.circuit, "n", keysWith("99999999999"), example.variant);
            narrow.Run();
            wide.Run();
            const FieldLayout layout =
                FieldLayoutOf({example.circuit, example.variant, "n"}, steps[k].field);
            const int last = layout.labelCell.column + static_cast<int>(Cp437FromUtf8(layout.label).size()) - 1;
            ASSERT_LE(last, 79) << example.name << " field " << k << ": the label reaches the frame";
            // The field's cells; the next field may offer a suggestion made
            // from this value, in its own cells.
            std::vector<Rect> fields;
            for (std::size_t i = k; i < std::min(k + 2, steps.size()); ++i) {
                const FieldLayout l = FieldLayoutOf({example.circuit, example.variant, "n"}, steps[i].field);
                const int end = l.labelCell.column + static_cast<int>(Cp437FromUtf8(l.label).size()) - 1;
                fields.push_back({8 * (l.labelCell.column - 1), 16 * (l.labelCell.row - 1), 8 * end - 1,
                                  16 * l.labelCell.row - 1});
            }
            const auto inField = [&](int x, int y) {
                return std::any_of(fields.begin(), fields.end(), [&](const Rect& f) { return f.Contains(x, y); });
            };
            const Rect header{8, 194, 426, 213};        // the values at the top of the solution
            const Rect schematic{428, 17, 638, 155};  // what each field draws into it
            int differ = 0;
            for (int y = 0; y < kScreenHeight; ++y)
                for (int x = 0; x < kScreenWidth; ++x) {
                    if (inField(x, y) || header.Contains(x, y) || schematic.Contains(x, y)) continue;
                    if (narrow.px().At(x, y) != wide.px().At(x, y) && differ++ == 0)
                        ADD_FAILURE() << example.name << " field " << k << ": (" << x << ", " << y << ")";
                }
            EXPECT_EQ(differ, 0) << example.name << " field " << k;
        }
    }
}

// The header texts and labels of every family, as the field entry makes
// them from the record.
TEST(ValueEntry, HeaderTextsAndLabelsFollowTheSignRules) {
    // One record serves all cases, since the texts depend only on circuit, variant, polarity and
    // field besides these magnitudes. Values are set directly, so no entry or screen is involved.
    DesignRecord r;
    r.UB = 20, r.Ugs = 2, r.ID = 2, r.URs = 6, r.UD0 = 10, r.US0 = 10, r.UDS = 7, r.S = 25, r.rDS = 20, r.fgu = 20;
    r.reing = 500;
    // Circuits 3 and 6 in variant 1 and circuit 9 also have URs in the header, which shifts its
    // neighbours: Ugs stands at x 154 instead of 178 and ID at 287 instead of 254.
    const struct {
        int circuit, variant;
        const char* polarity;
        GivenField field;
        int y, x;
        const char* text;
    } cases[] = {
        {1, 0, "n", GivenField::UB, 194, 82, "+20.0"},
        {9, 0, "p", GivenField::UB, 194, 77, "-20.0"},
        {1, 0, "n", GivenField::Ugs, 194, 178, "-2.0"},
        {4, 0, "p", GivenField::Ugs, 194, 178, "+2.0"},
        {8, 0, "n", GivenField::Ugs, 194, 178, "+2.0"},  // the enhancement type's gate goes with its drain
        {8, 0, "p", GivenField::Ugs, 194, 178, "-2.0"},
        {7, 0, "n", GivenField::Ugs, 194, 178, "+2.0"},
        {6, 1, "n", GivenField::Ugs, 194, 154, "-2.0"},
        {3, 0, "p", GivenField::ID, 194, 254, "- 2.0"},
        {3, 1, "n", GivenField::ID, 194, 287, "+ 2.0"},
        {3, 1, "n", GivenField::URs, 194, 228, "+6.0"},
        {9, 0, "p", GivenField::URs, 194, 228, "-6.0"},
        {2, 0, "p", GivenField::US0, 194, 355, "-10.0"},
        {3, 0, "n", GivenField::UDS, 194, 355, " +7.0"},
        {6, 1, "p", GivenField::UDS, 194, 384, "- 7.0"},
        {7, 0, "n", GivenField::S, 206, 80, "25.0"},
        {1, 0, "n", GivenField::rDS, 206, 187, "20.0"},
        {1, 0, "n", GivenField::fgu, 206, 276, "  20"},
        {1, 0, "n", GivenField::reing, 206, 382, " 500kΩ"},
        {7, 0, "n", GivenField::reing, 206, 378, " 500kΩ"},
        {5, 1, "n", GivenField::reing, 206, 378, " 500kΩ"},
    };
    for (const auto& c : cases) {
        const FilledText t = HeaderTextOf({c.circuit, c.variant, c.polarity}, c.field, r);
        EXPECT_EQ(t.text, c.text) << c.circuit << c.polarity << " field " << static_cast<int>(c.field);
        EXPECT_EQ(t.y, c.y) << c.circuit << " field " << static_cast<int>(c.field);
        EXPECT_EQ(t.x, c.x) << c.circuit << " field " << static_cast<int>(c.field);
    }
    // The label contains the sign and blanks for the number, so a change of the sign rule has to
    // reach both the label and the header text.
    EXPECT_EQ(FieldLayoutOf({1, 0, "n"}, GivenField::Ugs).label, "UGS=-    V");
    EXPECT_EQ(FieldLayoutOf({4, 0, "p"}, GivenField::Ugs).label, "UGS=+    V");
    EXPECT_EQ(FieldLayoutOf({8, 0, "n"}, GivenField::Ugs).label, "UGS=+    V");
    EXPECT_EQ(FieldLayoutOf({8, 0, "p"}, GivenField::Ugs).label, "UGS=-    V");
    EXPECT_EQ(FieldLayoutOf({9, 0, "p"}, GivenField::URs).label, "URs=-    V");
    // The two pictures differ only in the side of the equals sign on which the blank stands; the
    // number begins at the same character in both.
    EXPECT_EQ(FieldLayoutOf({3, 0, "n"}, GivenField::Rg).redisplayPicture, "Rg =####");
    EXPECT_EQ(FieldLayoutOf({3, 1, "n"}, GivenField::Rg).redisplayPicture, "Rg= ####");
}

// Rg is kept in kΩ. 999 is the last whole value shown in kΩ; from 1000 on the text is divided by
// 1000 with two decimals, so 2200 reads 2.20MΩ. The variant changes only the x position.
TEST(ValueEntry, RgHeaderChangesToMegohmsAt1000) {
    const struct {
        int variant;
        float Rg;
        const char* text;
        int x;
    } cases[] = {{0, 999, "999kΩ", 363}, {0, 1000, "1.00MΩ", 363}, {1, 2200, "2.20MΩ", 368}, {1, 100, "100kΩ", 368}};
    for (const auto& c : cases) {
        DesignRecord r;
        r.Rg = c.Rg;
        const FilledText t = HeaderTextOf({3, c.variant, "n"}, GivenField::Rg, r);
        EXPECT_EQ(t.text, c.text) << c.Rg;
        EXPECT_EQ(t.x, c.x);
    }
}

// The suggestion halves the voltage that is left: UB/2 = 10 for UD0 and US0, (20 - 2)/2 = 9 for
// UDS in circuit 3 without URs, and (20 - 6)/2 = 7 where URs counts. It is a magnitude, positive
// for the p channel too.
TEST(ValueEntry, SuggestionsOfTheFamilies) {
    DesignRecord r;
    r.UB = 20, r.Ugs = 2, r.URs = 6;
    EXPECT_EQ(SuggestionOf({1, 0, "n"}, GivenField::UD0, r), 10);
    EXPECT_EQ(SuggestionOf({5, 1, "p"}, GivenField::US0, r), 10);
    EXPECT_EQ(SuggestionOf({3, 0, "n"}, GivenField::UDS, r), 9);
    EXPECT_EQ(SuggestionOf({6, 1, "n"}, GivenField::UDS, r), 7);
    EXPECT_EQ(SuggestionOf({9, 0, "n"}, GivenField::UDS, r), 7);
}

// ---------------------------------------------------------------- prompt

TEST(ValueEntry, OnlyLowerCaseJStartsTheCalculation) {
    for (const char* key : {"n", "J", "<Enter>", " ", "<F10>"}) {
        CircuitRun run(1, "n", kSourceExample + key + "<Enter>");
        EXPECT_EQ(run.Run(), ScreenId::CircuitScreen) << key;
        EXPECT_EQ(run.record().Ra, 0) << key << ": no result";
    }
    CircuitRun confirmed(1, "n", kSourceExample + "j<Enter>");  // Enter in the result menu
    EXPECT_EQ(confirmed.Run(), ScreenId::MainMenu);
    EXPECT_TRUE(confirmed.run.program.learner.finishedDesign) << "\"j\" confirmed the design";
    EXPECT_EQ(confirmed.record().Ra, 5000);
}

TEST(ValueEntry, CalculatePromptBlinksUntilAKeyAndClearsTheKeyLine) {
    ShellRun run("<wait 1.0>j");
    Program& p = run.program;
    DrawEntryFrame(p);  // "Werte eingeben !" where the prompt goes
    const double start = run.backend.Now();
    ASSERT_LT(start, 0.6);
    EXPECT_EQ(AskCalculate(p), "j");
    // Passes of 0.3 s on and 0.3 s off from the start; the key pressed
    // during the second is read by the third, which is completed.
    EXPECT_NEAR(run.backend.Now() - start, 1.8, 1e-9);
    const std::span<const ScreenText> prompt = CalculatePromptTexts();
    EXPECT_TRUE(ShowsText(run.pixels(), prompt[0], p.colours.hintColour));
    EXPECT_EQ(CountColour(run.pixels(), p.colours.hintColour, Corners(210, 464, 217, 477)), 0) << "the ? is erased";
    EXPECT_FALSE(ConfirmsCalculation("J"));
    EXPECT_TRUE(ConfirmsCalculation("j"));
}

// ---------------------------------------------------------------- hints

TEST(Hints, CriteriaFollowTheCircuitAndTheChannelOnly) {
    const struct {
        int circuit;
        bool n;
        const char* ugs;
        const char* potential;
        const char* half;
    } cases[] = {
        {1, true, "  Ugs  ≈ -5V ... -1V", "* Das Potential an Drain UD0 soll", "  bei ca. UB/2 liegen.           "},
        {4, false, "  Ugs  ≈ +5V ... +1V", "* Das Potential an Drain UD0 soll", "  bei ca. UB/2 liegen.           "},
        {2, true, "  Ugs  ≈ -5V ... -1V", "* Das Potential an Source US0 soll", "  bei ca. UB/2 liegen.           "},
        {6, true, "  Ugs  ≈ -5V ... -1V", "* Das Potential an Drain UD0 soll", "  bei ca. (UB-URS)/2 liegen.     "},
        {7, true, "  Ugs  ≈ +1V ... +3V", "* Das Potential an Drain UD0 soll", "  bei ca. UB/2 liegen.           "},
        {8, false, "  Ugs  ≈ -1V ... -3V", "* Das Potential an Source US0 soll", "  bei ca. UB/2 liegen.           "},
        {9, false, "  Ugs  ≈ -1V ... -3V", "* Das Potential an Drain UD0 soll", "  bei ca. (UB-URS)/2 liegen.     "},
    };
    for (const auto& c : cases) {
        const std::vector<ScreenText> texts = SelectionCriteriaTexts(CircuitNumbered(c.circuit), c.n);
        auto at = [&](int y) -> std::string_view {
            for (const ScreenText& t : texts)
                if (t.y == y) return t.utf8;
            return {};
        };
        EXPECT_EQ(at(158), "Auswahlkriterien:");
        EXPECT_EQ(at(260), c.ugs) << c.circuit;
        EXPECT_EQ(at(292), c.potential) << c.circuit;
        EXPECT_EQ(at(312), c.half) << c.circuit;
        EXPECT_EQ(texts.size(), 13u);
    }
}

TEST(Hints, PanelOfEachCircuitEndsWithItsResistorHint) {
    const struct {
        int circuit, variant;
        const char* slope;
        const char* last;
    } cases[] = {
        {1, 0, "* Die Steilheit S beträgt nur wenige", "  für Spannungsanpassung  "},
        {5, 0, "* Die Steilheit S beträgt nur wenige", "  z.B. 100kΩ...2000kΩ"},
        {3, 0, "* Die Steilheit S beträgt nur wenige", "  Rg legt d. Gate statisch auf 0V."},
        {6, 1, "* Die Steilheit S beträgt nur wenige", "  R1 wird dann berechnet."},
        {7, 0, "* Die Steilheit S beträgt bei MOS-", "  z.B. 100kΩ...2000kΩ"},
        {8, 1, "* Die Steilheit S beträgt bei MOS-", "  z.B. 100kΩ...2000kΩ"},
        {9, 0, "* Die Steilheit S beträgt bei MOS-", "  R1 wird dann berechnet."},
    };
    for (const auto& c : cases) {
        // The key script is empty and Run is not called; the run only supplies a program set to
        // this circuit and variant.
        CircuitRun run(c.circuit, "n", "", c.variant);
        Program& p = run.run.program;
        // Colour 4 serves as a marker: the panel must repaint its whole box, so a single pixel of
        // it left over fails the count below. This needs a panel that does not itself draw in
        // colour 4.
        p.screen.FillBox(428, 157, 638, 462, 4);  // whatever covered the panel
        DrawHintPanel(p);
        const int white = p.colours.fgWhite;
        EXPECT_TRUE(ShowsText(run.px(), {335, 430, Label, 1, c.slope}, white)) << c.circuit;
        EXPECT_TRUE(ShowsText(run.px(), {454, 430, Label, 1, c.last}, white)) << c.circuit;
        EXPECT_EQ(CountColour(run.px(), 4, Corners(428, 157, 638, 462)), 0) << c.circuit;
    }
}

}  // namespace
}  // namespace kanalsim
