#include "support/test_simulators.h"

#include <cctype>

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
    const Measured m = MeasureNetlist(dir, netlist);
    SimulationResult result;
    if (m.sweep.empty()) return FailedSimulation(SimulationStatus::Failed, m.run.output);
    result.status = SimulationStatus::Done;
    result.simulator = BatchVersion();
    for (const auto& [name, value] : m.op) {
        // "v(out)" → "out"; branch currents keep their names.
        std::string plain = name;
        if (plain.size() > 3 && plain.rfind("v(", 0) == 0 && plain.back() == ')') plain = plain.substr(2, plain.size() - 3);
        for (char& c : plain) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        result.operatingPoint.emplace_back(plain, value);
    }
    for (const SweepPoint& p : m.sweep) result.sweep.push_back({p.f, p.u2.real(), p.u2.imag()});
    return result;
}

void SetSimulator::Start(const std::string& netlist) {
    ++log_->starts;
    log_->netlist = netlist;
    polled_ = 0;
}

std::optional<SimulationResult> SetSimulator::Poll(double) {
    ++log_->polls;
    if (!result_ || polled_++ < polls_) return std::nullopt;
    return result_;
}

SimulationResult FailedSimulation(SimulationStatus status, std::string message) {
    SimulationResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

}  // namespace kanalsim
