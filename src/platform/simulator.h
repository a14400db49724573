#pragma once
// A circuit simulator behind the platform seam. The program hands it the
// netlist of a design and gets back the operating point and the AC sweep;
// it draws everything itself, so every backend shows the same screen. The
// desktop runs ngspice's shared library, the browser ngspice compiled to
// WebAssembly in a worker.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kanalsim {

enum class SimulationStatus {
    Done,
    NotInstalled,  // no simulator on this host: `message` says how to get one
    Failed,        // the simulator refused the netlist or stopped with an error
    TimedOut,      // it ran longer than its bound and was stopped
};

// One point of the AC sweep: the complex voltage at node `out` (the input
// source is 1 V, so it is the gain u2/u1).
struct AcPoint {
    double hz = 0;
    double re = 0;
    double im = 0;
};

struct SimulationResult {
    SimulationStatus status = SimulationStatus::Failed;
    // German, for the learner, when not Done: what went wrong or what to do.
    std::string message;
    // Name and version as the screen names it, e.g. "ngspice 39".
    std::string simulator;
    // Node voltages and branch currents of the operating point, by ngspice's
    // lower-case names without "v(...)": "ub", "in", "out", "gate",
    // "source", "drain", "vid#branch", ...
    std::vector<std::pair<std::string, double>> operatingPoint;
    // The netlist's .ac sweep, ascending in frequency.
    std::vector<AcPoint> sweep;
    double seconds = 0;  // real time the run took

    // A run that gives nothing but its status and the learner's message.
    static SimulationResult Ended(SimulationStatus status, std::string message) {
        SimulationResult result;
        result.status = status;
        result.message = std::move(message);
        return result;
    }

    bool done() const { return status == SimulationStatus::Done; }
    std::optional<double> OperatingPoint(std::string_view name) const {
        for (const auto& [n, v] : operatingPoint)
            if (n == name) return v;
        return std::nullopt;
    }
};

// Real-time bound of one simulation once the simulator is ready to run it
// (loading a simulator, such as the browser's download, does not count).
inline constexpr double kSimulationTimeLimitSeconds = 10.0;

class Simulator {
public:
    virtual ~Simulator() = default;
    // Starts simulating `netlist` and returns at once; a simulator that runs
    // synchronously may finish here. Nothing of an earlier run remains.
    virtual void Start(const std::string& netlist) = 0;
    // The result once the run has ended, or nullopt while it goes on;
    // waits at most `seconds` of real time for the end. A simulator bounds
    // its own run (kSimulationTimeLimitSeconds) and reports TimedOut.
    virtual std::optional<SimulationResult> Poll(double seconds) = 0;
    // Abandons a running simulation (the learner left the screen); the
    // next Start begins afresh.
    virtual void Cancel() = 0;
    // German, while a run goes on: what it is doing ("Simulator wird
    // geladen … 40 %"), empty when there is nothing to tell.
    virtual std::string Progress() const { return {}; }
};

}  // namespace kanalsim
