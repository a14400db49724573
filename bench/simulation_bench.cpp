// One simulation of circuit 1's worked example by the desktop simulator,
// as F8 has it done: ngspice reads the netlist, runs it in its thread, and
// the operating point and the sweep are read back. Wall time, as the run
// is another thread's; the library is loaded before the first.

#include <benchmark/benchmark.h>

#include <string>

#include "app/shell.h"
#include "measured_runs.h"
#include "platform/ngspice/ngspice_simulator.h"

namespace kanalsim {
namespace {

std::string WorkedExampleNetlist() {
    HeadlessProgram headless(StartedFonts(),
                             "sn120<Enter>3<Enter>2<Enter><Enter>3.5<Enter>20<Enter>20<Enter>100<Enter>j");
    try {
        RunProgram(headless.program);
    } catch (const InputEnded&) {
        // The keys are used up with the design finished.
    }
    return headless.program.OfferNetlist().text;
}

SimulationResult RunToEnd(Simulator& simulator, const std::string& netlist) {
    simulator.Start(netlist);
    for (;;) {
        if (std::optional<SimulationResult> result = simulator.Poll(kSimulationTimeLimitSeconds)) return *result;
    }
}

void BM_SimulateWorkedExample(benchmark::State& state) {
    static const std::string netlist = WorkedExampleNetlist();
    static const std::unique_ptr<Simulator> simulator = CreateNgspiceSimulator();
    if (!RunToEnd(*simulator, netlist).done()) state.SkipWithError("the worked example did not simulate");
    for (auto _ : state) {
        const SimulationResult result = RunToEnd(*simulator, netlist);
        if (!result.done() || result.sweep.size() != 725) state.SkipWithError("the worked example did not simulate");
        benchmark::DoNotOptimize(result.sweep.data());
    }
}
BENCHMARK(BM_SimulateWorkedExample)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(100);

}  // namespace
}  // namespace kanalsim
