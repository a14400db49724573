#pragma once
// The desktop's circuit simulator: ngspice's shared library (Debian:
// libngspice0), loaded at the first simulation, so the program starts and
// works without it.

#include <memory>
#include <string>

#include "platform/simulator.h"

namespace kanalsim {

// What the learner reads when the library is missing.
inline constexpr const char* kNgspiceMissing =
    "Der Schaltungssimulator ngspice ist nicht installiert.\n"
    "Installieren: sudo apt install libngspice0";

// `library` is what dlopen loads (a file name it searches for, or a path);
// a run longer than `time_limit_seconds` is stopped and reports TimedOut.
// A netlist with .control, .include or .lib fails at once: ngspice would
// run or read those while it reads the netlist, where no bound holds.
std::unique_ptr<Simulator> CreateNgspiceSimulator(std::string library = "libngspice.so.0",
                                                  double time_limit_seconds = kSimulationTimeLimitSeconds);

}  // namespace kanalsim
