// The netlist of a finished design, read as text and run in ngspice: the
// worked examples of all nine circuits (both variants, N and P), designs
// whose rDS no channel-length term can give, seeded random sound designs
// per family, and the designs that get no netlist.
//
// Against the simulator: the operating point of the design, the mid-band
// gain of the circuit's full small-signal formula and, within what its
// textbook formula leaves out, of vu; the phase the description states; and
// the lower cut-off the circuit really has next to fgu and the program's
// own frequency-response curve.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/circuit_screen.h"
#include "design/netlist.h"
#include "support/design_cases.h"
#include "support/ngspice_run.h"
#include "support/temp_dir.h"
#include "support/typed_design.h"
#include "views/frequency_response.h"
#include "views/simulation_figures.h"

namespace kanalsim {
namespace {

using Complex = std::complex<double>;
constexpr double kPiD = 3.14159265358979323846;
constexpr double kMidBand = 10000;  // Hz
constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

bool IsDrain(Design d) { return d == Design::Drain || d == Design::DrainDivider || d == Design::DrainEnhancement; }

double Parallel(double a, double b) { return a * b / (a + b); }

using Potentials = DesignedPotentials;

Potentials Designed(Design d, const DesignRecord& r) { return PotentialsOf(d, r); }

// No square-law channel has this rDS at the designed UDS: rDS·ID would
// have to exceed UDS.
bool RdsBesideChannel(Design d, const DesignRecord& r) {
    const Potentials v = Designed(d, r);
    return !(static_cast<double>(r.rDS_Ohm) * r.ID_A > v.UD0 - v.US0);
}

// u2/u1 at f of each circuit, from its small-signal equivalent with every
// part: the FET as S·uGS in parallel with rDS (bulk on source, no gate
// current), the source u1 ideal at E, the output A unloaded.
Complex FullGain(Design d, const DesignRecord& r, double f) {
    const double g = r.S_AV, rDS = r.rDS_Ohm, gr = 1 / rDS, Ra = r.Ra, Rs = r.Rs, Rg = r.Rg_Ohm, R1 = r.R1;
    const Complex jw(0, 2 * kPiD * f);
    const Complex yk = jw * static_cast<double>(r.Ck);
    const Complex Zck = 1.0 / yk;
    switch (d) {
        case Design::Source: {
            // uG = u1·Rg/(Rg + Zck); iD = S·(uG − uS) + (uD − uS)/rDS with
            // uS = iD·Zs (Zs = Rs ║ Cs) and uD = −iD·Ra.
            const Complex Zs = Rs / (1.0 + jw * Rs * static_cast<double>(r.Cs));
            return -g * Ra * (Rg / (Rg + Zck)) / (1.0 + g * Zs + (Ra + Zs) * gr);
        }
        case Design::SourceEnhancement: {
            // Source on ground: −S·(Ra ║ rDS) behind the high-pass Ck, R1 ║ Rg.
            const double Rp = Parallel(R1, Rg);
            return -g * Parallel(Ra, rDS) * (Rp / (Rp + Zck));
        }
        case Design::Drain: {
            // Nodes gate, source (= out) and tap (Rs–Ra), drain at signal
            // ground: iD = S·(uG − uS) − uS/rDS = a·(uS − uT) with a = 1/Zs;
            // a·(uS − uT) + (uG − uT)/Rg = uT/Ra; (u1 − uG)·yk = (uG − uT)/Rg.
            const Complex a = 1.0 / Rs + jw * static_cast<double>(r.Cs);
            const double yg = 1 / Rg, ya = 1 / Ra;
            const Complex D = g + gr + a;
            const Complex T = (a * g / D + yg) / (a + yg + ya - a * a / D);  // uT/uG
            const Complex uG = yk / (yk + yg - yg * T);
            return uG * (g + a * T) / D;
        }
        case Design::DrainDivider:
        case Design::DrainEnhancement: {
            // S/(S + 1/rDS + 1/Ra) behind the high-pass Ck, R1 ║ Rg.
            const double Rp = Parallel(R1, Rg);
            return g / (g + gr + 1 / Ra) * (Rp / (Rp + Zck));
        }
        case Design::Gate:
        case Design::GateDivider:
        case Design::GateEnhancement: {
            // The gate is at signal ground (no gate current), u1 reaches the
            // source through Ck; uD = (S + 1/rDS)·(Ra ║ rDS)·uS and the FET
            // takes (S + 1/rDS)/(1 + Ra/rDS) from the source node beside Rs.
            const double Yfet = (g + gr) / (1 + Ra * gr);
            return (g + gr) * Parallel(Ra, rDS) * (yk / (yk + 1 / Rs + Yfet));
        }
    }
    return kUndefined;
}

// The gain the worked solution states: vu, and 1 for the drain circuits
// (their description: vu ≈ 1).
double TextbookGain(Design d, const DesignRecord& r) { return IsDrain(d) ? 1.0 : static_cast<double>(r.vu); }

// 180° for the source circuits, which invert; 0° for drain and gate.
double NominalPhase(Design d) { return d == Design::Source || d == Design::SourceEnhancement ? kPiD : 0; }

// What the textbook gain leaves out, as relative bounds at f:
// - midBand, with every capacitor a short:
//   source circuits, 1, 4, 7: none, −S·(Ra ║ rDS) is exact;
//   drain circuits: 1 − u2/u1 = (1/rDS + 1/Ra)/(S + 1/rDS + 1/Ra [+ 1/Rg for
//     the bootstrap]) ≤ 1/(S·(Ra ║ rDS));
//   gate circuits: u2/u1 = vu·(1 + 1/(S·rDS)) exactly, so 1/(S·rDS) (1.4 %
//     for the worked example, 5 % for S 2 mA/V and rDS 10 kΩ);
// - capacitors, to first order in fgu/f: Ck against the resistance it was
//   sized for, |Zck|/R = fgu/f, times how much lower the stage's own input
//   resistance may be (1 + Ra/rDS for the bootstrap, 1 + reing/rDS for the
//   gate circuits, 1 % float rounding of R1 ║ Rg for the dividers); Cs, sized
//   10/(2π·fgu·Rs), leaves |Zs| ≤ Rs·fgu/(10 f), degenerating by (S + 1/rDS)·|Zs|.
struct Omitted {
    double midBand;
    double capacitors;
};

Omitted WhatTextbookLeavesOut(Design d, const DesignRecord& r, double f) {
    const double k = r.fgu / f, g = r.S_AV, rDS = r.rDS_Ohm, Ra = r.Ra;
    const double degeneration = (g + 1 / rDS) * r.Rs * k / 10;
    switch (d) {
        case Design::Source: return {0, k + degeneration};
        case Design::SourceEnhancement: return {0, 1.01 * k};
        case Design::Drain: return {1 / (g * Parallel(Ra, rDS)), k * (1 + Ra / rDS) + degeneration};
        case Design::DrainDivider:
        case Design::DrainEnhancement: return {1 / (g * Parallel(Ra, rDS)), 1.01 * k};
        case Design::Gate:
        case Design::GateDivider:
        case Design::GateEnhancement: return {1 / (g * rDS), k * (1 + r.reing_Ohm / rDS)};
    }
    return {kUndefined, kUndefined};
}

struct Magnitude {
    double f, value;
};

// The frequency below mid-band where the magnitude has fallen to 1/√2 of
// its value at 10 kHz, interpolated in log f; NaN when that lies below the
// first point.
double CutOff(const std::vector<Magnitude>& points) {
    double reference = kUndefined;
    for (const Magnitude& p : points) {
        if (p.f >= kMidBand * (1 - 1e-6)) {
            reference = p.value;
            break;
        }
    }
    const double level = reference / std::sqrt(2.0);
    for (std::size_t i = points.size(); i-- > 1;) {
        const Magnitude &low = points[i - 1], &high = points[i];
        if (high.f > kMidBand || !(low.value < level) || high.f <= low.f) continue;
        if (high.value < level) continue;
        const double t = (level - low.value) / (high.value - low.value);
        return std::pow(10.0, std::log10(low.f) + t * (std::log10(high.f) - std::log10(low.f)));
    }
    return kUndefined;
}

std::vector<Magnitude> SimulatedMagnitude(const Measured& m) {
    std::vector<Magnitude> out;
    for (const SweepPoint& p : m.sweep) out.push_back({p.f, std::abs(p.u2)});
    return out;
}

std::vector<Magnitude> FormulaMagnitude(Design d, const DesignRecord& r, const Measured& m) {
    std::vector<Magnitude> out;
    for (const SweepPoint& p : m.sweep) out.push_back({p.f, std::abs(FullGain(d, r, p.f))});
    return out;
}

// The program's amplitude curve, on a grid step of 1 so that u2 reads
// straight off the plot's y.
std::vector<Magnitude> ProgramCurve(Design d, const DesignRecord& r) {
    std::vector<Magnitude> out;
    for (const FrequencyPoint& p : FrequencyResponsePoints(FrequencyVariantOf(d), r, 1.0f, 1.0f))
        out.push_back({p.f, 439.0 - p.amplitudeY});
    return out;
}

// The sweep point at 10 kHz (dec 181 from 10 Hz has one there).
const SweepPoint* MidBandPoint(const Measured& m) {
    for (const SweepPoint& p : m.sweep) {
        if (std::fabs(p.f / kMidBand - 1) < 1e-6) return &p;
    }
    return nullptr;
}

double Lookup(const Measured& m, const std::string& name, double otherwise = kUndefined) {
    const auto it = m.op.find(name);
    return it == m.op.end() ? otherwise : it->second;
}

// What the simulator says of the operating point, signed as it prints it.
struct SimulatedPoint {
    double UD0, US0, UG0, ID;
};

SimulatedPoint OperatingPointOf(const Measured& m) {
    // The drain circuits tie the drain to ub; circuit 7 grounds the source.
    return {m.op.count("drain") ? Lookup(m, "drain") : Lookup(m, "ub"), Lookup(m, "source", 0.0),
            Lookup(m, "gate"), Lookup(m, "vid#branch")};
}

double Degrees(double radians) { return radians * 180 / kPiD; }

// --- the cases ---


std::vector<Case> AllDesigns() {
    std::vector<Case> all = WorkedExamples();
    for (const auto& more : {SmallRdsDesigns(), RandomDesigns()}) all.insert(all.end(), more.begin(), more.end());
    return all;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// --- the text ---

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A plain number, all of the word; NaN for anything else ("1k", "nan").
double Number(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    const bool plain = !word.empty() && *end == '\0' && word.find_first_of("nNiI") == std::string::npos;
    return plain ? value : kUndefined;
}

// The circuit screen's title with the channel in its blanks.
std::string Title(int circuit, bool p) {
    std::string title(CircuitTitles()[RowOf(CircuitNumbered(circuit))].title.utf8);
    const std::string blanks = "einem     Kanal-";
    const auto at = title.find(blanks);
    if (at == std::string::npos) return "no blanks for the channel in " + title;
    return title.replace(at, blanks.size(), std::string("einem ") + (p ? "P" : "N") + "-Kanal-");
}

// The rest of the comment line that starts with `start`, or nothing.
std::optional<std::string> CommentAfter(const std::string& netlist, const std::string& start) {
    std::istringstream in(netlist);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(start, 0) == 0) return line.substr(start.size());
    }
    return std::nullopt;
}

// "UD0 = +10 V, ID = +2 mA" as names and values in V and A; a value that
// does not read as a number with a unit is NaN.
std::map<std::string, double> Quantities(const std::string& list) {
    std::map<std::string, double> values;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        const std::vector<std::string> words = Words(item);
        if (words.size() != 4 || words[1] != "=") {
            values["(" + item + ")"] = kUndefined;
            continue;
        }
        const std::string& unit = words[3];
        double scale = 1;
        if (unit.size() > 1) {
            const std::string prefixes = "pnum";
            const auto at = prefixes.find(unit[0]);
            scale = at == std::string::npos ? kUndefined : std::pow(1e3, static_cast<double>(at) - 4);
        }
        values[words[0]] = Number(words[2]) * scale;
    }
    return values;
}

// The parts of each circuit and the record fields their values come from.
struct PartOf {
    const char* element;
    float DesignRecord::*value;
};

std::vector<PartOf> PartsOf(Design d) {
    using R = DesignRecord;
    switch (d) {
        case Design::Source:
        case Design::Drain:
            return {{"RA", &R::Ra}, {"RS", &R::Rs}, {"CS", &R::Cs}, {"RG", &R::Rg_Ohm}, {"CK", &R::Ck}};
        case Design::SourceEnhancement: return {{"RA", &R::Ra}, {"R1", &R::R1}, {"RG", &R::Rg_Ohm}, {"CK", &R::Ck}};
        case Design::DrainDivider:
        case Design::DrainEnhancement: return {{"RA", &R::Ra}, {"R1", &R::R1}, {"RG", &R::Rg_Ohm}, {"CK", &R::Ck}};
        case Design::Gate: return {{"RA", &R::Ra}, {"RS", &R::Rs}, {"RG", &R::Rg_Ohm}, {"CG", &R::Cg}, {"CK", &R::Ck}};
        case Design::GateDivider:
        case Design::GateEnhancement:
            return {{"RA", &R::Ra}, {"RS", &R::Rs}, {"R1", &R::R1}, {"RG", &R::Rg_Ohm}, {"CG", &R::Cg}, {"CK", &R::Ck}};
    }
    return {};
}

// The design of the case and its netlist, and the netlist measured in the
// simulator: a test goes on only with a netlist made and a run that ended well.
class NetlistOfDesign : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        design_ = Finish(GetParam());
        ASSERT_TRUE(design_.meaningful);
        netlist_ = MakeNetlist(design_);
        ASSERT_TRUE(netlist_.made()) << netlist_.refusal;
    }

    Measured Measure() {
        Measured m = MeasureNetlist(dir_, netlist_.text);
        EXPECT_EQ(m.run.exit_code, 0) << m.run.output;
        EXPECT_EQ(m.sweep.size(), 725u) << m.run.output;
        return m;
    }

    FinishedDesign design_;
    Netlist netlist_;
    TempDir dir_;
};

TEST_P(NetlistOfDesign, IsPlainAsciiWithOneElementALine) {
    const Case& c = GetParam();
    const FinishedDesign& design = design_;
    for (unsigned char ch : netlist_.text) ASSERT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << int(ch);

    std::istringstream in(netlist_.text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "* kanalsim: " + Title(design.circuitNumber, c.p));
    // The analyses the learner runs as they are, the end last.
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail[0], ".op");
    EXPECT_EQ(tail[1], ".ac dec 181 10 100k");
    EXPECT_EQ(tail[3], ".end");

    const bool jfet = CircuitNumbered(design.circuitNumber).fet == Fet::Junction;
    std::map<std::string, std::vector<std::string>> elements;
    std::string model;
    for (const std::string& line : lines) {
        ASSERT_FALSE(line.empty());
        ASSERT_NE(line[0], '+') << "continued line: " << line;
        if (line[0] == '*') continue;
        if (line.rfind(".model ", 0) == 0) {
            EXPECT_TRUE(model.empty()) << "two models";
            model = line;
            continue;
        }
        if (line[0] == '.') continue;
        const std::vector<std::string> words = Words(line);
        EXPECT_TRUE(elements.emplace(words[0], words).second) << "twice: " << words[0];
        const char kind = words[0][0];
        if (kind == 'R' || kind == 'C') {
            ASSERT_EQ(words.size(), 4u) << line;
            const double value = Number(words[3]);
            EXPECT_TRUE(std::isfinite(value) && value > 0) << line;
        } else if (kind == 'V') {
            EXPECT_TRUE(std::isfinite(Number(words[4]))) << line;
        } else {
            EXPECT_EQ(kind, jfet ? 'J' : 'M') << line;
        }
    }

    // Every part of the circuit, with the record's value as a float reads it.
    const DesignRecord& r = design.record;
    std::set<std::string> expected = {"VUB", "VU1", "VID", jfet ? "J1" : "M1"};
    for (const PartOf& part : PartsOf(c.design)) {
        expected.insert(part.element);
        ASSERT_TRUE(elements.count(part.element)) << part.element;
        EXPECT_EQ(static_cast<float>(Number(elements[part.element][3])), r.*part.value) << part.element;
    }
    if (RdsBesideChannel(c.design, r)) {
        expected.insert({"RDS", "CDS"});
        ASSERT_TRUE(elements.count("RDS"));
        EXPECT_EQ(static_cast<float>(Number(elements["RDS"][3])), r.rDS_Ohm);
    }
    std::set<std::string> found;
    for (const auto& [name, words] : elements) found.insert(name);
    EXPECT_EQ(found, expected);
    ASSERT_TRUE(elements.count("VUB"));
    EXPECT_EQ(elements["VUB"][3], "DC");
    EXPECT_EQ(static_cast<float>(Number(elements["VUB"][4])), c.p ? -r.UB : r.UB);

    // The FET: a model of its type, bulk on source, every parameter a
    // finite positive number but the threshold, whose sign is the type's.
    ASSERT_FALSE(model.empty());
    const std::vector<std::string> words = Words(model);
    ASSERT_GE(words.size(), 4u);
    EXPECT_EQ(words[1], "FET");
    const std::string kind = jfet ? (c.p ? "PJF" : "NJF") : (c.p ? "PMOS" : "NMOS");
    EXPECT_EQ(words[2], kind);
    std::map<std::string, double> parameters;
    for (std::size_t i = 3; i < words.size(); ++i) {
        std::string w = words[i];
        if (w.front() == '(') w.erase(0, 1);
        if (w.back() == ')') w.pop_back();
        const auto equals = w.find('=');
        ASSERT_NE(equals, std::string::npos) << w;
        parameters[w.substr(0, equals)] = Number(w.substr(equals + 1));
    }
    ASSERT_TRUE(parameters.count("VTO"));
    for (const auto& [name, value] : parameters) {
        EXPECT_TRUE(std::isfinite(value)) << name;
        if (name != "VTO") {
            EXPECT_GT(value, 0) << name;
        }
    }
    EXPECT_EQ(parameters.count("LAMBDA"), RdsBesideChannel(c.design, r) ? 0u : 1u);
    // Junction FETs give their pinch-off as for the n-channel device; MOS
    // models give the threshold with the channel's sign.
    const double vto = parameters["VTO"];
    if (jfet) {
        EXPECT_LT(vto, 0);
    } else if (CircuitNumbered(design.circuitNumber).fet == Fet::Depletion) {
        EXPECT_LT(c.p ? -vto : vto, 0) << "a depletion type";
    } else {
        EXPECT_GT(c.p ? -vto : vto, 0) << "an enhancement type";
    }
    if (!jfet) {
        EXPECT_EQ(parameters["LEVEL"], 1);
        const std::vector<std::string>& m1 = elements["M1"];
        ASSERT_GE(m1.size(), 6u);
        EXPECT_EQ(m1[4], m1[3]) << "bulk on source";
    }
}

// The comments a learner reads first: the variant named after the parts
// the netlist has, and the operating point with the channel's signs, UDS
// and UGS the differences of the potentials beside them.
TEST_P(NetlistOfDesign, CommentsNameTheVariantAndTheSignedOperatingPoint) {
    const Case& c = GetParam();
    const std::string& text = netlist_.text;
    const std::optional<std::string> variant = CommentAfter(text, "* Variante: ");
    if (!CircuitNumbered(design_.circuitNumber).HasVariants()) {
        EXPECT_EQ(variant, std::nullopt);
    } else {
        const bool divider = text.find("\nR1 ") != std::string::npos;
        EXPECT_EQ(divider, design_.variant == 1);
        EXPECT_EQ(variant, divider ? "Spannungsteiler R1/Rg am Gate" : "Grundschaltung, Ugs-Erzeugung ueber Rs");
    }
    EXPECT_EQ(text.find("* FET-Modell in Betraegen: ") != std::string::npos, c.p);

    const std::optional<std::string> point = CommentAfter(text, "* Arbeitspunkt: ");
    ASSERT_TRUE(point);
    std::map<std::string, double> q = Quantities(*point);
    EXPECT_EQ(q.size(), 6u) << *point;
    const Potentials want = Designed(c.design, design_.record);
    const double sign = c.p ? -1 : 1;
    // Four significant digits.
    const auto near = [](double value) { return 5e-4 * std::fabs(value) + 1e-12; };
    const double UDS = want.UD0 - want.US0, UGS = want.UG0 - want.US0;
    EXPECT_NEAR(q["UD0"], sign * want.UD0, near(want.UD0)) << *point;
    EXPECT_NEAR(q["US0"], sign * want.US0, near(want.US0)) << *point;
    EXPECT_NEAR(q["UG0"], sign * want.UG0, near(want.UG0)) << *point;
    EXPECT_NEAR(q["UDS"], sign * UDS, near(UDS)) << *point;
    EXPECT_NEAR(q["UGS"], sign * UGS, near(UGS)) << *point;
    EXPECT_NEAR(q["ID"], sign * design_.record.ID_A, near(design_.record.ID_A)) << *point;
    // The gate of a junction FET or a depletion type is biased against its
    // channel, an enhancement type's towards it.
    const bool enhancement = c.type == Type::Enhancement;
    EXPECT_EQ(q["UGS"] > 0, enhancement != c.p) << *point;
}

TEST_P(NetlistOfDesign, RunsInNgspiceAsItIsMade) {
    const RunResult run = RunNgspice(dir_, "design.cir", netlist_.text);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    std::string lower = run.output;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(lower.find("error"), std::string::npos) << run.output;
    EXPECT_EQ(lower.find("warning"), std::string::npos) << run.output;
    // The operating point and the sweep the learner asked for are there.
    EXPECT_NE(run.output.find("vid#branch"), std::string::npos);
    EXPECT_NE(run.output.find("No. of Data Rows : 725"), std::string::npos) << run.output;
}

TEST_P(NetlistOfDesign, HasTheDesignedOperatingPoint) {
    const Case& c = GetParam();
    const Measured m = Measure();
    ASSERT_FALSE(HasFailure());
    const Potentials want = Designed(c.design, design_.record);
    const SimulatedPoint got = OperatingPointOf(m);
    const double sign = c.p ? -1 : 1;
    // 1 % of the design's value; a potential of 0 V within 1 mV (the
    // simulator's junction leakage through Rg).
    const auto near = [](double designed) { return std::max(0.01 * std::fabs(designed), 1e-3); };
    EXPECT_NEAR(got.UD0, sign * want.UD0, near(want.UD0)) << "drain";
    EXPECT_NEAR(got.US0, sign * want.US0, near(want.US0)) << "source";
    EXPECT_NEAR(got.UG0, sign * want.UG0, near(want.UG0)) << "gate";
    EXPECT_NEAR(got.ID, sign * design_.record.ID_A, 0.01 * design_.record.ID_A) << "drain current";
}

TEST_P(NetlistOfDesign, HasTheMidBandGainAndPhase) {
    const Case& c = GetParam();
    const DesignRecord& r = design_.record;
    const Measured m = Measure();
    ASSERT_FALSE(HasFailure());
    const SweepPoint* mid = MidBandPoint(m);
    ASSERT_NE(mid, nullptr) << m.run.output;

    const Complex full = FullGain(c.design, r, mid->f);
    const double textbook = TextbookGain(c.design, r);
    const Omitted omitted = WhatTextbookLeavesOut(c.design, r, mid->f);
    // The formula itself stays within what the textbook leaves out ...
    EXPECT_LE(std::fabs(std::abs(full) / textbook - 1), omitted.midBand + 1.1 * omitted.capacitors)
        << "formula " << std::abs(full) << " against " << textbook;
    // ... and the simulated circuit follows the formula.
    EXPECT_NEAR(std::abs(mid->u2) / std::abs(full), 1, 0.005) << "simulated " << std::abs(mid->u2);
    EXPECT_LE(std::fabs(std::abs(mid->u2) / textbook - 1), omitted.midBand + 1.1 * omitted.capacitors + 0.005)
        << "simulated " << std::abs(mid->u2) << " against " << textbook;

    const double halfDegree = 0.5 * kPiD / 180;
    EXPECT_NEAR(std::arg(mid->u2 / full), 0, halfDegree) << Degrees(std::arg(mid->u2)) << "°";
    const double fromNominal = std::arg(mid->u2 * std::polar(1.0, -NominalPhase(c.design)));
    EXPECT_LE(std::fabs(fromNominal), 1.1 * omitted.capacitors + halfDegree)
        << Degrees(std::arg(mid->u2)) << "° against " << Degrees(NominalPhase(c.design)) << "°";
}

// The lower cut-off the circuit has, found by the simulator, against its
// formula; where the input resistance Ck was sized for is the stage's own
// (the dividers of the drain circuits and circuit 7) it is fgu, and the
// program's curve shows it there too.
TEST_P(NetlistOfDesign, HasTheLowerCutOffOfItsCircuit) {
    const Case& c = GetParam();
    const DesignRecord& r = design_.record;
    const Measured m = Measure();
    ASSERT_FALSE(HasFailure());

    const double simulated = CutOff(SimulatedMagnitude(m));
    const double formula = CutOff(FormulaMagnitude(c.design, r, m));
    const double program = CutOff(ProgramCurve(c.design, r));
    EXPECT_EQ(std::isnan(simulated), std::isnan(formula)) << simulated << " Hz, formula " << formula << " Hz";
    if (std::isfinite(formula)) {
        EXPECT_NEAR(simulated / formula, 1, 0.01) << simulated << " Hz against " << formula << " Hz";
    }
    const bool ownInput =
        c.design == Design::DrainDivider || c.design == Design::DrainEnhancement || c.design == Design::SourceEnhancement;
    if (ownInput) {
        EXPECT_NEAR(simulated / r.fgu, 1, 0.02) << simulated << " Hz against fgu " << r.fgu;
        EXPECT_NEAR(simulated / program, 1, 0.03) << simulated << " Hz against the curve's " << program;
    }

    if (c.worked) {
        // A row of the table of figures: design against simulator.
        const Potentials want = Designed(c.design, r);
        const SimulatedPoint got = OperatingPointOf(m);
        const SweepPoint* mid = MidBandPoint(m);
        ASSERT_NE(mid, nullptr);
        char row[400];
        std::snprintf(row, sizeof row,
                      "FIGURES %-24s UD0 %.2f/%.3f US0 %.2f/%.3f UG0 %.2f/%.3f ID %.3f/%.4f mA | "
                      "gain formula %.4f sim %.4f vu %.4f phase %.2f | fgu %.1f sim %.2f curve %.2f Hz",
                      c.name.c_str(), want.UD0, std::fabs(got.UD0), want.US0, std::fabs(got.US0), want.UG0,
                      std::fabs(got.UG0), static_cast<double>(r.ID), std::fabs(got.ID) * 1000,
                      std::abs(FullGain(c.design, r, mid->f)), std::abs(mid->u2), TextbookGain(c.design, r),
                      Degrees(std::arg(mid->u2)), static_cast<double>(r.fgu), simulated, program);
        std::cout << row << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, NetlistOfDesign, ::testing::ValuesIn(AllDesigns()), CaseName);

// --- refusals ---

struct Refusal {
    const char* name;
    Case base;
    void (*spoil)(FinishedDesign&);
    const char* names;  // what the refusal must name
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

const Case kSource{"", Design::Source, Type::Junction, false, Typed{}};
const Case kGateDivider{"", Design::GateDivider, Type::Depletion, true, Typed{.Ugs = 2, .URs = 6, .resistor = 1000}};
const Case kCircuit7{"", Design::SourceEnhancement, Type::Enhancement, false, Typed{.Ugs = 2, .S = 25, .resistor = 500}};

const Refusal kRefusals[] = {
    {"NotMeaningful", kSource, [](FinishedDesign& d) { d.meaningful = false; }, "sinnvolle"},
    // The calculator's own verdict: no drain current leaves Ra undefined.
    {"NoDrainCurrent", {"", Design::Source, Type::Junction, false, Typed{.ID = 0}}, nullptr, "sinnvolle"},
    {"NanRa", kSource, [](FinishedDesign& d) { d.record.Ra = std::nanf(""); }, "Ra hat keinen Wert"},
    {"NegativeRs", kSource, [](FinishedDesign& d) { d.record.Rs = -1500; }, "Rs muss"},
    {"InfiniteCk", kSource, [](FinishedDesign& d) { d.record.Ck = std::numeric_limits<float>::infinity(); },
     "Ck hat keinen Wert"},
    {"ZeroCs", kSource, [](FinishedDesign& d) { d.record.Cs = 0; }, "Cs muss"},
    {"NegativeR1", kGateDivider, [](FinishedDesign& d) { d.record.R1 = -4e6f; }, "R1 muss"},
    {"NanCg", kGateDivider, [](FinishedDesign& d) { d.record.Cg = std::nanf(""); }, "Cg hat keinen Wert"},
    {"NanSupply", kGateDivider, [](FinishedDesign& d) { d.record.UB = std::nanf(""); }, "UB muss"},
    {"NegativeSlope", kCircuit7, [](FinishedDesign& d) { d.record.S = -25; d.record.S_AV = -0.025f; }, "S muss"},
    {"NegativeRds", kCircuit7, [](FinishedDesign& d) { d.record.rDS = -20; d.record.rDS_Ohm = -20000; }, "rDS muss"},
    // Meaningful to the calculator, but UDS 0.5 V leaves a FET with 2·ID/S
    // = 1.14 V of overdrive out of pinch-off.
    {"NotPinchedOff", {"", Design::Source, Type::Junction, false, Typed{.op = 3.5f}}, nullptr, "UDS"},
    // 2·ID/S = 2.67 V above Ugs 2 V: the threshold would be below zero.
    {"EnhancementBelowThreshold", {"", Design::SourceEnhancement, Type::Enhancement, false,
                                   Typed{.Ugs = 2, .S = 1.5f, .resistor = 500}}, nullptr, "Anreicherungs-FET"},
    {"NoCircuitZero", kSource, [](FinishedDesign& d) { d.circuitNumber = 0; }, "Schaltung"},
    {"NoCircuitTen", kSource, [](FinishedDesign& d) { d.circuitNumber = 10; }, "Schaltung"},
    {"NoVariantTwo", kGateDivider, [](FinishedDesign& d) { d.variant = 2; }, "Schaltung"},
};

class RefusedDesign : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedDesign, GetsAShortGermanReasonAndNoText) {
    const Refusal& c = GetParam();
    FinishedDesign design = Finish(c.base);
    if (c.spoil) c.spoil(design);
    const Netlist netlist = MakeNetlist(design);
    EXPECT_FALSE(netlist.made());
    EXPECT_TRUE(netlist.text.empty()) << netlist.text;
    EXPECT_EQ(netlist.refusal.rfind("Keine Netzliste: ", 0), 0u) << netlist.refusal;
    EXPECT_NE(netlist.refusal.find(c.names), std::string::npos) << netlist.refusal;
    // It goes into a window title and after "kanalsim: " on one line.
    EXPECT_LE(netlist.refusal.size(), 90u) << netlist.refusal;
    EXPECT_EQ(netlist.refusal.find('\n'), std::string::npos);
}

std::string RefusalName(const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Designs, RefusedDesign, ::testing::ValuesIn(kRefusals), RefusalName);

// The refusals stop exactly at the edges: just inside them the design gets
// its netlist.
TEST(NetlistEdges, JustPinchedOffAndJustEnhancementAreMade) {
    // UDS 1.2 V against 2·ID/S = 1.14 V.
    EXPECT_TRUE(MakeNetlist(Finish({"", Design::Source, Type::Junction, false, Typed{.op = 4.2f}})).made());
    // 2·ID/S = 1.9 V below Ugs 2 V.
    EXPECT_TRUE(MakeNetlist(Finish({"", Design::SourceEnhancement, Type::Enhancement, false,
                                    Typed{.Ugs = 2, .S = 2.1f, .resistor = 500}}))
                    .made());
}

}  // namespace
}  // namespace kanalsim
