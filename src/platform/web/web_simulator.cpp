#include "platform/web/web_simulator.h"

#include <emscripten.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kanalsim {

namespace {

// clang-format off
EM_JS(int, kanalsim_simulator_availability, (), {
    return kanalsimSimulator.availability();
});
EM_JS(void, kanalsim_simulator_start, (const char* netlist, double limit_seconds), {
    kanalsimSimulator.start(UTF8ToString(netlist), limit_seconds);
});
EM_JS(void, kanalsim_simulator_cancel, (), {
    kanalsimSimulator.cancel();
});
// Resolves after `ms` or when the page hears from its worker.
EM_ASYNC_JS(void, kanalsim_simulator_wait, (double ms), {
    await kanalsimSimulator.wait(ms);
});
// Texts go through a buffer of the program's: the call says how long the
// text is, so a second call can fetch one that did not fit.
// which: 0 progress, 1 status, 2 message, 3 simulator, 4 + i the name of
// the operating point's entry i.
EM_JS(int, kanalsim_simulator_text, (int which, char* buffer, int size), {
    const result = kanalsimSimulator.result();
    let text = "";
    if (which === 0) text = kanalsimSimulator.progress();
    else if (!result) text = "";
    else if (which === 1) text = result.status;
    else if (which === 2) text = result.message || "";
    else if (which === 3) text = result.simulator || "";
    else text = String((result.operatingPoint || [])[which - 4][0]);
    const length = lengthBytesUTF8(text);
    if (length < size) stringToUTF8(text, buffer, size);
    return length;
});
EM_JS(int, kanalsim_simulator_finished, (), {
    return kanalsimSimulator.result() ? 1 : 0;
});
EM_JS(int, kanalsim_simulator_operating_point_size, (), {
    return (kanalsimSimulator.result().operatingPoint || []).length;
});
EM_JS(double, kanalsim_simulator_operating_point_value, (int i), {
    return Number(kanalsimSimulator.result().operatingPoint[i][1]);
});
EM_JS(int, kanalsim_simulator_sweep_size, (), {
    return (kanalsimSimulator.result().sweep || []).length;
});
// Three numbers a point (hz, re, im) into `values`.
EM_JS(void, kanalsim_simulator_sweep, (double* values), {
    const sweep = kanalsimSimulator.result().sweep || [];
    sweep.forEach((point, k) => HEAPF64.set(point.map(Number), (values >> 3) + 3 * k));
});
EM_JS(double, kanalsim_simulator_seconds, (), {
    return Number(kanalsimSimulator.result().seconds) || 0;
});
// clang-format on

std::string SimulatorText(int which) {
    std::string text(64, '\0');
    int length = kanalsim_simulator_text(which, text.data(), static_cast<int>(text.size()));
    if (length >= static_cast<int>(text.size())) {
        text.assign(static_cast<std::size_t>(length) + 1, '\0');
        length = kanalsim_simulator_text(which, text.data(), static_cast<int>(text.size()));
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

SimulationStatus StatusOf(const std::string& name) {
    if (name == "done") return SimulationStatus::Done;
    if (name == "notinstalled") return SimulationStatus::NotInstalled;
    if (name == "timedout") return SimulationStatus::TimedOut;
    return SimulationStatus::Failed;
}

SimulationResult FinishedResult() {
    SimulationResult result;
    result.status = StatusOf(SimulatorText(1));
    result.message = SimulatorText(2);
    result.simulator = SimulatorText(3);
    result.seconds = kanalsim_simulator_seconds();
    const int entries = kanalsim_simulator_operating_point_size();
    for (int i = 0; i < entries; ++i)
        result.operatingPoint.emplace_back(SimulatorText(4 + i), kanalsim_simulator_operating_point_value(i));
    const int points = kanalsim_simulator_sweep_size();
    std::vector<double> values(static_cast<std::size_t>(points) * 3);
    if (points > 0) kanalsim_simulator_sweep(values.data());
    for (std::size_t k = 0; k < values.size(); k += 3) result.sweep.push_back({values[k], values[k + 1], values[k + 2]});
    return result;
}

SimulationResult Unavailable(int availability) {
    if (availability == 1)
        return SimulationResult::Ended(SimulationStatus::NotInstalled,
                                       std::string("Die Simulation braucht die vollständige Seite:\nkanalsim-web-") +
                                           KANALSIM_VERSION + ".zip über einen Webserver öffnen.");
    return SimulationResult::Ended(SimulationStatus::NotInstalled,
                                   "Dieser Browser kann den Simulator nicht starten (keine Web Worker): "
                                   "einen aktuellen Browser nehmen.");
}

class WebSimulator : public Simulator {
public:
    void Start(const std::string& netlist) override {
        unavailable_.reset();
        if (const int availability = kanalsim_simulator_availability(); availability != 0) {
            unavailable_ = Unavailable(availability);
            return;
        }
        kanalsim_simulator_start(netlist.c_str(), kSimulationTimeLimitSeconds);
    }

    std::optional<SimulationResult> Poll(double seconds) override {
        if (unavailable_) return std::exchange(unavailable_, std::nullopt);
        const double end = emscripten_get_now() + std::max(0.0, seconds) * 1000;
        for (;;) {
            if (kanalsim_simulator_finished()) {
                SimulationResult result = FinishedResult();
                kanalsim_simulator_cancel();  // the page forgets it: a result is taken once
                return result;
            }
            const double left = end - emscripten_get_now();
            if (left <= 0) return std::nullopt;
            kanalsim_simulator_wait(left);
        }
    }

    void Cancel() override {
        unavailable_.reset();
        kanalsim_simulator_cancel();
    }

    std::string Progress() const override { return SimulatorText(0); }

private:
    std::optional<SimulationResult> unavailable_;
};

}  // namespace

std::unique_ptr<Simulator> CreateWebSimulator() { return std::make_unique<WebSimulator>(); }

}  // namespace kanalsim
