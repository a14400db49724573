#include "platform/ngspice/ngspice_simulator.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include "platform/ngspice/ngspice_library.h"
#include "platform/ngspice/ngspice_output.h"
#include "platform/ngspice/ngspice_results.h"

namespace kanalsim {
namespace {

using Clock = NgspiceLibrary::Clock;

// A day: any bound beyond is none, and clock arithmetic stays in range.
constexpr double kLongestLimit = 86400;

Clock::duration Span(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

constexpr const char* kStuck = "ngspice hält nicht an: kanalsim bitte neu starten.";

// "10 s", "0,5 s": German decimals.
std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

// The first card of `netlist` that has ngspice read a file or run a
// script while it reads the netlist, on the caller's thread where no bound
// holds; a design's netlist has none.
std::optional<std::string> UnboundedCard(const std::string& netlist) {
    std::istringstream lines(netlist);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string card;
        words >> card;
        for (char& c : card) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (card == ".control" || card == ".include" || card == ".inc" || card == ".lib") return card;
    }
    return std::nullopt;
}

// The headline, then ngspice's own first error line when it gave one.
std::string WithNgspiceError(const std::string& headline, const std::vector<NgspiceLine>& output) {
    const std::optional<std::string> error = FirstNgspiceError(output);
    return headline + (error ? ":\n" + *error : ".");
}

class NgspiceSimulator final : public Simulator {
public:
    NgspiceSimulator(std::string library, double time_limit_seconds)
        : library_name_(std::move(library)), time_limit_(std::clamp(time_limit_seconds, 0.0, kLongestLimit)) {}
    NgspiceSimulator(const NgspiceSimulator&) = delete;
    NgspiceSimulator& operator=(const NgspiceSimulator&) = delete;
    ~NgspiceSimulator() override { Cancel(); }

    void Start(const std::string& netlist) override;
    std::optional<SimulationResult> Poll(double seconds) override;
    void Cancel() override;
    std::string Progress() const override;

private:
    // Loads the library on first use, and again after ngspice exited; the
    // result to report instead when it cannot be had.
    std::optional<SimulationResult> Ready();
    // Frees the circuit and every plot, so nothing of this run is left
    // for the next.
    void Clear();
    SimulationResult Exited(const std::vector<NgspiceLine>& output);
    SimulationResult Collect();
    SimulationResult Timed(SimulationResult result, Clock::time_point end) const;
    bool Mine() const { return library_ && library_->owner() == this; }

    std::string library_name_;
    std::chrono::duration<double> time_limit_;
    NgspiceLibrary* library_ = nullptr;
    std::optional<SimulationResult> ended_;  // known before the run went to ngspice's thread
    bool running_ = false;
    Clock::time_point started_{};
};

std::optional<SimulationResult> NgspiceSimulator::Ready() {
    std::string why;
    if (!library_) library_ = NgspiceLibrary::Open(library_name_, why);
    if (!library_) return SimulationResult::Ended(SimulationStatus::NotInstalled, kNgspiceMissing);
    if (library_->ExitRequested() && !library_->Reload(why)) {
        library_ = nullptr;
        return SimulationResult::Ended(SimulationStatus::NotInstalled, kNgspiceMissing);
    }
    return std::nullopt;
}

void NgspiceSimulator::Start(const std::string& netlist) {
    Cancel();
    if (const std::optional<std::string> card = UnboundedCard(netlist)) {
        ended_ = SimulationResult::Ended(SimulationStatus::Failed, "kanalsim simuliert keine Netzliste mit " + *card +
                                                                       ":\nngspice führte sie ohne Zeitgrenze aus.");
        return;
    }
    if (std::optional<SimulationResult> missing = Ready()) {
        ended_ = std::move(missing);
        return;
    }
    // Loading the library is not part of the run, nor of its bound.
    started_ = Clock::now();
    // Another simulator's run in this process gives way.
    if (library_->owner() != this) {
        library_->StopRun();
        Clear();
        library_->set_owner(this);
    }
    // A run that would not stop still has the circuit: a new one would
    // pull it from under the thread.
    if (library_->Running() && !library_->StopRun()) {
        ended_ = SimulationResult::Ended(SimulationStatus::Failed, kStuck);
        return;
    }
    library_->TakeOutput();
    if (!library_->LoadCircuit(netlist)) {
        ended_ = Timed(Exited(library_->TakeOutput()), Clock::now());
        return;
    }
    // A netlist the parser refused leaves no circuit to run.
    if (std::vector<NgspiceLine> output = library_->TakeOutput(); FirstNgspiceError(output)) {
        Clear();
        ended_ = Timed(SimulationResult::Ended(SimulationStatus::Failed,
                                               WithNgspiceError("ngspice hat die Netzliste nicht angenommen", output)),
                       Clock::now());
        return;
    }
    if (!library_->StartRun()) {
        ended_ = Timed(Exited(library_->TakeOutput()), Clock::now());
        return;
    }
    running_ = true;
}

std::optional<SimulationResult> NgspiceSimulator::Poll(double seconds) {
    if (ended_) return std::exchange(ended_, std::nullopt);
    if (!running_) return SimulationResult::Ended(SimulationStatus::Failed, "Es läuft keine Simulation.");
    if (!Mine()) {
        running_ = false;
        return SimulationResult::Ended(SimulationStatus::Failed, "Die Simulation wurde abgebrochen.");
    }
    const Clock::time_point deadline = started_ + Span(time_limit_.count());
    const Clock::time_point wake = Clock::now() + Span(std::clamp(seconds, 0.0, kLongestLimit));
    if (library_->WaitForRunEnd(std::min(wake, deadline))) {
        running_ = false;
        return Collect();
    }
    if (Clock::now() < deadline) return std::nullopt;
    running_ = false;
    const bool stopped = library_->StopRun();
    Clear();
    SimulationResult result = SimulationResult::Ended(
        SimulationStatus::TimedOut,
        "Die Simulation dauerte länger als " + SecondsText(time_limit_.count()) + "\nund wurde abgebrochen.");
    if (!stopped) result.message += std::string("\n") + kStuck;
    return Timed(std::move(result), Clock::now());
}

SimulationResult NgspiceSimulator::Collect() {
    const Clock::time_point end = library_->RunEndedAt();
    // The thread says it ended before it is done: an exit it announces
    // comes after that.
    library_->WaitForThreadGone();
    library_->StopRun();
    std::vector<NgspiceLine> output = library_->TakeOutput();
    if (library_->ExitRequested()) return Timed(Exited(output), end);

    const std::optional<std::string> op = NewestPlot(library_->Plots(), "op");
    if (FirstNgspiceError(output)) {
        Clear();
        return Timed(SimulationResult::Ended(SimulationStatus::Failed,
                                             WithNgspiceError("Die Simulation in ngspice ist fehlgeschlagen", output)),
                     end);
    }
    if (!op) {
        Clear();
        return Timed(SimulationResult::Ended(SimulationStatus::Failed,
                                             "ngspice hat keinen Arbeitspunkt berechnet:\ndie Netzliste hat kein .op."),
                     end);
    }
    SimulationResult result = SimulationResult::Ended(SimulationStatus::Done, "");
    result.operatingPoint = ReadOperatingPoint(*library_, *op);
    if (const std::optional<std::string> ac = NewestPlot(library_->Plots(), "ac")) {
        std::optional<std::vector<AcPoint>> sweep = ReadSweep(*library_, *ac, "out");
        if (!sweep) {
            Clear();
            return Timed(SimulationResult::Ended(SimulationStatus::Failed,
                                                 "ngspice hat keinen Frequenzgang am Ausgang out berechnet."),
                         end);
        }
        result.sweep = std::move(*sweep);
    }
    Clear();
    return Timed(std::move(result), end);
}

SimulationResult NgspiceSimulator::Exited(const std::vector<NgspiceLine>& output) {
    // The library is loaded afresh at the next Start.
    return SimulationResult::Ended(SimulationStatus::Failed, WithNgspiceError("ngspice hat sich beendet", output) +
                                                                 "\nFür die nächste Simulation wird es neu geladen.");
}

SimulationResult NgspiceSimulator::Timed(SimulationResult result, Clock::time_point end) const {
    result.simulator = library_ ? library_->version() : "ngspice";
    result.seconds = std::chrono::duration<double>(end - started_).count();
    return result;
}

void NgspiceSimulator::Clear() {
    if (library_->ExitRequested()) return;
    // remcirc frees the circuit, "destroy all" every plot but the constants.
    library_->Command("remcirc");
    library_->Command("destroy all");
    library_->TakeOutput();
}

void NgspiceSimulator::Cancel() {
    ended_.reset();
    if (!running_) return;
    running_ = false;
    if (!Mine()) return;
    library_->StopRun();
    Clear();
}

std::string NgspiceSimulator::Progress() const {
    return running_ && Mine() ? NgspiceProgress(library_->Status()) : std::string();
}

}  // namespace

std::unique_ptr<Simulator> CreateNgspiceSimulator(std::string library, double time_limit_seconds) {
    return std::make_unique<NgspiceSimulator>(std::move(library), time_limit_seconds);
}

}  // namespace kanalsim
