#pragma once
// Simulators for tests of the simulation screen: ngspice's batch program
// run on the netlist (what the screen must agree with), and one that
// gives a set result after a number of polls, or never, counting what the
// program asked of it.

#include <memory>
#include <optional>
#include <string>

#include "platform/simulator.h"
#include "support/ngspice_run.h"

namespace kanalsim {

// What `ngspice -b` prints for a netlist as it is, as a simulator returns it.
SimulationResult BatchSimulation(const std::string& netlist);

class BatchSimulator : public Simulator {
public:
    void Start(const std::string& netlist) override { netlist_ = netlist; }
    std::optional<SimulationResult> Poll(double) override { return BatchSimulation(netlist_); }
    void Cancel() override {}

private:
    std::string netlist_;
};

struct SimulatorLog {
    int starts = 0;
    int polls = 0;
    int cancels = 0;
    std::string netlist;  // the last one started
};

class ScriptedSimulator : public Simulator {
public:
    // `result` after `polls` polls; never when nullopt.
    ScriptedSimulator(std::shared_ptr<SimulatorLog> log, std::optional<SimulationResult> result, int polls = 0,
                 std::string progress = {})
        : log_(std::move(log)), result_(std::move(result)), polls_(polls), progress_(std::move(progress)) {}

    void Start(const std::string& netlist) override;
    std::optional<SimulationResult> Poll(double seconds) override;
    void Cancel() override { ++log_->cancels; }
    std::string Progress() const override { return progress_; }

private:
    std::shared_ptr<SimulatorLog> log_;
    std::optional<SimulationResult> result_;
    int polls_;
    int polled_ = 0;
    std::string progress_;
};

}  // namespace kanalsim
