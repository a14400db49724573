#include "support/test_simulators.h"

#include <complex>

namespace kanalsim {

namespace {

// "ngspice 39", as the library names itself, from "** ngspice-39 : ...".
std::string BatchVersion() {
    static const std::string version = [] {
        const std::string out = RunShell("ngspice -v 2>&1").output;
        const std::size_t at = out.find("ngspice-");
        if (at == std::string::npos) return std::string("ngspice");
        const std::size_t end = out.find_first_not_of("0123456789", at + 8);
        return "ngspice " + out.substr(at + 8, end - at - 8);
    }();
    return version;
}

}  // namespace

SimulationResult BatchSimulation(const std::string& netlist) {
    const TempDir dir;
    const RunResult run = RunNgspice(dir, "netlist.cir", netlist);
    const Printed printed = ReadBatchOutput(run.output);
    if (printed.ac.empty()) return SimulationResult::Ended(SimulationStatus::Failed, run.output);
    SimulationResult result;
    result.status = SimulationStatus::Done;
    result.simulator = BatchVersion();
    for (const auto& [name, value] : printed.op) result.operatingPoint.emplace_back(name, value);
    for (const PrintedAcPoint& p : printed.ac) {
        const std::complex<double> u2 = std::polar(p.magnitude, p.phase);
        result.sweep.push_back({p.f, u2.real(), u2.imag()});
    }
    return result;
}

void ScriptedSimulator::Start(const std::string& netlist) {
    ++log_->starts;
    log_->netlist = netlist;
    polled_ = 0;
}

std::optional<SimulationResult> ScriptedSimulator::Poll(double) {
    ++log_->polls;
    if (!result_ || polled_++ < polls_) return std::nullopt;
    return result_;
}

}  // namespace kanalsim
