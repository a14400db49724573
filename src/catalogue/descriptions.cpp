#include "catalogue/descriptions.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;
using enum Shown;

// A page is joined from rows and from blocks of rows some pages share.
template <typename Part>
struct RowCount : std::integral_constant<std::size_t, 1> {};
// Join deduces its parts through const references, so the const of a constexpr block is dropped
// and the block matches this specialisation. Any other part counts as one row.
template <std::size_t N>
struct RowCount<std::array<DescriptionRow, N>> : std::integral_constant<std::size_t, N> {};

// Flattens its arguments, in order, into one array whose length is known at compile time.
// kSourceCircuit, for example, has 12 single rows, the 4 of kSelfBias and the 2 of ChannelWords,
// which gives 18. The order of the arguments becomes the drawing order.
template <typename... Parts>
constexpr auto Join(const Parts&... parts) {
    // The fold has no start value, so Join needs at least one part. A row count that came out too
    // small would stop the build, because the pages are constexpr and an index past the end is not
    // a constant expression.
    std::array<DescriptionRow, (RowCount<Parts>::value + ...)> rows{};
    std::size_t i = 0;
    const auto append = [&](const auto& part) {
        // The type of part is a const reference, so it is decayed before the comparison. The test
        // must be if constexpr: in an ordinary if the loop below would also be compiled for a
        // single row, which cannot be iterated.
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, DescriptionRow>) {
            rows[i++] = part;
        } else {
            for (const DescriptionRow& row : part) rows[i++] = row;
        }
    };
    (append(parts), ...);
    return rows;
}

// A line of running text; lines stand 10 pixels apart from y 32 on.
constexpr DescriptionRow Line(int y, std::string_view text) { return {{y, 4, Label, 1, text}}; }

// A formula drawn after the text of its line.
constexpr DescriptionRow Highlight(int y, int x, std::string_view text) {
    // The inner braces fill the ScreenText and name its ink; shown keeps its default, so a
    // highlight appears for both channels.
    return {{y, x, Label, 1, text, &ColourScheme::fgYellow}};
}

// The words of either channel, drawn into the blanks their line leaves.
constexpr std::array<DescriptionRow, 2> ChannelWords(int y, int x, std::string_view n, std::string_view p) {
    // Both rows have the same position, and IsShown lets at most one of them through. The x
    // belongs to the wording in front of the blank, so a change to that wording needs a new x
    // here.
    return {{{{y, x, Label, 1, n}, NOnly}, {{y, x, Label, 1, p}, POnly}}};
}

// The drop across Rs lifts an N channel's source and lowers a P channel's,
// whose current and supply run the other way.
constexpr std::array<DescriptionRow, 2> SourceShift(int y, int x) { return ChannelWords(y, x, "anhebt.", "absenkt."); }

// Stands above the first text line at y 32. Only pages that open a description include it; tail
// pages leave it out because their head has drawn it already.
constexpr DescriptionRow kHeading{{17, 4, Running, 1, "Schaltungsbeschreibung:"}};

// Kept as bare text and not as a row because the pages need it at different heights: y 82 in
// kSelfBias and kDrainDivider, y 102 in kGateDividerBias.
constexpr std::string_view kOppositePolarity = "Die Gate-Source-Spannung Ugs hat die umgekehrte";
constexpr DescriptionRow kPhaseTurned = Line(72, "u2 ist gegenüber u1 um 180° gedreht (bei f>>fgu).");

// The formula that completes the line at y 62 is not part of this block, since the two pages using
// it place it at different x, 221 and 219.
constexpr std::array kDrainOpening{
    Line(32, "Das Drain liegt signalmäßig auf Masse. Ausgang ist"),
    Line(42, "die Source. vu≈1, weil Ra eine 100%ige Stromgegen-"),
    Line(52, "kopplung darstellt. Das Signal wird von E nach A in"),
    Line(62, "eine niedrige Impedanz umgewandelt:"),
};

// Ugs through Rs, junction FET and depletion type.
constexpr std::array kSelfBias{
    Line(82, kOppositePolarity),
    Line(92, "Polarität wie die Drain-Source-Spannung.  Über Rs"),
    Line(102, "geschieht die sog. »automatische Gatespannungs-"),
    Line(112, "Erzeugung«.  ID erzeugt an Rs einen Spannungs-"),
};

// Ugs through the divider R1/Rg, from line y on; the channel word of the
// last line follows it.
constexpr std::array<DescriptionRow, 4> DividerBias(int y) {
    // The last row lands at y + 30 and starts with a blank run, so the caller has to pass that
    // same height to ChannelWords. DividerBias(92) ends at 122 and DividerBias(112) at 142, the
    // heights used with it below.
    return {Line(y, "Polarität wie die Drain-Source-Spannung.  Dazu"),
            Line(y + 10, "muß hier der Spannungsteiler R1/Rg so ausgelegt"),
            Line(y + 20, "sein, dass das Potential an Gate um den Wert Ugs"),
            Line(y + 30, "            gegenüber dem Potential an Source ist.")};
}

// Ugs of the enhancement type, through the unloaded divider.
constexpr std::array kEnhancementBias{
    Line(82, "Nachdem die Gate-Source-Spannung Ugs hier die "),
    Line(92, "gleiche Polarität hat wie die Drain-Source-Span-"),
    Line(102, "nung, geschieht die Ugs-Erzeugung über den un-"),
    Line(112, "belasteten Spannungsteiler R1/Rg (unbelastet, weil"),
    Line(122, "bei FET's Ig=0).  Er wird aus den beiden Vorgaben"),
    Line(132, "Ugs und reing aus zwei Gleichungen mit zwei Un-"),
    Line(142, "bekannten errechnet.               "),
};

// The end of the divider gate pages, before their channel words.
constexpr std::array kGateSteering{
    Line(152, "Cg legt das Gate signalmäßig auf Masse. Steuer-"),
    Line(162, "elektrode = Source. Bei            Halbwelle daran steuert der FET     "),
};

// The pages, each as drawn: row after row, a channel word or a highlight
// right after the line it completes.
constexpr auto kSourceCircuit = Join(
    kHeading,
    Line(32, "Die Source-Schaltung hat die größte Spannungsver"),
    Line(42, "stärkung. Gegenüber bipolaren Transistoren ist vu"),
    Line(52, "jedoch viel geringer und hängt hauptsächlich v.d."),
    Line(62, "Steilheit S ab:  vu=u2/u1=(i2∙rausg)/u1"),
    Highlight(62, 240, "= S∙rausg"),
    kPhaseTurned,
    kSelfBias,
    Line(122, "abfall URs=Ugs, der die Source gegenüber Masse"),
    Line(132, "um Ugs            Das Gate liegt über den meist "),
    SourceShift(132, 49),
    Line(142, "hochohmigen Rg gleichspannungsmäßig auf 0V und"),
    Line(152, "ist damit um Ugs             als die Source. "),
    ChannelWords(152, 101, "negativer", "positiver"),
    Line(162, "Cs hebt die Wechselstromgegenkopplung=Verstärkungsminderung auf."));

// Ends at y 72 so that either drain tail can go on at 82. It holds no channel words and reads the
// same for both polarities.
constexpr auto kDrainCircuit = Join(
    kHeading,
    kDrainOpening,
    Highlight(62, 221, "rausg≈Ra║1/S"),
    Line(72, "u2 bezog.auf u1 ist nicht phasengedreht(b. f>>fgu)."));

constexpr auto kDrainBootstrap = Join(
    kSelfBias,
    Line(122, "abfall URs=Ugs, der die Source gegenüber URa um "),
    Line(132, "Ugs            Das Gate liegt über den meist hoch-"),
    SourceShift(132, 29),
    Line(142, "ohmigen Rg gleichspannungsmäßig auf URa und ist"),
    Line(152, "damit um Ugs             als die Source. Dieses Kon-"),
    ChannelWords(152, 84, "negativer", "positiver"),
    Line(162, "zept zur Ugs-Erzeugung wird auch »Bootstrap-Schaltung« genannt."));

// Fills the same range as the bootstrap tail, y 82 to 162. DividerBias takes the rows 92 to 122,
// and the page's own text resumes at 132.
constexpr auto kDrainDivider = Join(
    Line(82, kOppositePolarity),
    DividerBias(92),
    ChannelWords(122, 4, "negativer", "positiver"),
    Line(132, "Außerdem stellt die Parallelschaltung von R1/Rg "),
    Line(142, "den Eingangswiderstand der Schaltung dar. Die Be-"),
    Line(152, "rechnung von R1/Rg geschieht über zwei Gleichun-"),
    Line(162, "gen mit zwei Unbekannten."));

// Ends at y 92, and kGateBias takes over at 102.
constexpr auto kGateCircuit = Join(
    kHeading,
    Line(32, "Die Gate-Schaltung hat nur eine geringe Bedeutung"),
    Line(42, "Sie wurde in den 70er Jahren mit JUG-FET's als HF-"),
    Line(52, "verstärkerstufe in Tunern verwendet, heute ersetzt"),
    Line(62, "durch Dual-Gate-MOSFET's in Sourceschaltung."),
    Line(72, "Die Spannungsverstärkung der Gateschaltung ist"),
    Line(82, "etwa so wie die der Sourceschaltung."),
    Highlight(82, 232, "vu≈S∙rausg"),
    Line(92, "Die Phasendrehung u2/u1 ist 0°  (bei f >> fgu) ."));

// The signal drives the source: a falling source opens an N channel
// (Ugs less negative), a rising one a P channel (Ugs less positive).
constexpr auto kGateBias = Join(
    Line(102, "ID erzeugt an Rs einen Spannungsabfall URs=Ugs"),
    Line(112, "zur »automatischen Gatespannungs-Erzeugung«,der"),
    Line(122, "die Source gegenüber Masse um Ugs            Das "),
    SourceShift(122, 213),
    Line(132, "Gate liegt über den meist hochohmigen Rg gleich-"),
    Line(142, "spannungsmäßig auf 0V und ist damit um Ugs"),
    Line(152, "            als die Source. Cg legt das Gate signal-"),
    ChannelWords(152, 4, "negativer", "positiver"),
    Line(162, "mäßig auf Masse.  Eine           Signalhalbwelle an Source steuert"),
    ChannelWords(162, 138, "negative                                         auf.",
                 "positive                                          auf."));

// Heads the divider variant in place of kGateCircuit and also ends at y 92, which leaves the rows
// from 102 on to kGateDividerBias.
constexpr auto kGateDividerCircuit = Join(
    kHeading,
    Line(32, "Diese Gate-Schaltung hat wegen des Spannungstei-"),
    Line(42, "lers an Gate und der umgekehrten Polarität UGS "),
    Line(52, "ein um UGS größeres Potential an Source gegenüber"),
    Line(62, "Gate. Das ist wegen der verminderten Aussteuer-"),
    Line(72, "fähigkeit ungünstig. Trotzdem ist:"),
    Highlight(72, 230, "vu≈S∙rausg"),
    Line(82, "Die Schaltung kann dort eingesetzt werden, wo die "),
    Line(92, "Phasendrehung u2/u1 = 0° sein soll (bei f >> fgu)."));

constexpr auto kGateDividerBias = Join(
    Line(102, kOppositePolarity),
    DividerBias(112),
    ChannelWords(142, 4, "negativer", "positiver"),
    kGateSteering,
    ChannelWords(162, 145, "negativer                                       auf.",
                 "positiver                                        auf."));

// A whole description in one page: the head runs to y 72 and kEnhancementBias follows from 82 to
// 142. No row depends on the channel.
constexpr auto kEnhancementSource = Join(
    kHeading,
    Line(32, "Die Source-Schaltung mit MOS-Anreicherungstypen "),
    Line(42, "hat die größte Spannungsverstärkung aller FET- "),
    Line(52, "Schaltungen, weil die Steilheit bei neu entwickelten"),
    Line(62, "Anreicherungstypen viel größer ist:"),
    Highlight(62, 234, "vu=S∙rausg"),
    kPhaseTurned,
    kEnhancementBias);

// Differs from kDrainCircuit in the x of the formula and the wording at y 72, and carries its bias
// text itself, so no tail is drawn after it.
constexpr auto kEnhancementDrain = Join(
    kHeading,
    kDrainOpening,
    Highlight(62, 219, "rausg≈Ra║1/S"),
    Line(72, "u2 ist bezog.auf u1 nicht phasengedreht(b. f>>fgu)."),
    kEnhancementBias);

constexpr auto kEnhancementGate = Join(
    kHeading,
    Line(32, "Diese Gate-Schaltung hat wegen der größeren Steil-"),
    Line(42, "heit der MOS-Anreicherungstypen noch eine recht   "),
    Line(52, "gute Spannungsverstärkung. Sie ist etwa so groß   "),
    Line(62, "wie bei der Source-Schaltung."),
    Highlight(62, 232, "vu≈S∙rausg"),
    Line(72, "Trotzdem wird die Schaltung in Tunern nicht ver-"),
    Line(82, "wendet. Sie kann dort eingesetzt werden, wo die "),
    Line(92, "Phasendrehung u2/u1 = 0° (bei f >> fgu) sein soll."));

// The same polarity as the drain: the gate words are the other way round,
// and the half-wave that brings Ugs towards 0 closes either channel.
constexpr auto kEnhancementGateBias = Join(
    Line(102, "Die Gate-Source-Spannung Ugs hat hier die gleiche"),
    DividerBias(112),
    ChannelWords(142, 4, "positiver", "negativer"),
    kGateSteering,
    ChannelWords(162, 145, "positiver                                        zu.",
                 "negativer                                       zu."));

// The spans refer to the static arrays above and hide their different lengths. The drawing
// routines do not read this table, so a new page has to be entered here as well, or
// AddDescriptionTexts will not report its rows.
constexpr DescriptionPage kPages[] = {
    {"DescribeSourceCircuit", kSourceCircuit},
    {"DescribeDrainCircuit", kDrainCircuit},
    {"DescribeDrainBootstrap", kDrainBootstrap},
    {"DescribeDrainDivider", kDrainDivider},
    {"DescribeGateCircuit", kGateCircuit},
    {"DescribeGateBias", kGateBias},
    {"DescribeGateDividerCircuit", kGateDividerCircuit},
    {"DescribeGateDividerBias", kGateDividerBias},
    {"DescribeEnhancementSource", kEnhancementSource},
    {"DescribeEnhancementDrain", kEnhancementDrain},
    {"DescribeEnhancementGate", kEnhancementGate},
    {"DescribeEnhancementGateBias", kEnhancementGateBias},
};

// The polarity must be exactly "n" or "p". With any other string only the Always rows pass, and
// the blanks in the running text stay empty.
bool IsShown(const DescriptionRow& row, std::string_view polarity) {
    switch (row.shown) {
        case Always: return true;
        case NOnly: return polarity == "n";
        case POnly: return polarity == "p";
    }
    // Reached only if shown holds a value outside the three enumerators.
    return false;
}

void DrawRows(Program& p, std::span<const DescriptionRow> rows) {
    for (const DescriptionRow& row : rows)
        if (IsShown(row, PolarityOf(p.learner.channel))) DrawText(p, row.text);
}

// By Design: the pages a circuit screen shows, one or two.
struct DesignDescription {
    std::span<const DescriptionRow> first, second;  // second empty for none
};
constexpr DesignDescription kDescriptions[] = {
    {kSourceCircuit, {}},
    {kDrainCircuit, kDrainBootstrap},
    {kDrainCircuit, kDrainDivider},
    {kGateCircuit, kGateBias},
    {kGateDividerCircuit, kGateDividerBias},
    {kEnhancementSource, {}},
    {kEnhancementDrain, {}},
    {kEnhancementGate, kEnhancementGateBias},
};
static_assert(std::size(kDescriptions) == kDesignCount, "one row each");

}  // namespace

void DrawCircuitDescription(Program& p) {
    if (!FindCircuit(p.learner.circuitNumber)) return;
    const DesignDescription& d = kDescriptions[static_cast<int>(p.learner.design())];
    DrawRows(p, d.first);
    DrawRows(p, d.second);
}

std::span<const DescriptionPage> DescriptionPages() { return kPages; }

}  // namespace kanalsim
