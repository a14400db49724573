// The design beside the simulator's figures: every simulated value is the
// simulator's own, every difference is computed from the two values, and
// the explanation follows the figures of the design, not its circuit alone.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ngspice/ngspice_simulator.h"
#include "support/design_cases.h"
#include "support/test_simulators.h"
#include "views/simulation_figures.h"

namespace kanalsim {
namespace {

constexpr double kPiD = 3.14159265358979323846;

bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

class FiguresOfDesign : public ::testing::TestWithParam<Case> {};

TEST_P(FiguresOfDesign, AreTheSimulatorsValuesAndTheirDifferencesFromTheDesign) {
    const FinishedDesign design = Finish(GetParam());
    const Netlist netlist = MakeNetlist(design);
    ASSERT_TRUE(netlist.made()) << netlist.refusal;
    const SimulationResult result = BatchSimulation(netlist.text);
    ASSERT_TRUE(result.done()) << result.message;
    const SimulationFigures f = CompareWithSimulation(design, result);

    ASSERT_EQ(f.quantities.size(), 7u);
    // The drain circuits tie the drain to ub, circuit 7 grounds the source.
    EXPECT_EQ(f.Of(Quantity::UD0).simulated,
              result.OperatingPoint("drain").value_or(result.OperatingPoint("ub").value_or(-1e9)));
    EXPECT_EQ(f.Of(Quantity::US0).simulated, result.OperatingPoint("source").value_or(0.0));
    EXPECT_EQ(f.Of(Quantity::UG0).simulated, *result.OperatingPoint("gate"));
    EXPECT_DOUBLE_EQ(f.Of(Quantity::ID).simulated, *result.OperatingPoint("vid#branch") * 1000);
    // The operating point is the design's, signed as the channel signs it.
    const double sign = design.pChannel ? -1 : 1;
    EXPECT_NEAR(f.Of(Quantity::ID).design, sign * design.record.ID, 1e-6);
    for (Quantity q : {Quantity::UD0, Quantity::US0, Quantity::ID})
        if (f.Of(q).design != 0) {
            EXPECT_LT(std::fabs(f.Of(q).difference), 1.0) << static_cast<int>(q);
        }

    // The gain and phase at 10 kHz are those of the sweep point there.
    const AcPoint* mid = nullptr;
    for (const AcPoint& p : result.sweep)
        if (std::fabs(p.hz / kMidBandHz - 1) < 1e-6) mid = &p;
    ASSERT_NE(mid, nullptr);
    const std::complex<double> u2(mid->re, mid->im);
    const ComparedQuantity& gain = f.Of(Quantity::Gain);
    EXPECT_NEAR(gain.simulated, std::abs(u2), 1e-9 * std::abs(u2));
    const ComparedQuantity& phase = f.Of(Quantity::Phase);
    EXPECT_NEAR(std::remainder(phase.simulated - std::arg(u2) * 180 / kPiD, 360.0), 0.0, 1e-6);
    // On the design's axis: lagging stages near −180°, the others near 0°.
    EXPECT_LT(std::fabs(phase.simulated - phase.design), 5.0);

    for (const ComparedQuantity& q : f.quantities) {
        if (q.differenceInDegrees) {
            EXPECT_DOUBLE_EQ(q.difference, q.simulated - q.design) << q.name;
        } else if (q.design != 0) {
            EXPECT_NEAR(q.difference, 100 * (q.simulated - q.design) / std::fabs(q.design), 1e-9) << q.name;
        } else {
            EXPECT_TRUE(std::isnan(q.difference)) << q.name;
        }
    }
    EXPECT_EQ(gain.approximate, StageOf(GetParam().design) == Stage::Drain);
    EXPECT_EQ(f.simulatedCurve.size(), result.sweep.size());
    EXPECT_EQ(f.designCurve.size(), 4u * 181u);
    ASSERT_EQ(f.explanation.size(), 3u);
    // The table of figures in docs/simulator.md.
    if (GetParam().worked) {
        std::cout << "FIGURES " << GetParam().name;
        for (const ComparedQuantity& q : f.quantities)
            std::cout << " | " << q.name << " " << q.design << " " << q.simulated << " (" << q.difference << ")";
        std::cout << "\n";
    }
}

// The program's own simulator (ngspice's library) against its batch
// program: every figure on the screen to 0.1 %, every sweep point too.
TEST_P(FiguresOfDesign, OfTheProgramsSimulatorAreThoseOfNgspicesBatchRun) {
    const FinishedDesign design = Finish(GetParam());
    const std::string netlist = MakeNetlist(design).text;
    const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator();
    simulator->Start(netlist);
    std::optional<SimulationResult> result;
    while (!(result = simulator->Poll(1.0))) {
    }
    ASSERT_TRUE(result->done()) << result->message;
    const SimulationFigures got = CompareWithSimulation(design, *result);
    const SimulationFigures want = CompareWithSimulation(design, BatchSimulation(netlist));
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-3 * std::fabs(b) + 1e-5; };
    for (std::size_t i = 0; i < want.quantities.size(); ++i)
        EXPECT_TRUE(near(got.quantities[i].simulated, want.quantities[i].simulated))
            << want.quantities[i].name << ": " << got.quantities[i].simulated << " against "
            << want.quantities[i].simulated;
    ASSERT_EQ(got.simulatedCurve.size(), want.simulatedCurve.size());
    for (std::size_t i = 0; i < want.simulatedCurve.size(); ++i) {
        EXPECT_NEAR(got.simulatedCurve[i].hz, want.simulatedCurve[i].hz, 1e-6 * want.simulatedCurve[i].hz);
        ASSERT_TRUE(near(got.simulatedCurve[i].gain, want.simulatedCurve[i].gain)) << i;
        ASSERT_TRUE(near(got.simulatedCurve[i].phaseDeg, want.simulatedCurve[i].phaseDeg)) << i;
    }
    EXPECT_EQ(got.explanation, want.explanation);
}

INSTANTIATE_TEST_SUITE_P(Designs, FiguresOfDesign, ::testing::ValuesIn([] {
                             std::vector<Case> all = WorkedExamples();
                             const std::vector<Case> random = RandomDesigns();
                             for (std::size_t i = 0; i < random.size(); i += 4) all.push_back(random[i]);
                             return all;
                         }()),
                         [](const auto& param_info) { return param_info.param.name; });

// The worked examples of each family say what their figures show.
TEST(SimulationExplanation, NamesWhatMakesThisDesignDiffer) {
    struct Expected {
        Case c;
        std::vector<std::string> parts;
    };
    const std::vector<Case> worked = WorkedExamples();
    auto find = [&worked](const std::string& name) {
        for (const Case& c : worked)
            if (c.name == name) return c;
        throw std::out_of_range(name);
    };
    const Expected cases[] = {
        {find("Circuit1SourceN"), {"Cs bildet mit Rs einen zweiten Hochpass", "24.06 Hz", "Arbeitspunkt wie entworfen"}},
        {find("Circuit2DrainBasicN"), {"vu ≈ 1 gilt nur", "0.913", "reing = 1.000 MΩ"}},
        {find("Circuit3GateBasicP"), {"1 + 1/(S·rDS)", "1.4 % mehr", "reing"}},
        {find("Circuit7SourceN"), {"vu stimmt", "Ck ist für den Eingangswiderstand bemessen"}},
    };
    for (const Expected& e : cases) {
        const FinishedDesign design = Finish(e.c);
        const SimulationFigures f = CompareWithSimulation(design, BatchSimulation(MakeNetlist(design).text));
        for (const std::string& part : e.parts)
            EXPECT_TRUE(Mentions(f.explanation, part)) << e.c.name << ": no \"" << part << "\" in\n"
                                                       << f.explanation[0] << "\n" << f.explanation[1] << "\n"
                                                       << f.explanation[2];
    }
}

// A simulator that finds the source circuit's cut-off where the design put
// it gets no "second high-pass" sentence: the figures choose it.
TEST(SimulationExplanation, FollowsTheFiguresNotTheCircuit) {
    const FinishedDesign design = Finish(WorkedExamples().front());
    ASSERT_EQ(design.circuitNumber, 1);
    SimulationResult result = BatchSimulation(MakeNetlist(design).text);
    const double fgu = design.record.fgu;
    const double gain = design.record.vu;
    for (AcPoint& p : result.sweep) {
        // −vu · jf/fgu / (1 + jf/fgu): a first-order high-pass at fgu.
        const std::complex<double> s(0, p.hz / fgu);
        const std::complex<double> u2 = -gain * s / (1.0 + s);
        p.re = u2.real(), p.im = u2.imag();
    }
    const SimulationFigures f = CompareWithSimulation(design, result);
    EXPECT_NEAR(f.Of(Quantity::LowerCutOff).simulated, fgu, 0.002 * fgu);
    EXPECT_FALSE(Mentions(f.explanation, "zweiten Hochpass"));
    EXPECT_TRUE(Mentions(f.explanation, "bemessen"));
    // And an operating point 5 % off is said to be off.
    for (auto& [name, value] : result.operatingPoint)
        if (name == "vid#branch") value *= 1.05;
    EXPECT_TRUE(Mentions(CompareWithSimulation(design, result).explanation, "weicht bis 5.0 % ab"));
}

TEST(LowerCutOff, OfAFirstOrderHighPassIsItsCorner) {
    // Mid band is 10 kHz: a corner far below it, as every design's is.
    for (double corner : {12.0, 20.0, 150.0}) {
        std::vector<ResponseSample> curve;
        for (int k = 0; k <= 4 * 181; ++k) {
            const double hz = 10 * std::pow(10.0, k / 181.0);
            curve.push_back({hz, std::abs(std::complex<double>(0, hz / corner) / (1.0 + std::complex<double>(0, hz / corner))), 0});
        }
        EXPECT_NEAR(LowerCutOff(curve), corner, 0.001 * corner) << corner;
    }
    // Below the first point there is none to find.
    std::vector<ResponseSample> flat = {{10, 1, 0}, {10000, 1, 0}, {100000, 1, 0}};
    EXPECT_TRUE(std::isnan(LowerCutOff(flat)));
}

TEST(FixedPoint, ShowsNoSignOnAZero) {
    EXPECT_EQ(FixedPoint(-0.001, 2), "0.00");
    EXPECT_EQ(FixedPoint(0.001, 2, true), "0.00");
    EXPECT_EQ(FixedPoint(-0.006, 2), "-0.01");
    EXPECT_EQ(FixedPoint(20.3, 1, true), "+20.3");
}

}  // namespace
}  // namespace kanalsim
