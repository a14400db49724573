#include "design/netlist.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <vector>

#include "design/circuit.h"

namespace kanalsim {

namespace {

// The six topologies the eight designs use.
enum class Topology { Source, SourceDivider, Drain, DrainDivider, Gate, GateDivider };

// By Design: circuit 7 biases its source stage through a divider, 8 is the
// drain divider form, 9 the gate divider.
constexpr Topology kTopologies[] = {
    Topology::Source, Topology::Drain, Topology::DrainDivider, Topology::Gate,
    Topology::GateDivider, Topology::SourceDivider, Topology::DrainDivider, Topology::GateDivider,
};
static_assert(std::size(kTopologies) == kDesignCount, "one row each");

bool IsDrain(Topology s) { return s == Topology::Drain || s == Topology::DrainDivider; }
bool IsGate(Topology s) { return s == Topology::Gate || s == Topology::GateDivider; }

// The variant in words, for circuits that have two.
const char* VariantOf(const Circuit& circuit, int variant) {
    if (!circuit.HasVariants()) return nullptr;
    return variant == 0 ? "Grundschaltung, Ugs-Erzeugung ueber Rs" : "Spannungsteiler R1/Rg am Gate";
}

// Nine significant digits read back as the same float; the derived model
// values get the same, which is far below what any check can see.
std::string Exact(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// For the comment lines: four digits and a prefix, "53.05 uF".
std::string Readable(double value, std::string_view unit, int digits = 4) {
    struct Prefix {
        double scale;
        const char* name;
    };
    static constexpr Prefix kPrefixes[] = {{1e6, "M"}, {1e3, "k"}, {1, ""}, {1e-3, "m"}, {1e-6, "u"}, {1e-9, "n"},
                                           {1e-12, "p"}};
    const double magnitude = std::fabs(value);
    const Prefix* prefix = &kPrefixes[2];
    if (unit != "V" && unit != "1/V" && unit != "" && magnitude != 0) {
        for (const Prefix& p : kPrefixes) {
            prefix = &p;
            if (magnitude >= p.scale * 0.9995) break;
        }
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.*g", digits, value / prefix->scale);
    std::string out = text;
    if (!unit.empty()) out += std::string(" ") + prefix->name + std::string(unit);
    return out;
}

// A potential or current with the sign the channel gives it.
std::string Signed(double magnitude, char sign, std::string_view unit) {
    if (magnitude == 0) return "0 " + std::string(unit);
    return std::string(1, sign) + Readable(magnitude, unit);
}

struct Part {
    std::string symbol;  // as the worked solution names it; the element's name in capitals
    std::string from, to;
    float value;

    std::string Element() const {
        std::string name = symbol;
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return name;
    }
};

struct Given {
    const char* name;
    float value;
    const char* unit;
};

Netlist Refuse(std::string why) { return {{}, "Keine Netzliste: " + std::move(why)}; }

bool Sound(float v) { return std::isfinite(v) && v > 0.0f; }

// The square-law model that carries ID with slope S and output resistance
// rDS at UDS: ID = B·Vov²·(1 + λ·UDS), so S = 2·ID/Vov and
// rDS = (1 + λ·UDS)/(λ·ID), which gives λ = 1/(rDS·ID − UDS). Voltages as
// for an n-channel device; the p-channel one mirrors them.
struct Model {
    double Vov = 0;        // UGS − threshold
    double threshold = 0;  // UP of the junction FET, UT of the MOS types
    double B = 0;          // A/V²
    double lambda = 0;     // 1/V; 0 when rDS·ID ≤ UDS
    bool acRds = false;    // rDS then stands outside the channel, DC-free

    double Current(double UDS) const { return B * Vov * Vov * (1 + lambda * UDS); }
    double Slope(double UDS) const { return 2 * B * Vov * (1 + lambda * UDS); }
};

Model SolveModel(double UGS, double UDS, double ID, double S, double rDS) {
    Model m;
    m.Vov = 2 * ID / S;
    m.threshold = UGS - m.Vov;
    const double early = rDS * ID - UDS;
    m.acRds = !(early > 0);
    m.lambda = m.acRds ? 0 : 1 / early;
    m.B = ID / (m.Vov * m.Vov * (1 + m.lambda * UDS));
    return m;
}

// What the learner typed, in the order the header shows it.
std::vector<Given> GivenOf(Topology stage, const DesignRecord& r) {
    const bool gate = IsGate(stage), drain = IsDrain(stage);
    std::vector<Given> given = {{"UB", r.UB, "V"}, {"Ugs", r.Ugs, "V"}};
    if (stage == Topology::GateDivider) given.push_back({"URs", r.URs, "V"});
    given.push_back({"ID", r.ID, "mA"});
    if (gate) given.push_back({"UDS", r.UDS, "V"});
    else if (drain) given.push_back({"US0", r.US0, "V"});
    else given.push_back({"UD0", r.UD0, "V"});
    given.insert(given.end(), {{"S", r.S, "mA/V"}, {"rDS", r.rDS, "kOhm"}, {"fgu", r.fgu, "Hz"}});
    given.push_back(gate ? Given{"Rg", r.Rg, "kOhm"} : Given{"reing", r.reing, "kOhm"});
    return given;
}

// The designed potentials (magnitudes) at drain, source and gate: the
// source circuits hold the source at Ugs above ground, circuit 7 grounds
// it, the drain circuits tie the drain to UB.
struct Potentials {
    float UD0, US0, UG0;
};

Potentials DesignedPotentials(Topology stage, const DesignRecord& r) {
    switch (stage) {
        case Topology::Source: return {r.UD0, r.Ugs, 0};
        case Topology::SourceDivider: return {r.UD0, 0, r.UG0};
        case Topology::Drain:
        case Topology::DrainDivider: return {r.UB, r.US0, r.UG0};
        case Topology::Gate: return {r.UD0, r.US0, 0};
        case Topology::GateDivider: break;
    }
    return {r.UD0, r.US0, r.UG0};
}

// Node names say what they are; the FET's drain is ub in the drain
// circuits, its source ground in circuit 7.
const std::string kUb = "ub", kIn = "in", kOut = "out";

std::string DrainPin(Topology stage) { return IsDrain(stage) ? kUb : "drain"; }
std::string SourcePin(Topology stage) { return stage == Topology::SourceDivider ? "0" : "source"; }

std::vector<Part> PartsOf(Topology stage, const DesignRecord& r) {
    const Part Ck{"Ck", kIn, IsGate(stage) ? "source" : "gate", r.Ck}, Ra{"Ra", kUb, kOut, r.Ra};
    const Part R1{"R1", kUb, "gate", r.R1}, Rg{"Rg", "gate", "0", r.Rg_Ohm};
    switch (stage) {
        case Topology::Source: return {Ck, Rg, {"Rs", "source", "0", r.Rs}, {"Cs", "source", "0", r.Cs}, Ra};
        case Topology::SourceDivider: return {Ck, R1, Rg, Ra};
        case Topology::Drain:
            return {Ck, {"Rg", "gate", "tap", r.Rg_Ohm}, {"Rs", kOut, "tap", r.Rs}, {"Cs", kOut, "tap", r.Cs},
                    {"Ra", "tap", "0", r.Ra}};
        case Topology::DrainDivider: return {Ck, R1, Rg, {"Ra", kOut, "0", r.Ra}};
        case Topology::Gate:
            return {Ck, {"Rs", "source", "0", r.Rs}, Rg, {"Cg", "gate", "0", r.Cg}, {"Ra", kOut, kUb, r.Ra}};
        case Topology::GateDivider:
            return {Ck, {"Rs", "source", "0", r.Rs}, R1, Rg, {"Cg", "gate", "0", r.Cg}, {"Ra", kOut, kUb, r.Ra}};
    }
    return {};
}

}  // namespace

Netlist MakeNetlist(const FinishedDesign& design) {
    if (!design.meaningful) return Refuse("Der Entwurf hat keine sinnvolle Lösung.");
    const Circuit* circuit = FindCircuit(design.circuitNumber);
    if (!circuit || (design.variant != 0 && design.variant != 1)) return Refuse("Diese Schaltung gibt es nicht.");
    const DesignRecord& r = design.record;
    const Topology stage = kTopologies[static_cast<int>(DesignOf(*circuit, design.variant))];
    const bool gate = IsGate(stage), drain = IsDrain(stage);

    const std::vector<Given> given = GivenOf(stage, r);
    for (const Given& g : given) {
        if (!Sound(g.value)) return Refuse(std::string(g.name) + " muss größer als 0 sein.");
    }
    const std::vector<Part> parts = PartsOf(stage, r);
    for (const Part& part : parts) {
        if (!std::isfinite(part.value)) return Refuse(part.symbol + " hat keinen Wert.");
        if (part.value <= 0) return Refuse(part.symbol + " muss größer als 0 sein.");
    }

    const auto [UD0, US0, UG0] = DesignedPotentials(stage, r);
    const std::string ub = kUb, in = kIn, out = kOut, drainPin = DrainPin(stage), sourcePin = SourcePin(stage);
    const double UDS = static_cast<double>(UD0) - US0;
    const double ID = r.ID_A, S = r.S_AV, rDS = r.rDS_Ohm;
    if (!Sound(r.ID_A) || !Sound(r.S_AV) || !Sound(r.rDS_Ohm))
        return Refuse("ID, S und rDS müssen größer als 0 sein.");
    if (!(UDS > 2 * ID / S)) return Refuse("UDS ist nicht größer als 2·ID/S, der FET wäre nicht abgeschnürt.");
    const bool enhancement = circuit->fet == Fet::Enhancement;
    const double UGS = enhancement ? r.Ugs : -static_cast<double>(r.Ugs);  // n-channel
    const Model m = SolveModel(UGS, UDS, ID, S, rDS);
    if (enhancement && !(m.threshold > 0))
        return Refuse("Ugs ist nicht größer als 2·ID/S, das ergibt keinen Anreicherungs-FET.");

    const char sign = design.pChannel ? '-' : '+';
    const char gsSign = (UGS > 0) != design.pChannel ? '+' : '-';
    const double mirror = design.pChannel ? -1 : 1;
    const bool jfet = circuit->fet == Fet::Junction;
    const char* thresholdName = jfet ? "UP" : "UT";

    std::string t;
    const auto line = [&t](const std::string& text) { t += text + "\n"; };
    line("* kanalsim: " + TitleOf(*circuit, design.pChannel));
    if (const char* variant = VariantOf(*circuit, design.variant)) line(std::string("* Variante: ") + variant);
    std::string list = "* Vorgaben:";
    for (const Given& g : given) list += std::string(list.back() == ':' ? " " : ", ") + g.name + " = " +
                                          Readable(g.value, "", 6) + " " + g.unit;
    line(list);
    std::string results = "* Ergebnisse: ";
    if (gate) results += "reing = " + Readable(r.reing_Ohm, "Ohm") + ", ";
    results += "rausg = " + Readable(r.rausg, "Ohm");
    if (!drain) results += ", vu = " + Readable(r.vu, "");
    line(results);
    line("* Arbeitspunkt: UD0 = " + Signed(UD0, sign, "V") + ", US0 = " + Signed(US0, sign, "V") +
         ", UG0 = " + Signed(UG0, sign, "V") + ", UDS = " + Signed(UDS, sign, "V") + ", UGS = " +
         Signed(r.Ugs, gsSign, "V") + ", ID = " + Signed(ID, sign, "A"));
    // The p-channel device mirrors every sign: its law holds for magnitudes.
    line(std::string("* FET-Modell") + (design.pChannel ? " in Betraegen" : "") + ": ID = B*(UGS-" +
         thresholdName + ")^2*(1+lambda*UDS)" + (jfet ? "" : ", Bulk an Source"));
    line(std::string("*   UGS-") + thresholdName + " = 2*ID/S = " + Readable(m.Vov, "V") + ", " +
         thresholdName + " = " + Readable(mirror * m.threshold, "V") + ", B = " + Readable(m.B, "A/V^2") +
         (m.acRds ? std::string(", lambda = 0") : ", lambda = 1/(rDS*ID-UDS) = " + Readable(m.lambda, "1/V")));
    if (jfet && design.pChannel) line("*   VTO im PJF-Modell wie beim N-Kanal-FET: negativ");
    if (m.acRds) {
        line("*   rDS*ID = " + Readable(rDS * ID, "V") + " ist nicht groesser als UDS: kein lambda > 0 gibt rDS.");
        line("*   rDS steht daher als RDS neben dem Kanal; CDS haelt den Gleichstrom von ihm fern.");
    }
    const double modelRds = m.acRds ? rDS : 1 / (m.lambda * m.B * m.Vov * m.Vov);
    line("*   im Arbeitspunkt: ID = " + Readable(m.Current(UDS), "A") + ", S = " + Readable(m.Slope(UDS), "A/V") +
         ", rDS = " + Readable(modelRds, "Ohm"));
    std::string nodes = "* Knoten: ub Versorgung, in Eingang E, out Ausgang A (unbelastet), gate";
    if (sourcePin != "0") nodes += ", source";
    if (drainPin != ub) nodes += ", drain";
    if (stage == Topology::Drain) nodes += ", tap zwischen Rs und Ra";
    if (m.acRds) nodes += ", rds zwischen RDS und CDS";
    if (drain) nodes += "; Drain an ub";
    if (sourcePin == "0") nodes += "; Source an Masse";
    line(nodes);
    line("* VU1: ideale Signalquelle u1 = 1 V am Eingang E; VID (0 V) misst ID");

    line("VUB " + ub + " 0 DC " + Exact(mirror * r.UB));
    line("VU1 " + in + " 0 DC 0 AC 1");
    for (const Part& p : parts) line(p.Element() + " " + p.from + " " + p.to + " " + Exact(p.value));
    // The meter sits in the lead to the output terminal.
    if (drain) line("VID " + sourcePin + " " + out + " DC 0");
    else line("VID " + out + " " + drainPin + " DC 0");
    std::string modelLine = ".model FET ";
    if (jfet) {
        // The junction FET's threshold is given as for the n-channel device.
        modelLine += std::string(design.pChannel ? "PJF" : "NJF") + " (VTO=" + Exact(m.threshold) +
                     " BETA=" + Exact(m.B);
        line("J1 " + drainPin + " gate " + sourcePin + " FET");
    } else {
        modelLine += std::string(design.pChannel ? "PMOS" : "NMOS") +
                     " (LEVEL=1 VTO=" + Exact(mirror * m.threshold) + " KP=" + Exact(2 * m.B);
        line("M1 " + drainPin + " gate " + sourcePin + " " + sourcePin + " FET L=0.0001 W=0.0001");
    }
    if (!m.acRds) modelLine += " LAMBDA=" + Exact(m.lambda);
    line(modelLine + ")");
    if (m.acRds) {
        // A corner a thousand times below fgu: a short for the signal.
        line("RDS " + drainPin + " rds " + Exact(r.rDS_Ohm));
        line("CDS rds " + sourcePin + " " + Exact(1000 / (2 * static_cast<double>(kPi) * r.fgu * rDS)));
    }
    line("* Ausgabe: vm(out) = |u2/u1|, vp(out) = Phase von u2/u1 in rad (pi = 180 Grad)");
    // Without the model listing, whose unset noise parameters print as
    // errors; the operating point of every part stays in.
    line(".options nomod");
    line(".op");
    line(".ac dec 181 10 100k");
    line(".print ac vm(out) vp(out)");
    line(".end");
    return {t, {}};
}

}  // namespace kanalsim
