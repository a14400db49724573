#include "views/simulation_figures.h"

#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>

#include "views/frequency_response.h"
#include "views/oscillograms.h"

namespace kanalsim {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPiD = 3.14159265358979323846;

// Differences within these are "as designed" in the explanation.
constexpr double kOperatingPointAgrees = 0.1;  // per cent
constexpr double kGainAgrees = 0.5;            // per cent
constexpr double kCutOffAgrees = 2.0;          // per cent

// Where the record keeps each potential of a design; none: ground.
struct PotentialFields {
    Design design;
    float DesignRecord::*UD0;
    float DesignRecord::*US0;
    float DesignRecord::*UG0;
};

constexpr PotentialFields kPotentialFields[] = {
    {Design::Source, &DesignRecord::UD0, &DesignRecord::Ugs, nullptr},
    {Design::Drain, &DesignRecord::UB, &DesignRecord::US0, &DesignRecord::UG0},
    {Design::DrainDivider, &DesignRecord::UB, &DesignRecord::US0, &DesignRecord::UG0},
    {Design::Gate, &DesignRecord::UD0, &DesignRecord::US0, nullptr},
    {Design::GateDivider, &DesignRecord::UD0, &DesignRecord::US0, &DesignRecord::UG0},
    {Design::SourceEnhancement, &DesignRecord::UD0, nullptr, &DesignRecord::UG0},
    {Design::DrainEnhancement, &DesignRecord::UB, &DesignRecord::US0, &DesignRecord::UG0},
    {Design::GateEnhancement, &DesignRecord::UD0, &DesignRecord::US0, &DesignRecord::UG0},
};
static_assert(std::size(kPotentialFields) == kDesignCount, "one row each");

double Simulated(const SimulationResult& result, std::string_view name, double scale = 1) {
    const auto value = result.OperatingPoint(name);
    return value ? *value * scale : kNaN;
}

// The drain circuits tie the drain to ub, circuit 7 grounds the source:
// those netlists have no node of the electrode's name.
double SimulatedPotential(const SimulationResult& result, std::string_view name, std::string_view otherwise) {
    if (const auto value = result.OperatingPoint(name)) return *value;
    if (otherwise.empty()) return 0.0;
    return Simulated(result, otherwise);
}

double PerCent(double simulated, double design) {
    if (!std::isfinite(simulated) || !std::isfinite(design) || design == 0) return kNaN;
    return 100.0 * (simulated - design) / std::fabs(design);
}

// The phase nearest to `near` among phase + k·360°.
double Unwrapped(double phaseDeg, double nearDeg) {
    if (!std::isfinite(nearDeg)) return phaseDeg;
    return phaseDeg - 360.0 * std::round((phaseDeg - nearDeg) / 360.0);
}

// A curve's value at f, interpolated in log f between its neighbours.
ResponseSample SampleAt(const std::vector<ResponseSample>& curve, double hz) {
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const ResponseSample &a = curve[i - 1], &b = curve[i];
        if (b.hz < hz) continue;
        if (a.hz >= hz * (1 - 1e-9)) return a;
        if (b.hz <= hz * (1 + 1e-9)) return b;
        const double t = (std::log10(hz) - std::log10(a.hz)) / (std::log10(b.hz) - std::log10(a.hz));
        return {hz, a.gain + t * (b.gain - a.gain), a.phaseDeg + t * (b.phaseDeg - a.phaseDeg)};
    }
    return {hz, kNaN, kNaN};
}

std::vector<ResponseSample> DesignCurve(FrequencyVariant variant, const DesignRecord& r) {
    std::vector<ResponseSample> curve;
    for (const FrequencyPoint& p : FrequencyResponsePoints(variant, r, FrequencyPanelMaxU2pp(variant, r),
                                                           ScaleOf(r.UB).gridStep))
        curve.push_back({p.f, p.gain, p.phaseDeg});
    return curve;
}

// The simulated phase follows the design's axis: a lagging stage near
// −180°, not +180°.
std::vector<ResponseSample> SimulatedCurve(const SimulationResult& result, const std::vector<ResponseSample>& design) {
    std::vector<ResponseSample> curve;
    for (const AcPoint& p : result.sweep) {
        const std::complex<double> u2(p.re, p.im);
        const double phase = std::arg(u2) * 180.0 / kPiD;
        curve.push_back({p.hz, std::abs(u2), Unwrapped(phase, SampleAt(design, p.hz).phaseDeg)});
    }
    return curve;
}

std::string Figure(double value, int decimals) { return FixedPoint(value, decimals); }

// Three significant digits at least, as the worked solution shows them.
std::string Figure(double value) {
    const double size = std::fabs(value);
    return Figure(value, size >= 100 ? 1 : size >= 10 ? 2 : 3);
}

std::string Ohms(double ohms) {
    if (ohms >= 1e6) return Figure(ohms / 1e6) + " MΩ";
    if (ohms >= 1e3) return Figure(ohms / 1e3) + " kΩ";
    return Figure(ohms) + " Ω";
}

struct Explained {
    const FinishedDesign& d;
    Design design;
    const ComparedQuantity& ud0;
    const ComparedQuantity& us0;
    const ComparedQuantity& id;
    const ComparedQuantity& gain;
    const ComparedQuantity& cutOff;

    double LargestOperatingPointDifference() const {
        double largest = 0;
        for (const ComparedQuantity* q : {&ud0, &us0, &id})
            if (std::isfinite(q->difference)) largest = std::fmax(largest, std::fabs(q->difference));
        return largest;
    }

    std::string OperatingPoint() const {
        const double off = LargestOperatingPointDifference();
        if (off <= kOperatingPointAgrees)
            return "Arbeitspunkt wie entworfen (unter 0.1 % Abweichung): das FET-Modell der Netzliste ist so "
                   "gewählt, dass es bei UDS und UGS des Entwurfs ID, S und rDS hat.";
        return "Der Arbeitspunkt weicht bis " + Figure(off, 1) +
               " % ab: das FET-Modell trifft ID, S und rDS dieses Entwurfs nicht genau.";
    }

    std::string Gain() const {
        const DesignRecord& r = d.record;
        const double off = gain.difference;
        if (StageOf(design) == Stage::Drain) {
            const double sRs = static_cast<double>(r.S_AV) * r.Rs;
            return "vu ≈ 1 gilt nur, wenn S·Rs viel größer als 1 ist: hier ist S·Rs = " + Figure(sRs) +
                   ", die Simulation ergibt vu = " + Figure(gain.simulated) + " (" + Figure(off, 1) + " %).";
        }
        if (!std::isfinite(off)) return "vu: die Simulation ergibt " + Figure(gain.simulated) + ".";
        if (std::fabs(off) <= kGainAgrees)
            return "vu stimmt bei 10 kHz mit der Simulation überein (" + Figure(off, 2) + " %).";
        if (StageOf(design) == Stage::Gate) {
            const double factor = 1.0 + 1.0 / (static_cast<double>(r.S_AV) * r.rDS_Ohm);
            return "vu = S·(Ra║rDS) lässt den Faktor 1 + 1/(S·rDS) = " + Figure(factor, 4) +
                   " weg: die Simulation verstärkt " + Figure(off, 1) + " % mehr.";
        }
        return "vu weicht bei 10 kHz um " + Figure(off, 1) + " % ab: die Simulation ergibt " +
               Figure(gain.simulated) + ".";
    }

    std::string CutOff() const {
        const DesignRecord& r = d.record;
        const double off = cutOff.difference;
        const std::string found = "fgu = " + Figure(cutOff.simulated) + " Hz";
        if (!std::isfinite(off)) return "Die Simulation findet keine untere Grenzfrequenz über 10 Hz.";
        if (std::fabs(off) <= kCutOffAgrees)
            return "Ck ist für den Eingangswiderstand bemessen, den die Stufe hat: die Simulation findet " + found +
                   ".";
        if (design == Design::Source && off > 0)
            return "Cs bildet mit Rs einen zweiten Hochpass: die Verstärkung fällt schon bei " + found +
                   " um 3 dB, nicht erst bei " + Figure(cutOff.design) + " Hz.";
        if (StageOf(design) == Stage::Gate || design == Design::Drain) {
            const double seen = 1.0 / (2.0 * kPiD * cutOff.simulated * r.Ck);
            return "Ck ist für reing = " + Ohms(r.reing_Ohm) + " bemessen, die Stufe belastet ihn aber wie ≈ " + Ohms(seen) +
                   ": die Simulation findet " + found + ".";
        }
        return "Die Simulation findet " + found + " statt " + Figure(cutOff.design) + " Hz (" + Figure(off, 1) +
               " %).";
    }
};

}  // namespace

const ComparedQuantity& SimulationFigures::Of(Quantity quantity) const {
    for (const ComparedQuantity& row : quantities)
        if (row.quantity == quantity) return row;
    throw std::out_of_range("no row of that quantity");
}

std::string FixedPoint(double value, int decimals, bool sign) {
    char text[48];
    std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, value);
    std::string shown = text;
    if (shown.find_first_not_of("+-0.") == std::string::npos && (shown[0] == '-' || shown[0] == '+'))
        shown.erase(0, 1);
    return shown;
}

DesignedPotentials PotentialsOf(Design design, const DesignRecord& r) {
    const auto value = [&r](float DesignRecord::*field) { return field ? static_cast<double>(r.*field) : 0.0; };
    for (const PotentialFields& row : kPotentialFields)
        if (row.design == design) return {value(row.UD0), value(row.US0), value(row.UG0)};
    return {kNaN, kNaN, kNaN};
}

double LowerCutOff(const std::vector<ResponseSample>& curve) {
    const double reference = SampleAt(curve, kMidBandHz).gain;
    const double level = reference / std::sqrt(2.0);
    for (std::size_t i = curve.size(); i-- > 1;) {
        const ResponseSample &low = curve[i - 1], &high = curve[i];
        if (high.hz > kMidBandHz || !(low.gain < level) || high.hz <= low.hz || high.gain < level) continue;
        const double t = (level - low.gain) / (high.gain - low.gain);
        return std::pow(10.0, std::log10(low.hz) + t * (std::log10(high.hz) - std::log10(low.hz)));
    }
    return kNaN;
}

SimulationFigures CompareWithSimulation(const FinishedDesign& d, const SimulationResult& result) {
    const Design design = DesignOf(d.circuitNumber, d.variant);
    const DesignRecord& r = d.record;
    const double sign = d.pChannel ? -1.0 : 1.0;
    const DesignedPotentials potentials = PotentialsOf(design, r);
    const bool drain = StageOf(design) == Stage::Drain;

    SimulationFigures figures;
    figures.designCurve = DesignCurve(FrequencyVariantOf(design), r);
    figures.simulatedCurve = SimulatedCurve(result, figures.designCurve);
    const ResponseSample designMid = SampleAt(figures.designCurve, kMidBandHz);
    const ResponseSample simulatedMid = SampleAt(figures.simulatedCurve, kMidBandHz);

    auto add = [&figures](Quantity q, std::string_view name, std::string_view unit, double designed, double simulated,
                          bool approximate = false) {
        figures.quantities.push_back({q, name, unit, designed, simulated, approximate, PerCent(simulated, designed), false});
    };
    add(Quantity::UD0, "UD0", "V", sign * potentials.UD0, SimulatedPotential(result, "drain", "ub"));
    add(Quantity::US0, "US0", "V", sign * potentials.US0, SimulatedPotential(result, "source", ""));
    add(Quantity::UG0, "UG0", "V", sign * potentials.UG0, Simulated(result, "gate"));
    add(Quantity::ID, "ID", "mA", sign * static_cast<double>(r.ID), Simulated(result, "vid#branch", 1000.0));
    add(Quantity::Gain, "vu (10 kHz)", "", drain ? 1.0 : static_cast<double>(r.vu), simulatedMid.gain, drain);
    figures.quantities.push_back({Quantity::Phase, "phi (10 kHz)", "°", designMid.phaseDeg, simulatedMid.phaseDeg,
                                  false, simulatedMid.phaseDeg - designMid.phaseDeg, true});
    add(Quantity::LowerCutOff, "fgu (-3 dB)", "Hz", static_cast<double>(r.fgu), LowerCutOff(figures.simulatedCurve));

    const Explained explained{d,
                              design,
                              figures.Of(Quantity::UD0),
                              figures.Of(Quantity::US0),
                              figures.Of(Quantity::ID),
                              figures.Of(Quantity::Gain),
                              figures.Of(Quantity::LowerCutOff)};
    figures.explanation = {explained.OperatingPoint(), explained.Gain(), explained.CutOff()};
    return figures;
}

}  // namespace kanalsim
