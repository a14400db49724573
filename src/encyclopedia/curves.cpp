#include "encyclopedia/curves.h"

#include <optional>
#include <span>
#include <string_view>

#include "encyclopedia/page_kit.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;

// All offsets below are from the plot origin. Turtle strings carry their
// colour changes; every plot starts and ends in fgWhite.

// Two points: a line, or the corners of a box.
struct Segment {
    int x1, y1, x2, y2;
};

// The spans only refer to their arrays, so these must have static storage like the tables here; a
// temporary array would leave them dangling. Points and segments give x first, text rows give y
// first.
struct TransferPlot {
    Point start;  // where the pen-start circle sets the pen
    std::span<const std::string_view> strings;
    Point operatingPoint;
    std::span<const ScreenText> marks;  // "A" and the operating area's label
    std::optional<Segment> pointer;  // from the label to the curve
    std::span<const ScreenText> labels;
};

constexpr ScreenText kTransferTitle{0, 9, Running, 1, "Steuerkennlinie:"};
constexpr ScreenText kOutputTitle{0, 160, Running, 1, "Ausgangskennlinien:"};

// Box of a framed transfer plot.
constexpr Segment kTransferFrame{4, 0, 123, 140};

// The pen reaches the top of the ID axis at (89, 18) and leaves the arrow at (89, 24). BD34 brings
// it to (89, 58), from where the red line goes up to (111, 19) and the pen returns. The turn of 60
// still holds for L60 in the next string, which falls 30 columns and 52 rows to (59, 110); the L3
// steps then round the foot onto the axis at y 118. Dropping or reordering a string therefore
// shifts all that follows, and an unknown colour name throws TurtleError only when the plot is
// drawn.
constexpr std::string_view kTransferNStrings[] = {
    "R27ND2R12ND2R12ND2R12ND2R12ND2NR30U12NR2U12NR2U12NR2U12NR2U12NR2U40",  // axes with ticks
    "BL6ND20TA15ND7TA345D7TA0R2NR2U1NL1NR1BR6",                             // arrow beside the ID axis
    "C=fgRed;BD34TA60NR45",                                                 // beyond Ugs = 0
    "C=workAreaInk;L60TA55L3TA45L3TA35L3TA25L3TA10L3TA0L37",                // the working curve
    "C=fgWhite;BD6NR20TA15NR7TA345R7TA0U2NU2L1ND1NU1",                      // arrow under the Ugs axis
};
constexpr ScreenText kTransferNMarks[] = {
    {83, 63, Label, 1, "A", &ColourScheme::fgYellow},
    {67, 8, Label, 0, "Arbeitsbereich", &ColourScheme::workAreaInk},
};
constexpr ScreenText kTransferNLabels[] = {
    {23, 64, Label, 1, "+ID"}, {35, 68, Label, 1, "mA"},  {131, 11, Label, 1, "-Ugs/V"},
    {123, 32, Label, 1, "-8 6 4 2 0"},                    {56, 97, Label, 1, "10"},
    {67, 97, Label, 1, "8"},   {79, 97, Label, 1, "6"},   {90, 97, Label, 1, "4"},
    {100, 97, Label, 1, "2"},  {110, 97, Label, 1, "0"},
};
// The operating point must be moved by hand with the curve: 17 columns left of (89, 58) the line
// has fallen about 29 rows, which gives (72, 87).
constexpr TransferPlot kTransferN{
    {14, 118}, kTransferNStrings, {72, 87}, kTransferNMarks, Segment{30, 75, 63, 100}, kTransferNLabels};

// The N plot turned upside down and mirrored.
constexpr std::string_view kTransferPStrings[] = {
    "L27NU2L12NU2L12NU2L12NU2L12NU2NL30D12NL2D12NL2D12NL2D12NL2D12NL2D40",
    "BR6NU20TA15NU7TA345U7TA0L2NL2D1NR1NL1BL6",
    "C=fgRed;BU34TA60NL45",
    "C=workAreaInk;R60TA55R3TA45R3TA35R3TA25R3TA10R3TA0R37",
    "C=fgWhite;BU6NL20TA15NL7TA345L7TA0D2ND2R1NU1ND1",
};
constexpr ScreenText kTransferPMarks[] = {
    {58, 64, Label, 1, "A", &ColourScheme::fgYellow},
    {82, 48, Label, 0, "Arbeitsbereich", &ColourScheme::workAreaInk},
};
constexpr ScreenText kTransferPLabels[] = {
    {116, 51, Label, 1, "-ID"}, {126, 51, Label, 1, " mA"}, {14, 80, Label, 1, "+Ugs/V"},
    {22, 37, Label, 1, "0 2 4 6 8"},                       {36, 27, Label, 1, "0"},
    {46, 27, Label, 1, "2"},    {57, 27, Label, 1, "4"},    {69, 27, Label, 1, "6"},
    {80, 27, Label, 1, "8"},    {91, 23, Label, 1, "10"},
};
// Turning the plot by 180 degrees swaps L with R and U with D in the strings but keeps every TA
// value, since a half turn does not change the angle between a step and its axis.
constexpr TransferPlot kTransferP{
    {114, 33}, kTransferPStrings, {57, 61}, kTransferPMarks, Segment{80, 80, 55, 70}, kTransferPLabels};

// With no colour change in the strings, the whole curve stays in the white set by BeginPlot. BL84
// goes back over the seven steps of 12 to the first tick at x 29, where the ID axis is then drawn
// upwards.
constexpr std::string_view kEnhancementNStrings[] = {
    "R15ND2R12ND2R12ND2R12ND2R12ND2R12ND2R12ND2R12BL84U100",
    "BL6ND20TA15ND7TA345D7TA0R2NR2U1NL1NR1BR6",
    "BD34BR40TA70NR40L53TA65L3TA55L3TA45L3TA35L3TA10L3TA0L27",
    "BD8BR85R20TA15NL7TA345L7TA0D2ND2R1ND1NU1",
};
constexpr ScreenText kEnhancementNMarks[] = {{73, 52, Label, 1, "A", &ColourScheme::fgYellow}};
constexpr ScreenText kEnhancementNLabels[] = {
    {23, 10, Label, 1, "ID"}, {131, 80, Label, 1, "+Ugs/V"}, {123, 27, Label, 1, "0 1 2 3 4 5"}};
constexpr TransferPlot kEnhancementN{
    {14, 118}, kEnhancementNStrings, {62, 77}, kEnhancementNMarks, std::nullopt, kEnhancementNLabels};

// Here BR60 goes back over five steps of 12 to the first tick at x 98; NL30 before it extends the
// axis without moving the pen.
constexpr std::string_view kEnhancementPStrings[] = {
    "L15NU2L12NU2L12NU2L12NU2L12NU2L12NU2NL30BR60D100",
    "BR6NU20TA15NU7TA345U7TA0L2NL2D1NR1NL1BL6",
    "BU34BL40TA70NL40R53TA65R3TA55R3TA45R3TA35R3TA10R3TA0R27",
    "BU8BL86L20TA15NR7TA345R7TA0U2NU2L1NU1ND1",
};
constexpr ScreenText kEnhancementPMarks[] = {{68, 73, Label, 1, "A", &ColourScheme::fgYellow}};
constexpr ScreenText kEnhancementPLabels[] = {
    {126, 107, Label, 1, "-ID"}, {14, 12, Label, 1, "-Ugs/V"}, {22, 32, Label, 1, "-5 4 3 2 1 0"}};
constexpr TransferPlot kEnhancementP{
    {113, 33}, kEnhancementPStrings, {66, 71}, kEnhancementPMarks, std::nullopt, kEnhancementPLabels};

// Five curves, each rising from where the one before ended its rise; the
// two upper ones are red but for the enhancement type.
struct OutputPlot {
    Point start;
    std::span<const std::string_view> axes;   // and the three lower curves
    // Kept apart from the axes so that the colour can be chosen between the two groups.
    std::span<const std::string_view> upper;  // the two upper curves
    // Starts with the change back to fgWhite, which ends the colour of the upper curves, then
    // draws the arrow of the UDS axis.
    std::string_view closing;
    std::span<const ScreenText> labels;
};

// Each curve climbs 16 + 2 + 1 + 1 = 20 rows and moves 6 columns right before its flat part. After
// R147 the pen is 153 columns from the curve's start, so BL152 begins the next curve one column
// further right; the flat parts shrink by one each time, so that all curves end in the same
// column. NL3 at TA85 draws a short piece downwards to join the rise to the curve below.
constexpr std::string_view kOutputNAxes[] = {
    "BU100BL6ND20TA15ND7TA345D7TA0R2NR2U1NL1NR1BR6BU6",  // arrow beside the ID axis
    "D100R12ND2R12ND2R12ND2R12ND2R12ND2R12ND2R12ND2R12ND2R12ND2R12ND2R12ND2R12ND2R12",  // axes
    "BL155TA85R16TA60R2TA40R2TA20R2TA0R147",
    "BL152TA85NL3R16TA60R2TA40R2TA20R2TA0R146",
    "BL151TA85NL3R16TA60R2TA40R2TA20R2TA0R145",
};
constexpr std::string_view kOutputNUpper[] = {
    "BL150TA85NL3R16TA60R2TA40R2TA20R2TA0R144",
    "BL149TA85NL3R16TA60R2TA40R2TA20R2TA0R143",
};
constexpr ScreenText kOutputNLabels[] = {
    {123, 138, Label, 1, "0   5   10   15  20  25  30"},
    {132, 225, Label, 1, "+UDS/V"},
    {23, 115, Label, 1, "+ID"},
    {35, 119, Label, 1, "mA"},
};
constexpr OutputPlot kOutputN{{140, 118}, kOutputNAxes, kOutputNUpper,
                              "C=fgWhite;BD117NL20TA15NL7TA345L7TA0D2ND2R1NU1ND1", kOutputNLabels};

// Mirrored and upside down: the curves hang from the axis at y 33.
constexpr std::string_view kOutputPAxes[] = {
    "ND100L12NU2L12NU2L12NU2L12NU2L12NU2L12NU2L12NU2L12NU2L12NU2L12NU2L12NU2L12NU2L12",
    "BR155TA265R16TA240R2TA220R2TA200R2TA180R147TA0",
    "BR152TA265NL3R16TA240R2TA220R2TA200R2TA180R146TA0",
    "BR151TA265NL3R16TA240R2TA220R2TA200R2TA180R145TA0",
};
// The angles are those of the N plot plus 180 with R kept, so the curves run down and to the left.
// The turn outlives a string, so each ends with TA0; without it the next BR would move the pen
// left instead of right.
constexpr std::string_view kOutputPUpper[] = {
    "BR150TA265NL3R16TA240R2TA220R2TA200R2TA180R144TA0",
    "BR149TA265NL3R16TA240R2TA220R2TA200R2TA180R143TA0",
};
constexpr ScreenText kOutputPLabels[] = {
    {22, 146, Label, 1, "30  25  20  15   10   5   0"},
    {13, 170, Label, 1, "-UDS/V"},
};
constexpr OutputPlot kOutputP{{296, 33}, kOutputPAxes, kOutputPUpper,
                              "C=fgWhite;BU117NR20TA15NR7TA345R7TA0U2NU2L1ND1NU1", kOutputPLabels};

// Null is the sign for an output plot, and callers branch on it.
const TransferPlot* TransferPlotOf(Plot plot) {
    switch (plot) {
        case Plot::TransferN: return &kTransferN;
        case Plot::TransferP: return &kTransferP;
        case Plot::EnhancementTransferN: return &kEnhancementN;
        case Plot::EnhancementTransferP: return &kEnhancementP;
        default: return nullptr;
    }
}

// Any id but OutputN gives the P plot, so ask only after TransferPlotOf has returned null.
const OutputPlot& OutputPlotOf(Plot plot) { return plot == Plot::OutputN ? kOutputN : kOutputP; }

// Title, then the pen start: a circle of radius 1 in colour 0, the screen
// background, which leaves the current point at its centre.
// Both draw from the plot's origin.
void BeginPlot(Program& p, const ScreenText& title, Point start) {
    DrawText(p, title);
    p.screen.Circle(start, 1, 0);
    p.turtle.Draw("C=fgWhite;");
}

void DrawTransferPlot(Program& p, const TransferPlot& plot, PlotPlace place) {
    const ColourScheme& c = p.colours;
    if (place == PlotPlace::CircuitScreen) {
        const Segment& f = kTransferFrame;
        p.screen.Box(Rect{f.x1, f.y1, f.x2, f.y2}, c.fgWhite);
    }
    BeginPlot(p, kTransferTitle, plot.start);
    for (const std::string_view commands : plot.strings) p.turtle.Draw(commands);
    p.screen.Circle(plot.operatingPoint, 2, c.fgYellow);
    DrawTexts(p, plot.marks);
    if (plot.pointer) {
        const Segment& l = *plot.pointer;
        p.screen.Line({l.x1, l.y1}, {l.x2, l.y2}, c.fgDarkGrey);
    }
    DrawTexts(p, plot.labels);
}

void DrawOutputPlot(Program& p, const OutputPlot& plot) {
    BeginPlot(p, kOutputTitle, plot.start);
    for (const std::string_view commands : plot.axes) p.turtle.Draw(commands);
    const bool enhancement = p.fetTypeKey == "m" && p.mosTypeKey == "a";
    p.turtle.Draw(enhancement ? "C=fgWhite;" : "C=fgRed;");
    for (const std::string_view commands : plot.upper) p.turtle.Draw(commands);
    p.turtle.Draw(plot.closing);
    DrawTexts(p, plot.labels);
}

}  // namespace

void DrawPlot(Program& p, Plot plot, PlotOrigin at, PlotPlace place) {
    const ScopedOrigin origin(p.screen, at.x, at.y);
    if (const TransferPlot* transfer = TransferPlotOf(plot))
        DrawTransferPlot(p, *transfer, place);
    else
        DrawOutputPlot(p, OutputPlotOf(plot));
}

}  // namespace kanalsim
