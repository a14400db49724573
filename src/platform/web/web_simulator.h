#pragma once
// The browser's circuit simulator: ngspice compiled to WebAssembly, run in
// a worker by the page (web/kanalsim-simulator.js). The engine downloads at
// the first use; Poll sleeps (ASYNCIFY) until the page has an answer, so the
// page stays alive meanwhile. The one-file page has no simulator.

#include <memory>

#include "platform/simulator.h"

namespace kanalsim {

std::unique_ptr<Simulator> CreateWebSimulator();

}  // namespace kanalsim
