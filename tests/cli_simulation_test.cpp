// --simulation FILE on the command line: a headless run writes what its
// last simulation screen showed as JSON, the figures ngspice gives for the
// design's netlist; without one it writes nothing, says why and exits 1.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/design_cases.h"
#include "support/golden.h"
#include "platform/image/png.h"
#include "support/run_kanalsim.h"
#include "support/temp_dir.h"
#include "support/test_simulators.h"
#include "views/simulation_figures.h"

namespace kanalsim {
namespace {

using Json = nlohmann::json;

std::string Into(const Case& c) {
    return std::string("s") + (c.p ? "p" : "n") + (Variant(c.design) ? "<Right>" : "") +
           std::to_string(CircuitNumber(c.design, c.type)) + KeysOf(c.design, c.typed) + "j";
}

bool Near(double got, double want, double relative = 1e-3) {
    if (std::isnan(want)) return std::isnan(got);
    return std::fabs(got - want) <= relative * std::fabs(want) + 1e-9;
}

class CliSimulation : public ::testing::Test {
protected:
    std::string In(const std::string& name) const { return dir_.File(name); }
    RunResult Run(const std::string& keys, const std::string& args) {
        std::ofstream(In("keys.txt")) << keys;
        return RunKanalsim("--headless --keys-file " + In("keys.txt") + " " + args);
    }
    TempDir dir_;
};

// The worked examples: what the run writes is what ngspice's batch program
// gives for the netlist the run saves, and its picture is the screen of
// those figures.
TEST_F(CliSimulation, WritesTheFiguresNgspicePrintsForTheNetlist) {
    for (const Case& c : WorkedExamples()) {
        if (c.p && c.design != Design::GateEnhancement) continue;  // N of each, and one P
        SCOPED_TRACE(c.name);
        const RunResult r = Run(Into(c) + "<F8>", "--simulation " + In("s.json") + " --netlist " + In("c.cir") +
                                                       " --screenshot " + In("s.png"));
        ASSERT_EQ(r.exit_code, 0) << r.output;
        const Json json = Json::parse(dir_.Read("s.json"));
        ASSERT_EQ(json["status"], "done") << json.dump();
        EXPECT_EQ(json["simulator"].get<std::string>().rfind("ngspice ", 0), 0u) << json["simulator"];
        EXPECT_EQ(json["circuit"], CircuitNumber(c.design, c.type));

        const FinishedDesign design = Finish(c);
        const SimulationFigures batch = CompareWithSimulation(design, BatchSimulation(dir_.Read("c.cir")));
        ASSERT_EQ(json["quantities"].size(), batch.quantities.size());
        for (std::size_t i = 0; i < batch.quantities.size(); ++i) {
            const ComparedQuantity& want = batch.quantities[i];
            const Json& got = json["quantities"][i];
            EXPECT_EQ(got["name"], std::string(want.name));
            const double simulated = got["simulated"].is_null() ? NAN : got["simulated"].get<double>();
            // A grounded node is a few microvolts in either run.
            if (std::fabs(want.simulated) > 1e-3) {
                EXPECT_TRUE(Near(simulated, want.simulated)) << want.name << " " << simulated << " " << want.simulated;
            }
            const double designed = got["design"].get<double>();
            const double difference = got["difference"].is_null() ? NAN : got["difference"].get<double>();
            if (want.differenceInDegrees) {
                EXPECT_NEAR(difference, simulated - designed, 1e-9) << want.name;
            } else if (designed != 0) {
                EXPECT_NEAR(difference, 100 * (simulated - designed) / std::fabs(designed), 1e-9) << want.name;
            }
        }
        const Json& curve = json["simulatedCurve"];
        ASSERT_EQ(curve.size(), batch.simulatedCurve.size());
        for (std::size_t i = 0; i < curve.size(); ++i) {
            ASSERT_TRUE(Near(curve[i]["gain"].get<double>(), batch.simulatedCurve[i].gain)) << i;
            ASSERT_TRUE(Near(curve[i]["phaseDeg"].get<double>(), batch.simulatedCurve[i].phaseDeg)) << i;
        }
        EXPECT_EQ(json["designCurve"].size(), batch.designCurve.size());
        EXPECT_EQ(json["explanation"], batch.explanation);
    }
}

// The picture is the one the screen tests hold for the same figures.
TEST_F(CliSimulation, DrawsTheScreenOfThoseFigures) {
    const RunResult r = Run(Into(WorkedExamples().front()) + "<F8>", "--screenshot " + In("s.png"));
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(ReadPng(In("s.png")) == ReadPng((DefaultGoldenDir() / "simulation_source_1_n.png").string()));
}

TEST_F(CliSimulation, WithoutASimulationScreenWritesNothingAndFails) {
    const RunResult r = Run(Into(WorkedExamples().front()), "--simulation " + In("s.json"));
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find("--simulation: \"" + In("s.json") + "\" not written: the run opened no simulation"),
              std::string::npos)
        << r.output;
    EXPECT_FALSE(std::filesystem::exists(In("s.json")));
}

TEST_F(CliSimulation, ADesignWithoutANetlistSaysWhy) {
    Case meaningless = WorkedExamples().front();
    meaningless.typed.fgu = -20;
    const RunResult r = Run(Into(meaningless) + "<F8>", "--simulation " + In("s.json"));
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const Json json = Json::parse(dir_.Read("s.json"));
    EXPECT_EQ(json["status"], "no netlist");
    EXPECT_NE(json["message"].get<std::string>().find("Keine Netzliste"), std::string::npos) << json.dump();
    EXPECT_FALSE(json.contains("quantities"));
}

}  // namespace
}  // namespace kanalsim
