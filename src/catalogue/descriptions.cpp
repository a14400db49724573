#include "catalogue/descriptions.h"

#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;
using enum Shown;

constexpr ColourRole kHighlight = &ColourScheme::fgYellow;
constexpr DescriptionRow kHeading{{17, 4, Running, 1, "Schaltungsbeschreibung:"}};

// Each page as drawn, row after row; a channel word follows the line whose
// blanks it fills, a highlight the line it completes.
constexpr DescriptionRow kSourceCircuit[] = {
    kHeading,
    {{32, 4, Label, 1, "Die Source-Schaltung hat die größte Spannungsver"}},
    {{42, 4, Label, 1, "stärkung. Gegenüber bipolaren Transistoren ist vu"}},
    {{52, 4, Label, 1, "jedoch viel geringer und hängt hauptsächlich v.d."}},
    {{62, 4, Label, 1, "Steilheit S ab:  vu=u2/u1=(i2∙rausg)/u1"}},
    {{62, 240, Label, 1, "= S∙rausg", kHighlight}},
    {{72, 4, Label, 1, "u2 ist gegenüber u1 um 180° gedreht (bei f>>fgu)."}},
    {{82, 4, Label, 1, "Die Gate-Source-Spannung Ugs hat die umgekehrte"}},
    {{92, 4, Label, 1, "Polarität wie die Drain-Source-Spannung.  Über Rs"}},
    {{102, 4, Label, 1, "geschieht die sog. »automatische Gatespannungs-"}},
    {{112, 4, Label, 1, "Erzeugung«.  ID erzeugt an Rs einen Spannungs-"}},
    {{122, 4, Label, 1, "abfall URs=Ugs, der die Source gegenüber Masse"}},
    {{132, 4, Label, 1, "um Ugs anhebt.  Das Gate liegt über den meist "}},
    {{142, 4, Label, 1, "hochohmigen Rg gleichspannungsmäßig auf 0V und"}},
    {{152, 4, Label, 1, "ist damit um Ugs             als die Source. "}},
    {{152, 101, Label, 1, "negativer"}, NOnly},
    {{152, 101, Label, 1, "positiver"}, POnly},
    {{162, 4, Label, 1, "Cs hebt die Wechselstromgegenkopplung=Verstärkungsminderung auf."}},
};

constexpr DescriptionRow kDrainCircuit[] = {
    kHeading,
    {{32, 4, Label, 1, "Das Drain liegt signalmäßig auf Masse. Ausgang ist"}},
    {{42, 4, Label, 1, "die Source. vu≈1, weil Ra eine 100%ige Stromgegen-"}},
    {{52, 4, Label, 1, "kopplung darstellt. Das Signal wird von E nach A in"}},
    {{62, 4, Label, 1, "eine niedrige Impedanz umgewandelt:"}},
    {{62, 221, Label, 1, "rausg≈Ra║1/S", kHighlight}},
    {{72, 4, Label, 1, "u2 bezog.auf u1 ist nicht phasengedreht(b. f>>fgu)."}},
};

constexpr DescriptionRow kDrainBootstrap[] = {
    {{82, 4, Label, 1, "Die Gate-Source-Spannung Ugs hat die umgekehrte"}},
    {{92, 4, Label, 1, "Polarität wie die Drain-Source-Spannung.  Über Rs"}},
    {{102, 4, Label, 1, "geschieht die sog. »automatische Gatespannungs-"}},
    {{112, 4, Label, 1, "Erzeugung«.  ID erzeugt an Rs einen Spannungs-"}},
    {{122, 4, Label, 1, "abfall URs=Ugs, der die Source gegenüber URa um "}},
    {{132, 4, Label, 1, "Ugs anhebt.  Das Gate liegt über den meist hoch-"}},
    {{142, 4, Label, 1, "ohmigen Rg gleichspannungsmäßig auf URa und ist"}},
    {{152, 4, Label, 1, "damit um Ugs             als die Source. Dieses Kon-"}},
    {{152, 84, Label, 1, "negativer"}, NOnly},
    {{152, 84, Label, 1, "positiver"}, POnly},
    {{162, 4, Label, 1, "zept zur Ugs-Erzeugung wird auch »Bootstrap-Schaltung« genannt."}},
};

constexpr DescriptionRow kDrainDivider[] = {
    {{82, 4, Label, 1, "Die Gate-Source-Spannung Ugs hat die umgekehrte"}},
    {{92, 4, Label, 1, "Polarität wie die Drain-Source-Spannung.  Dazu"}},
    {{102, 4, Label, 1, "muß hier der Spannungsteiler R1/Rg so ausgelegt"}},
    {{112, 4, Label, 1, "sein, dass das Potential an Gate um den Wert Ugs"}},
    {{122, 4, Label, 1, "            gegenüber dem Potential an Source ist."}},
    {{122, 4, Label, 1, "negativer"}, NOnly},
    {{122, 4, Label, 1, "positiver"}, POnly},
    {{132, 4, Label, 1, "Außerdem stellt die Parallelschaltung von R1/Rg "}},
    {{142, 4, Label, 1, "den Eingangswiderstand der Schaltung dar. Die Be-"}},
    {{152, 4, Label, 1, "rechnung von R1/Rg geschieht über zwei Gleichun-"}},
    {{162, 4, Label, 1, "gen mit zwei Unbekannten."}},
};

constexpr DescriptionRow kGateCircuit[] = {
    kHeading,
    {{32, 4, Label, 1, "Die Gate-Schaltung hat nur eine geringe Bedeutung"}},
    {{42, 4, Label, 1, "Sie wurde in den 70er Jahren mit JUG-FET's als HF-"}},
    {{52, 4, Label, 1, "verstärkerstufe in Tunern verwendet, heute ersetzt"}},
    {{62, 4, Label, 1, "durch Dual-Gate-MOSFET's in Sourceschaltung."}},
    {{72, 4, Label, 1, "Die Spannungsverstärkung der Gateschaltung ist"}},
    {{82, 4, Label, 1, "etwa so wie die der Sourceschaltung."}},
    {{82, 232, Label, 1, "vu≈S∙rausg", kHighlight}},
    {{92, 4, Label, 1, "Die Phasendrehung u2/u1 ist 0°  (bei f >> fgu) ."}},
};

constexpr DescriptionRow kGateBias[] = {
    {{102, 4, Label, 1, "ID erzeugt an Rs einen Spannungsabfall URs=Ugs"}},
    {{112, 4, Label, 1, "zur »automatischen Gatespannungs-Erzeugung«,der"}},
    {{122, 4, Label, 1, "die Source gegenüber Masse um Ugs anhebt. Das "}},
    {{132, 4, Label, 1, "Gate liegt über den meist hochohmigen Rg gleich-"}},
    {{142, 4, Label, 1, "spannungsmäßig auf 0V und ist damit um Ugs"}},
    {{152, 4, Label, 1, "            als die Source. Cg legt das Gate signal-"}},
    {{152, 4, Label, 1, "negativer"}, NOnly},
    {{152, 4, Label, 1, "positiver"}, POnly},
    {{162, 4, Label, 1, "mäßig auf Masse.  Eine           Signalhalbwelle an Source steuert"}},
    {{162, 138, Label, 1, "positive                                          zu."}, POnly},
    {{162, 138, Label, 1, "negative                                         auf."}, NOnly},
};

constexpr DescriptionRow kGateDividerCircuit[] = {
    kHeading,
    {{32, 4, Label, 1, "Diese Gate-Schaltung hat wegen des Spannungstei-"}},
    {{42, 4, Label, 1, "lers an Gate und der umgekehrten Polarität UGS "}},
    {{52, 4, Label, 1, "ein um UGS größeres Potential an Source gegenüber"}},
    {{62, 4, Label, 1, "Gate. Das ist wegen der verminderten Aussteuer-"}},
    {{72, 4, Label, 1, "fähigkeit ungünstig. Trotzdem ist:"}},
    {{72, 230, Label, 1, "vu≈S∙rausg", kHighlight}},
    {{82, 4, Label, 1, "Die Schaltung kann dort eingesetzt werden, wo die "}},
    {{92, 4, Label, 1, "Phasendrehung u2/u1 = 0° sein soll (bei f >> fgu)."}},
};

constexpr DescriptionRow kGateDividerBias[] = {
    {{102, 4, Label, 1, "Die Gate-Source-Spannung Ugs hat die umgekehrte"}},
    {{112, 4, Label, 1, "Polarität wie die Drain-Source-Spannung.  Dazu"}},
    {{122, 4, Label, 1, "muß hier der Spannungsteiler R1/Rg so ausgelegt"}},
    {{132, 4, Label, 1, "sein, dass das Potential an Gate um den Wert Ugs"}},
    {{142, 4, Label, 1, "            gegenüber dem Potential an Source ist."}},
    {{142, 4, Label, 1, "negativer"}, NOnly},
    {{142, 4, Label, 1, "positiver"}, POnly},
    {{152, 4, Label, 1, "Cg legt das Gate signalmäßig auf Masse. Steuer-"}},
    {{162, 4, Label, 1, "elektrode = Source. Bei            Halbwelle daran steuert der FET     "}},
    {{162, 145, Label, 1, "positiver                                         zu."}, POnly},
    {{162, 145, Label, 1, "negativer                                       auf."}, NOnly},
};

constexpr DescriptionRow kEnhancementSource[] = {
    kHeading,
    {{32, 4, Label, 1, "Die Source-Schaltung mit MOS-Anreicherungstypen "}},
    {{42, 4, Label, 1, "hat die größte Spannungsverstärkung aller FET- "}},
    {{52, 4, Label, 1, "Schaltungen, weil die Steilheit bei neu entwickelten"}},
    {{62, 4, Label, 1, "Anreicherungstypen viel größer ist:"}},
    {{62, 234, Label, 1, "vu=S∙rausg", kHighlight}},
    {{72, 4, Label, 1, "u2 ist gegenüber u1 um 180° gedreht (bei f>>fgu)."}},
    {{82, 4, Label, 1, "Nachdem die Gate-Source-Spannung Ugs hier die "}},
    {{92, 4, Label, 1, "gleiche Polarität hat wie die Drain-Source-Span-"}},
    {{102, 4, Label, 1, "nung, geschieht die Ugs-Erzeugung über den un-"}},
    {{112, 4, Label, 1, "belasteten Spannungsteiler R1/Rg (unbelastet, weil"}},
    {{122, 4, Label, 1, "bei FET's Ig=0).  Er wird aus den beiden Vorgaben"}},
    {{132, 4, Label, 1, "Ugs und reing aus zwei Gleichungen mit zwei Un-"}},
    {{142, 4, Label, 1, "bekannten errechnet.               "}},
};

constexpr DescriptionRow kEnhancementDrain[] = {
    kHeading,
    {{32, 4, Label, 1, "Das Drain liegt signalmäßig auf Masse. Ausgang ist"}},
    {{42, 4, Label, 1, "die Source. vu≈1, weil Ra eine 100%ige Stromgegen-"}},
    {{52, 4, Label, 1, "kopplung darstellt. Das Signal wird von E nach A in"}},
    {{62, 4, Label, 1, "eine niedrige Impedanz umgewandelt:"}},
    {{62, 219, Label, 1, "rausg≈Ra║1/S", kHighlight}},
    {{72, 4, Label, 1, "u2 ist bezog.auf u1 nicht phasengedreht(b. f>>fgu)."}},
    {{82, 4, Label, 1, "Nachdem die Gate-Source-Spannung Ugs hier die "}},
    {{92, 4, Label, 1, "gleiche Polarität hat wie die Drain-Source-Span-"}},
    {{102, 4, Label, 1, "nung, geschieht die Ugs-Erzeugung über den un-"}},
    {{112, 4, Label, 1, "belasteten Spannungsteiler R1/Rg (unbelastet, weil"}},
    {{122, 4, Label, 1, "bei FET's Ig=0).  Er wird aus den beiden Vorgaben"}},
    {{132, 4, Label, 1, "Ugs und reing aus zwei Gleichungen mit zwei Un-"}},
    {{142, 4, Label, 1, "bekannten errechnet.               "}},
};

constexpr DescriptionRow kEnhancementGate[] = {
    kHeading,
    {{32, 4, Label, 1, "Diese Gate-Schaltung hat wegen der größeren Steil-"}},
    {{42, 4, Label, 1, "heit der MOS-Anreicherungstypen noch eine recht   "}},
    {{52, 4, Label, 1, "gute Spannungsverstärkung. Sie ist etwa so groß   "}},
    {{62, 4, Label, 1, "wie bei der Source-Schaltung."}},
    {{62, 232, Label, 1, "vu≈S∙rausg", kHighlight}},
    {{72, 4, Label, 1, "Trotzdem wird die Schaltung in Tunern nicht ver-"}},
    {{82, 4, Label, 1, "wendet. Sie kann dort eingesetzt werden, wo die "}},
    {{92, 4, Label, 1, "Phasendrehung u2/u1 = 0° (bei f >> fgu) sein soll."}},
};

constexpr DescriptionRow kEnhancementGateBias[] = {
    {{102, 4, Label, 1, "Die Gate-Source-Spannung Ugs hat hier die gleiche"}},
    {{112, 4, Label, 1, "Polarität wie die Drain-Source-Spannung.  Dazu"}},
    {{122, 4, Label, 1, "muß hier der Spannungsteiler R1/Rg so ausgelegt"}},
    {{132, 4, Label, 1, "sein, dass das Potential an Gate um den Wert Ugs"}},
    {{142, 4, Label, 1, "            gegenüber dem Potential an Source ist."}},
    {{142, 4, Label, 1, "positiver"}, NOnly},
    {{142, 4, Label, 1, "negativer"}, POnly},
    {{152, 4, Label, 1, "Cg legt das Gate signalmäßig auf Masse. Steuer-"}},
    {{162, 4, Label, 1, "elektrode = Source. Bei            Halbwelle daran steuert der FET     "}},
    {{162, 145, Label, 1, "positiver                                        zu."}, NOnly},
    {{162, 145, Label, 1, "negativer                                       auf."}, POnly},
};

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

bool IsShown(const DescriptionRow& row, std::string_view polarity) {
    switch (row.shown) {
        case Always: return true;
        case NOnly: return polarity == "n";
        case POnly: return polarity == "p";
    }
    return false;
}

void DrawRows(Program& p, std::span<const DescriptionRow> rows) {
    for (const DescriptionRow& row : rows)
        if (IsShown(row, p.channelPolarity)) DrawText(p, row.text);
}

}  // namespace

void DescribeSourceCircuit(Program& p) { DrawRows(p, kSourceCircuit); }
void DescribeDrainCircuit(Program& p) { DrawRows(p, kDrainCircuit); }
void DescribeDrainBootstrap(Program& p) { DrawRows(p, kDrainBootstrap); }
void DescribeDrainDivider(Program& p) { DrawRows(p, kDrainDivider); }
void DescribeGateCircuit(Program& p) { DrawRows(p, kGateCircuit); }
void DescribeGateBias(Program& p) { DrawRows(p, kGateBias); }
void DescribeGateDividerCircuit(Program& p) { DrawRows(p, kGateDividerCircuit); }
void DescribeGateDividerBias(Program& p) { DrawRows(p, kGateDividerBias); }
void DescribeEnhancementSource(Program& p) { DrawRows(p, kEnhancementSource); }
void DescribeEnhancementDrain(Program& p) { DrawRows(p, kEnhancementDrain); }
void DescribeEnhancementGate(Program& p) { DrawRows(p, kEnhancementGate); }
void DescribeEnhancementGateBias(Program& p) { DrawRows(p, kEnhancementGateBias); }

void DrawCircuitDescription(Program& p) {
    const bool divider = p.designVariant == 1;
    switch (p.circuitNumber) {
        case 1:
        case 4:
            DescribeSourceCircuit(p);
            break;
        case 2:
        case 5:
            DescribeDrainCircuit(p);
            if (divider)
                DescribeDrainDivider(p);
            else
                DescribeDrainBootstrap(p);
            break;
        case 3:
        case 6:
            if (divider) {
                DescribeGateDividerCircuit(p);
                DescribeGateDividerBias(p);
            } else {
                DescribeGateCircuit(p);
                DescribeGateBias(p);
            }
            break;
        case 7:
            DescribeEnhancementSource(p);
            break;
        case 8:
            DescribeEnhancementDrain(p);
            break;
        case 9:
            DescribeEnhancementGate(p);
            DescribeEnhancementGateBias(p);
            break;
        default:
            break;
    }
}

std::span<const DescriptionPage> DescriptionPages() { return kPages; }

void AddDescriptionTexts(std::vector<ScreenText>& out) {
    for (const DescriptionPage& page : kPages)
        for (const DescriptionRow& row : page.rows) out.push_back(row.text);
}

}  // namespace kanalsim
